#include "framework/dialog.h"

#include "framework/console_window.h"
#include "framework/resources.h"
#include "platform/windows/control_messages.h"

NDialog::NDialog(TWindowsObject* parent, ResourceName name, TModule* module)
    : TDialog(parent, std::move(name), module ? module : &ResourceModule()) {
    RelayToControl<DRAWITEMSTRUCT>(WM_DRAWITEM);
    RelayToControl<MEASUREITEMSTRUCT>(WM_MEASUREITEM);
    RelayToControl<COMPAREITEMSTRUCT>(WM_COMPAREITEM);
    RelayToControl<DELETEITEMSTRUCT>(WM_DELETEITEM);
}

template <typename Record>
void NDialog::RelayToControl(unsigned ownerDrawMessage) {
    OnMessage(ownerDrawMessage, [this](TMessage& message) {
        const Record& record = *FromParam<const Record>(message.lParam);
        HWND control = 0;
        if constexpr (requires { record.control; }) {
            control = record.control;
        } else {
            control = Item(record.controlId);
        }
        message.result = SendMessage(control, message.message, message.wParam, message.lParam);
    });
}

void NDialog::BindHelp(int button, HelpContext context) {
    OnCommand(button, [context] { OpenHelp(context); });
    BindHelp(context);
}

void NDialog::BindHelp(HelpContext context) {
    OnMessage(kF1HelpMessage, [context] { OpenHelp(context); });
}

void NDialog::ShowPrintSetup() {
    GETCONSOLEWINDOW()->Printing().ShowPrintSetup(*this);
}

void NDialog::ShowPrintDialog() {
    GETCONSOLEWINDOW()->Printing().ShowPrintDialog(
        *this, [this](PrinterContext& printer) { return Print(printer); });
}

SpoolResult NDialog::Print(PrinterContext&) {
    return SP_OK;
}

void NDialog::DefWndProc(TMessage& message) {
    if (TessarkConsoleWindow* console = GETCONSOLEWINDOW()) {
        console->Printing().AnswerHelpRequest(message);
    }
    TDialog::DefWndProc(message);
}
