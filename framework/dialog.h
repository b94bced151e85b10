#pragma once

#include "framework/help.h"
#include "platform/classes/dialog.h"
#include "platform/windows/printing.h"

/// The base of the console's dialogs. Its owner-drawn controls draw themselves, it offers help,
/// and it can print.
class QX_API NDialog : public TDialog {
public:
    /// The template is one of the resource library's, unless another module is given.
    NDialog(TWindowsObject* parent, ResourceName name, TModule* module = nullptr);

protected:
    /// Makes the button and F1 show the topic. A later call replaces the topic.
    void BindHelp(int button, HelpContext context);
    /// For a dialog without a Help button.
    void BindHelp(HelpContext context);

    void ShowPrintSetup();
    /// Asks for a printer and runs Print on it, with a window that can cancel.
    void ShowPrintDialog();
    /// Prints the pages of a document that has been started, and answers the spooler's last result.
    virtual SpoolResult Print(PrinterContext& printer);

    void DefWndProc(TMessage& message) override;

private:
    template <typename Record>
    void RelayToControl(unsigned ownerDrawMessage);
};
