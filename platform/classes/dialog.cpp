/*
 * Runs a dialog from a template, modal or modeless, and keeps the one result it ends with. OK
 * passes through CloseWith, which asks CanClose and transfers the data, then EndWith and
 * ShutDownWindow; Cancel and WM_CLOSE go straight to EndWith. Overridden methods may end or delete
 * the dialog midway, which is what the KeepAlive objects are for.
 */
#include "platform/classes/dialog.h"

#include "platform/classes/module.h"
#include "platform/windows/input.h"

TDialog::TDialog(TWindowsObject* parent, ResourceName name, TModule* module)
    : TWindowsObject(parent, module), name(std::move(name)) {
    SetAutoCreate(false);
    EnableKBHandler();
    OnMessage(WM_INITDIALOG, &TDialog::WMInitDialog);
    OnCommand(IDOK, &TDialog::Ok);
    OnCommand(IDCANCEL, &TDialog::Cancel);
}

int TDialog::Execute() {
    if (refused || Handle()) return -1;
    const KeepAlive alive(*this);
    // Set before the window exists, as ShutDownWindow may run within DialogBox and chooses by it
    // how to end.
    modal = true;
    return DialogBox(Prepare());
}

bool TDialog::Create() {
    if (refused || Handle()) return !refused;
    const KeepAlive alive(*this);
    modal = false;
    // Set-up may already have closed or deleted the dialog. The test of alive comes first because
    // Handle() reads the object.
    return CreateDialog(Prepare()) && alive && Handle();
}

DialogParams TDialog::Prepare() {
    // Otherwise a second run would start with the first one's result, and CloseWith would return
    // at once.
    result.reset();
    Register();
    const TModule* module = GetModule();
    return {
        .library = module ? module->Instance() : HINSTANCE{},
        .name = name,
        .parent = Parent() ? Parent()->Handle() : HWND{},
        .className = GetClassName(),
        .attach = [this](HWND window) { Attach(window, Binding::kOwnWindow); },
    };
}

void TDialog::CloseWith(int code) {
    const KeepAlive alive(*this);
    // CanClose may itself end or delete the dialog, so both are tested after it, alive before the
    // member.
    if (result || !CanClose() || !alive || result) return;
    Transfer(TransferDirection::kFromControls);
    EndWith(code);
}

void TDialog::EndWith(int code) {
    if (result) return;
    result = code;
    ShutDownWindow();
}

void TDialog::ShutDownWindow() {
    if (!result) result = IDCANCEL;
    if (modal) {
        EndDialog(Handle(), *result);
    } else {
        TWindowsObject::ShutDownWindow();
    }
}

void TDialog::EnableItems(std::initializer_list<int> ids, bool enable) const {
    for (const int id : ids) EnableItem(id, enable);
}

void TDialog::ShowItem(int id, bool show) const {
    ShowWindow(Item(id), show ? SW_SHOW : SW_HIDE);
}

void TDialog::FocusItem(int id) const {
    // As Tab and a label's letter do, so that what is typed next replaces an edit's text.
    if (const HWND item = Item(id)) Send(WM_NEXTDLGCTL, item, true);
}

void TDialog::GetWindowClass(WindowClass& windowClass) const {
    windowClass.base = kDialogClass;
    windowClass.background = COLOR_BTNFACE;
}

void TDialog::Ok() {
    CloseWindow();
}

void TDialog::Cancel() {
    EndWith(IDCANCEL);
}

void TDialog::WMInitDialog(TMessage& message) {
    const KeepAlive alive(*this);
    if (!Caption().empty()) SetWindowText(Handle(), Caption());
    SetupWindow();
    // True lets the system focus the first tab stop; false keeps a focus that SetupWindow has
    // placed.
    message.result = alive && !IsChild(Handle(), GetFocus());
}

void TDialog::WMClose(TMessage&) {
    Cancel();
}
