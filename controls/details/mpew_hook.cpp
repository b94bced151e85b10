#include "controls/details/mpew_hook.h"

#include "controls/details/mpew_messages.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"

namespace qxgadget {
namespace {

/// The page of a details window that the control lies on, or 0.
HWND PageOf(HWND control) {
    for (HWND window = control; GetWindowStyle(window) & WS_CHILD; window = GetParent(window)) {
        if (GetClassName(window) == kMpewDialogClass &&
            GetClassName(GetParent(window)) == kMpewWindowClass) {
            return window;
        }
    }
    return 0;
}

bool ISMPEWMESSAGE(const MSG& message, HWND page) {
    const bool withControl = IsKeyDown(VK_CONTROL);
    switch (message.wParam) {
    case VK_TAB:
        // A control made of several fields moves among those itself.
        return !withControl && GetParent(message.window) == page &&
               PostMessage(page, WM_NEXTDLGCTL, IsKeyDown(VK_SHIFT));
    case VK_ESCAPE:
        return GetClassName(message.window) == kEditClass &&
               (GetWindowStyle(message.window) & ES_MULTILINE) &&
               PostMessage(page, WM_COMMAND, IDCANCEL);
    case VK_NEXT: return withControl && PostMessage(GetParent(page), WM_QXNEXTPAGE, kMpewPage);
    case VK_PRIOR: return withControl && PostMessage(GetParent(page), WM_QXPREVPAGE, kMpewPage);
    case VK_F4:
        if (withControl) MessageBeep();
        return withControl;
    default: return false;
    }
}

bool MPEWHOOK(MSG& message) {
    const HWND page = message.message == WM_KEYDOWN ? PageOf(message.window) : 0;
    return page && ISMPEWMESSAGE(message, page);
}

}  // namespace

std::shared_ptr<Hook> ShareMpewHook() {
    static std::weak_ptr<Hook> installed;
    std::shared_ptr<Hook> hook = installed.lock();
    if (!hook) installed = hook = std::make_shared<Hook>(WH_MSGFILTER, MPEWHOOK);
    return hook;
}

}  // namespace qxgadget
