/*
 * Takes a print job from the choice of a printer to the end of the document. The caller supplies
 * the function that prints the pages; while it runs, the owner's input is blocked and a dialog
 * offers to cancel. Printer settings and the number of columns are kept between jobs, whereas the
 * help topic and the abort dialog's handle are set only as long as their dialogs are in use.
 */
#include "framework/printing.h"

#include "framework/dialog.h"
#include "framework/input_block.h"
#include "framework/messages.h"
#include "platform/classes/application.h"
#include "platform/system/scope_guard.h"
#include "resources/framework/console.h"
#include "resources/framework/help_contexts.h"

namespace {

constexpr std::string_view kDocumentName = "QXSHELL Print";

class PrintAbortDialog : public NDialog {
public:
    PrintAbortDialog(TWindowsObject& owner, bool& aborted)
        : NDialog(&owner, print_dialog::kAbortTemplate), aborted(aborted) {}

    /// Handles the waiting messages, and answers whether printing may go on.
    bool MayGoOn() {
        // Returns as soon as no message is waiting, so printing is not held up. After a cancel the
        // remaining messages stay in the queue.
        while (!aborted) {
            std::optional<MSG> message = PeekMessage();
            if (!message) break;
            ProcessMessage(*message);
        }
        return !aborted;
    }

private:
    // Only sets the flag, which the printer learns of when it next calls MayGoOn through the abort
    // procedure.
    void Cancel() override { aborted = true; }

    bool& aborted;
};

std::string TwoColumnsLabel() {
    const DialogTemplate* options = FindDialogTemplate(ConsoleResources(), print_dialog::kTemplate);
    return options ? options->Content().text : "";
}

}  // namespace

PrinterSettings& ConsolePrinting::Settings() {
    // Created on first use and then kept, so that choices made in the setup dialog also hold in
    // the print dialog.
    return settings ? *settings : settings.emplace();
}

void ConsolePrinting::ShowPrintSetup(const TWindowsObject& owner) {
    // AnswerHelpRequest reads this topic while the dialog runs; the former value returns
    // afterwards.
    const ScopedValue topic(openDialogHelp, {help::kPrintSetup});
    RunPrintSetupDialog(owner.Handle(), Settings());
}

bool ConsolePrinting::AskForPrinter(const TWindowsObject& owner) {
    const ScopedValue topic(openDialogHelp, {help::kPrint});
    PrintOption twoColumns{TwoColumnsLabel(), printColumns == 2};
    // Cancelling leaves the number of columns as it was.
    if (!RunPrintDialog(owner.Handle(), Settings(), &twoColumns)) return false;
    printColumns = twoColumns.checked ? 2 : 1;
    return true;
}

void ConsolePrinting::ShowPrintDialog(TWindowsObject& owner, const PrintPages& printPages) {
    if (!AskForPrinter(owner)) return;
    PrinterContext printer(Settings());
    if (printer.StartDoc(kDocumentName) < SP_OK) {
        // EndDoc is called only for a job that RunJob reports as complete. A failed or cancelled
        // one ends here without a message.
        ShowError(str::kCannotStartPrint, str::kErrorCaption);
    } else if (RunJob(owner, printer, printPages) && printer.EndDoc() < SP_OK) {
        ShowError(str::kSpoolerError, str::kErrorCaption);
    }
}

bool ConsolePrinting::RunJob(TWindowsObject& owner, PrinterContext& printer,
                             const PrintPages& printPages) {
    // A cancel left over from the last job would otherwise stop this one at the first call of
    // MayGoOn.
    printAborted = false;
    PrintAbortDialog abortDialog(owner, printAborted);
    // Declared after the dialog, so that the owner can take the focus back when that closes.
    const qxframe::InputBlock block(&owner);
    if (abortDialog.Create()) {
        printer.SetAbortProc([&] { return abortDialog.MayGoOn(); });
    } else {
        // The job still runs, but cannot be cancelled.
        ShowError(str::kCannotCancelPrint, str::kErrorCaption);
    }
    // Gives ShowProgress its window while the pages are printed.
    const ScopedValue shown(printAbortDialog, abortDialog.Handle());
    const bool printed = printPages(printer) >= SP_OK;
    // The procedure refers to the local dialog, so it must be gone before this function returns.
    printer.SetAbortProc(nullptr);
    // The user may have cancelled even though the pages report success.
    return printed && !printAborted;
}

void ConsolePrinting::AnswerHelpRequest(const TMessage& message) const {
    // The message number is compared first, because only for this message is lParam a pointer to
    // CommonDialogHelp.
    if (openDialogHelp && message.message == RegisterWindowMessage(kCommonDialogHelpMessage) &&
        FromParam<const CommonDialogHelp>(message.lParam)->kind == CommonDialogKind::kPrint) {
        OpenHelp(*openDialogHelp);
    }
}

void ConsolePrinting::ShowProgress(std::string_view text) const {
    SetDlgItemText(printAbortDialog, print_dialog::kProgress, text);
}
