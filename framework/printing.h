#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/classes/window_object.h"
#include "platform/windows/printing.h"
#include "resources/help_context.h"

/// The console's choice of printer and columns, and the one print that may be running.
class QX_API ConsolePrinting {
public:
    /// Prints the pages of a document that has been started, and answers the spooler's last result.
    using PrintPages = std::function<SpoolResult(PrinterContext&)>;

    void ShowPrintSetup(const TWindowsObject& owner);
    /// Asks for a printer and prints on it. Only the window that cancels takes input meanwhile, and
    /// a print that fails or is cancelled leaves nothing behind.
    void ShowPrintDialog(TWindowsObject& owner, const PrintPages& printPages);
    /// For the owner's DefWndProc: answers the Help button of the two dialogs.
    void AnswerHelpRequest(const TMessage& message) const;

    /// 1 or 2.
    int Columns() const { return printColumns; }
    /// Whether the user has cancelled the running print.
    bool IsAborted() const { return printAborted; }
    /// Shows the text in the window that cancels.
    void ShowProgress(std::string_view text) const;

private:
    PrinterSettings& Settings();
    bool AskForPrinter(const TWindowsObject& owner);
    /// Whether all pages were printed.
    bool RunJob(TWindowsObject& owner, PrinterContext& printer, const PrintPages& printPages);

    /// Made on first use, since looking for the default printer takes time.
    std::optional<PrinterSettings> settings;
    std::optional<HelpContext> openDialogHelp;
    int printColumns = 2;
    bool printAborted = false;
    HWND printAbortDialog = 0;
};
