#pragma once

// Choosing a printer and printing on it. A PDF file is always among the choices.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/windows/common_dialog.h"
#include "platform/windows/drawing.h"

/// The printer and the paper, kept from one dialog to the next. At first it is the desktop's
/// default printer, or a PDF file where there is none.
class QX_API PrinterSettings {
public:
    struct Data;

    PrinterSettings();
    /// For printing into that PDF file.
    explicit PrinterSettings(const std::filesystem::path& file);
    explicit PrinterSettings(const Data& data);

    const Data& Get() const { return *data; }

private:
    std::shared_ptr<const Data> data;
};

/// A check box of the program's own in the print dialog.
struct PrintOption {
    std::string text;
    bool checked = false;
};

// Each has a Help button, and answers false and changes nothing when it is cancelled.
QX_API bool RunPrintDialog(HWND owner, PrinterSettings& settings, PrintOption* option = nullptr);
QX_API bool RunPrintSetupDialog(HWND owner, PrinterSettings& settings);

/// Success is above 0.
enum SpoolResult {
    SP_OK = 1,
    SP_ERROR = -1,
    SP_APPABORT = -2,
    SP_USERABORT = -3,
    SP_OUTOFDISK = -4,
    SP_OUTOFMEMORY = -5,
};

/// One print job. Its Extent is the printable part of a page. Nothing reaches the printer or the
/// file before EndDoc, so a context that is destroyed without it discards the job.
class QX_API PrinterContext : public DeviceContext {
public:
    explicit PrinterContext(const PrinterSettings& settings);

    int PixelsPerInch() const;
    /// Is asked at the end of each page whether to go on; after a no, every call answers
    /// SP_APPABORT.
    void SetAbortProc(std::function<bool()> goOn);

    [[nodiscard]] SpoolResult StartDoc(std::string_view name);
    [[nodiscard]] SpoolResult StartPage();
    [[nodiscard]] SpoolResult EndPage();
    [[nodiscard]] SpoolResult EndDoc();
};
