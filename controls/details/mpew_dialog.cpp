#include "controls/details/mpew_dialog.h"

#include <algorithm>

#include "controls/details/mpew_messages.h"
#include "controls/details/mpew_window.h"
#include "framework/list_box.h"
#include "platform/classes/module.h"
#include "platform/windows/input.h"

namespace {

/// The place among the page's controls of the one that is, or holds, the window.
std::ptrdiff_t GETINDEX(const std::vector<HWND>& controls, HWND window) {
    const auto holds = [&](HWND control) { return control == window || IsChild(control, window); };
    return std::ranges::find_if(controls, holds) - controls.begin();
}

}  // namespace

MpewDialog::MpewDialog(TWindowsObject* parent, ResourceName name, TModule* module, bool standAlone)
    : NDialog(parent, std::move(name), module), standAlone(standAlone) {
    OnMessage(kF1HelpMessage, &MpewDialog::ShowHelp);
    if (standAlone) return;
    OnMessage(WM_NEXTDLGCTL, &MpewDialog::WMNextDlgCtl);
    // Enter in a list of the page is the details window's OK, as it is in a field. A page whose
    // list gives Enter a meaning of its own binds the message anew.
    OnMessage(kListReturnMessage, &MpewDialog::Ok);
}

MpewWindow* MpewDialog::DetailsWindow() const {
    return standAlone ? nullptr : dynamic_cast<MpewWindow*>(Parent());
}

void MpewDialog::SetChanged(bool isChanged) {
    changed = isChanged;
    if (MpewWindow* window = DetailsWindow()) window->SetChanged(Handle(), changed);
}

void MpewDialog::ShowHelp() {
    if (const auto context = GetHelpId()) OpenHelp(*context);
}

bool MpewDialog::SetCtrlFocus(bool forward) const {
    const HWND control = GetNextDlgTabItem(Handle(), 0, !forward);
    if (control) Send(WM_NEXTDLGCTL, control, 1);
    return control != 0;
}

Size MpewDialog::TemplateSize() const {
    const auto layout = LoadDialogLayout(GetModule()->Instance(), TemplateName());
    return layout ? layout->size : Size{};
}

std::string MpewDialog::GetClassName() const {
    return kMpewDialogClass;
}

void MpewDialog::Ok() {
    const MpewWindow* window = DetailsWindow();
    if (!window) return NDialog::Ok();
    window->Post(WM_COMMAND, IDOK);
}

void MpewDialog::Cancel() {
    const MpewWindow* window = DetailsWindow();
    if (!window) return NDialog::Cancel();
    window->Post(WM_COMMAND, IDCANCEL);
}

void MpewDialog::WMDestroy(TMessage& message) {
    NDialog::WMDestroy(message);
    if (MpewWindow* window = DetailsWindow()) window->RemovePage(*this);
}

void MpewDialog::WMNextDlgCtl(TMessage& message) {
    MpewWindow* window = DetailsWindow();
    if (message.lParam || !window) return DefWndProc(message);
    // A control disabled under the user's hands, as a button that has done its work, leaves the
    // page without the focus; Tab goes on from it, as in any dialog.
    const HWND focus = GetFocus() ? GetFocus() : GetLastFocus(Handle());
    if (!IsChild(Handle(), focus)) return window->SetDialogFocus(true);

    const bool backwards = message.wParam != 0;
    const std::vector<HWND> controls = GetChildWindows(Handle());
    const HWND next = GetNextDlgTabItem(Handle(), controls[GETINDEX(controls, focus)], backwards);
    const auto step = GETINDEX(controls, next) - GETINDEX(controls, focus);
    if (next && (backwards ? step < 0 : step > 0)) {
        Send(WM_NEXTDLGCTL, next, 1);
    } else {
        window->Send(backwards ? WM_QXBACKTABOUT : WM_QXTABOUT, kMpewPage);
    }
}
