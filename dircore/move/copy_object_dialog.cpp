#include "dircore/move/copy_object_dialog.h"

#include <algorithm>

#include "framework/messages.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"

namespace {

std::vector<HWND> EnabledFields(HWND dialog) {
    std::vector<HWND> fields = GetChildWindows(dialog);
    std::erase_if(fields, [](HWND child) {
        return !EqualsIgnoringCase(GetClassName(child), kEditClass) || !IsWindowEnabled(child);
    });
    return fields;
}

bool IsEditEmpty(HWND field) {
    return GetWindowText(field).empty();
}

bool IsEditUnchanged(HWND field) {
    return SendMessage(field, EM_GETMODIFY) == 0;
}

}  // namespace

NCopyObjectDlg::NCopyObjectDlg(TWindowsObject* parent, ResourceName name, int helpButton,
                               HelpContext topic)
    : NDialog(parent, std::move(name), &ResourceModule()) {
    BindHelp(helpButton, topic);
}

void NCopyObjectDlg::SetupWindow() {
    NDialog::SetupWindow();
    EnableItem(IDOK, false);
}

void NCopyObjectDlg::DefChildProc(TMessage& message) {
    if (message.Notification() == EN_CHANGE &&
        std::ranges::none_of(EnabledFields(Handle()), IsEditUnchanged)) {
        EnableItem(IDOK);
    }
    NDialog::DefChildProc(message);
}

bool NCopyObjectDlg::CanBeClosed() {
    if (std::ranges::none_of(EnabledFields(Handle()), IsEditEmpty)) return true;
    ShowMessage(str::kAllFieldsRequired, MB_OK);
    return false;
}
