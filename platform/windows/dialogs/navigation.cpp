// The keyboard in a dialog: Tab, the arrows, Enter, Esc and mnemonics.

#include "platform/windows/dialogs/navigation.h"

#include <algorithm>

#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/pointer.h"
#include "platform/windows/core/reporting_scroll_bar.h"
#include "platform/windows/core/window.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

using Controls = std::vector<HWND>;

// Asks in general, with no key in mind. Navigate sends the same message with the key, as the
// answer may depend on it.
LRESULT DialogCode(HWND control) {
    return SendMessage(control, WM_GETDLGCODE);
}

// Both bits are masked and only WS_VISIBLE may remain, so a visible but disabled control fails.
// Only the control's own style counts, not its parents'.
bool IsReachable(HWND control) {
    return (GetWindowStyle(control) & (WS_VISIBLE | WS_DISABLED)) == WS_VISIBLE;
}

bool IsOfClass(HWND control, std::string_view standardClass) {
    const Window* window = Window::Find(control);
    return window && window->Class().base == standardClass;
}

// Empty for anything but a button. Comparing an empty answer with a kind gives false, so callers
// need no class check first.
std::optional<WindowStyle> ButtonKind(HWND control) {
    if (!IsOfClass(control, kButtonClass)) return std::nullopt;
    return GetWindowStyle(control) & BS_KIND;
}

bool IsRadioButton(HWND control) {
    return ButtonKind(control) == BS_RADIOBUTTON || ButtonKind(control) == BS_AUTORADIOBUTTON;
}

bool IsLabel(HWND control) {
    return IsOfClass(control, kStaticClass) || ButtonKind(control) == BS_GROUPBOX;
}

/// The dialog's own child that is or holds the window; 0 if there is none.
HWND ControlHolding(HWND dialog, HWND window) {
    // The climb below ends only because the window is known to lie under the dialog. For a field
    // inside a page, it answers the page.
    if (!IsChild(dialog, window)) return 0;
    while (GetParent(window) != dialog) window = GetParent(window);
    return window;
}

/// All of them, starting behind `from` and ending with it.
Controls Following(Controls controls, HWND from, bool backwards) {
    // Reversing comes first, so that one rotation serves both directions. With A B C D and `from`
    // B, forwards gives C D A B and backwards A D C B. If `from` is not among them, as when it is
    // 0, the list keeps its order from the first or last control.
    if (backwards) std::ranges::reverse(controls);
    const auto found = std::ranges::find(controls, from);
    if (found != controls.end()) std::ranges::rotate(controls, found + 1);
    return controls;
}

/// A group of radio buttons is one stop: its checked button, or else its first.
bool IsTabStop(HWND control) {
    if (!IsReachable(control)) return false;
    const auto hasStyle = [](HWND each) { return (GetWindowStyle(each) & WS_TABSTOP) != 0; };
    if (!IsRadioButton(control)) return hasStyle(control);

    // WS_TABSTOP on one radio button makes the whole group a stop. It is looked for before the
    // unreachable buttons are dropped, so it counts even on a hidden or disabled one.
    Controls group = GroupOf(control);
    std::erase_if(group, [](HWND each) { return !IsRadioButton(each); });
    if (std::ranges::none_of(group, hasStyle)) return false;
    std::erase_if(group, [](HWND each) { return !IsReachable(each); });
    const auto checked =
        std::ranges::find_if(group, [](HWND each) { return SendMessage(each, BM_GETCHECK) != 0; });
    // The group still holds at least this control, which passed IsReachable above, so there is a
    // front. With the second of three checked, Tab stops at the second alone.
    return control == (checked == group.end() ? group.front() : *checked);
}

void MoveWithinGroup(HWND control, bool backwards) {
    // The control itself comes last and is skipped, so the move wraps round the group, and with
    // nowhere else to go the focus stays.
    for (const HWND next : Following(GroupOf(control), control, backwards)) {
        if (!IsReachable(next) || IsLabel(next)) continue;
        // Arrows lead from radio button to radio button, or among the other controls, but not from
        // one sort to the other.
        if (next == control || IsRadioButton(next) != IsRadioButton(control)) continue;
        FocusControl(next);
        // The click is sent rather than just a check mark, so that the button acts as if pressed.
        // One that is checked by now, be it through gaining the focus, gets none.
        if (IsRadioButton(next) && !SendMessage(next, BM_GETCHECK)) SendMessage(next, BM_CLICK);
        return;
    }
}

/// Sends the command also when no button has its id, but not when that button is disabled.
void Command(HWND dialog, int id) {
    const HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) return MessageBeep();
    SendMessage(dialog, WM_COMMAND, id, MakeLong(button, BN_CLICKED));
}

void PressEnter(HWND dialog, HWND focus, LRESULT code) {
    // A focused push button takes Enter for itself, ahead of the dialog's default button.
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        SendMessage(focus, BM_CLICK);
        return;
    }
    for (const HWND control : GetChildWindows(dialog)) {
        // Being disabled does not rule a default button out: it ends the search, and Command then
        // beeps instead of falling back on IDOK.
        if (ButtonKind(control) == BS_DEFPUSHBUTTON && (GetWindowStyle(control) & WS_VISIBLE)) {
            return Command(dialog, GetDlgCtrlID(control));
        }
    }
    Command(dialog, IDOK);
}

// False leaves the key to IsDialogMessage, which then translates and dispatches it to the control.
bool HandleKey(HWND dialog, const MSG& message, LRESULT code) {
    switch (message.wParam) {
    case VK_TAB:
        if (code & DLGC_WANTTAB) return false;
        // Without an lParam, wParam is the direction, as GoToNextControl reads it. The message
        // goes to the dialog, which can thus answer it in its own way.
        SendMessage(dialog, WM_NEXTDLGCTL, IsKeyDown(VK_SHIFT));
        return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
        // Arrows move the focus only from a control that reports itself as a button and does not
        // ask for arrows. For others they stay ordinary keys.
        if (!(code &
              (DLGC_BUTTON | DLGC_RADIOBUTTON | DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) ||
            (code & DLGC_WANTARROWS)) {
            return false;
        }
        MoveWithinGroup(message.window, message.wParam == VK_LEFT || message.wParam == VK_UP);
        return true;
    case VK_RETURN: PressEnter(dialog, message.window, code); return true;
    case VK_ESCAPE:
        // What the mouse is doing in a control ends first, a column of a grid being dragged or a
        // thumb held say, and leaves the dialog open. A dialog that holds the mouse itself, as one
        // that stands over work to be cancelled, is cancelled at once.
        if (IsChild(dialog, GetCapture())) {
            CancelMouseMode();
        } else if (QWidget* widget = WidgetOf(dialog);
                   !widget || !ReportingScrollBar::PutBackHeldThumb(*widget)) {
            Command(dialog, IDCANCEL);
        }
        return true;
    default: return false;
    }
}

bool ShowsMnemonic(HWND control, char32_t character) {
    const bool isStatic = IsOfClass(control, kStaticClass);
    // For a button this asks whether there is a kind at all, not what it is, so a kind whose value
    // is 0 counts too.
    if (isStatic ? (GetWindowStyle(control) & SS_NOPREFIX) != 0 : !ButtonKind(control))
        return false;
    return HasMnemonic(GetWindowText(control), character);
}

/// Also in the pages that the dialog shows, starting behind the focus.
void CollectMnemonics(HWND dialog, char32_t character, Controls& found) {
    // Found anew at each level: in a page without the focus it is 0, and the search starts at the
    // page's first control. If A and B share a letter and A has the focus, B is found first.
    const HWND current = ControlHolding(dialog, GetFocus());
    for (const HWND control : Following(GetChildWindows(dialog), current, false)) {
        // An unreachable page is passed over with all that it holds.
        if (!IsReachable(control)) continue;
        if (IsOfClass(control, kDialogClass)) CollectMnemonics(control, character, found);
        if (ShowsMnemonic(control, character)) found.push_back(control);
    }
}

bool HandleMnemonic(HWND dialog, char32_t character) {
    Controls found;
    CollectMnemonics(dialog, character, found);
    if (found.empty()) return false;
    const HWND control = found.front();
    if (IsLabel(control)) {
        // A label cannot take the focus itself and hands it to the next tab stop. That is sought
        // in the label's own parent, which may be a page instead of the dialog.
        FocusControl(GetNextDlgTabItem(GetParent(control), control, false));
        return true;
    }
    FocusControl(control);
    // Of several with one mnemonic, the key only goes from one to the next.
    if (found.size() == 1 && GetFocus() == control) SendMessage(control, BM_CLICK);
    return true;
}

bool Navigate(HWND dialog, const MSG& message) {
    const bool isCharacter = message.message == WM_CHAR || message.message == WM_SYSCHAR;
    if (message.message != WM_KEYDOWN && !isCharacter) return false;
    const auto character = static_cast<char32_t>(message.wParam);
    // Alt with a letter does not depend on what the control wants, so it works from within an edit
    // too.
    if (message.message == WM_SYSCHAR) return HandleMnemonic(dialog, character);

    const LRESULT code =
        SendMessage(message.window, WM_GETDLGCODE, message.wParam, ToParam(&message));
    // The control claims this very message, which goes before any use of it here, even of Tab or
    // Esc.
    if (code & DLGC_WANTMESSAGE) return false;
    if (!isCharacter) return HandleKey(dialog, message, code);
    // A bare letter works as a mnemonic only where the focused control has no use for characters.
    return !(code & DLGC_WANTCHARS) && HandleMnemonic(dialog, character);
}

}  // namespace

bool HasMnemonic(std::string_view text, char32_t character) {
    // Steps over doubled ampersands, which stand for a plain one. In "Save && &Exit" the pair at 5
    // is skipped, the search goes on at 7, and the one at 8 marks E. The first single one decides,
    // and before a blank it marks nothing.
    for (auto at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 2)) {
        const char32_t marked = CharacterAt(text, at + 1);
        if (marked != '&') return marked > ' ' && ToUpper(marked) == ToUpper(character);
    }
    return false;
}

// With WS_GROUP on A and D among A B C D E, the group of B is A B C and that of D is D E. It is
// empty if the parent does not list the control.
std::vector<HWND> GroupOf(HWND control) {
    const Controls all = GetChildWindows(GetParent(control));
    const auto startsGroup = [](HWND each) { return (GetWindowStyle(each) & WS_GROUP) != 0; };
    auto first = std::ranges::find(all, control);
    if (first == all.end()) return {};
    // Starts behind the control, whose own WS_GROUP would otherwise end the group at once.
    const auto last = std::find_if(first + 1, all.end(), startsGroup);
    while (first != all.begin() && !startsGroup(*first)) --first;
    return {first, last};
}

void FocusControl(HWND control) {
    if (!control) return;
    SetFocus(control);
    // Gaining the focus can make a control pass it on, so the selection is set only if it is still
    // there.
    if (GetFocus() == control && (DialogCode(control) & DLGC_HASSETSEL)) {
        SendMessage(control, EM_SETSEL, 0, -1);
    }
}

void GoToNextControl(Window& dialog, WPARAM wParam, LPARAM lParam) {
    // With a non-zero lParam, wParam is the control to go to; otherwise it tells whether to go
    // backwards.
    if (lParam) return FocusControl(static_cast<HWND>(wParam));
    const HWND focus = GetFocus() ? GetFocus() : dialog.savedFocus;
    FocusControl(GetNextDlgTabItem(dialog.Handle(), focus, wParam != 0));
}

}  // namespace windows

using namespace windows;

bool IsDialogMessage(HWND dialog, MSG& message) {
    if (!IsWindow(dialog) || (message.window != dialog && !IsChild(dialog, message.window))) {
        return false;
    }
    // Hooks see the message before the keyboard handling does. What either of them uses up is not
    // dispatched.
    if (CallHooks(WH_MSGFILTER, message) || Navigate(dialog, message)) return true;
    TranslateMessage(message);
    DispatchMessage(message);
    // True also for a message that was merely dispatched, so the caller must not dispatch it
    // again.
    return true;
}

HWND GetNextDlgTabItem(HWND dialog, HWND control, bool backwards) {
    const HWND from = ControlHolding(dialog, control);
    const Controls controls = Following(GetChildWindows(dialog), from, backwards);
    const Controls ownGroup = IsRadioButton(from) ? GroupOf(from) : Controls{};
    const auto next = std::ranges::find_if(controls, [&](HWND each) {
        // Tab leaves a group of radio buttons even from an unchecked one, where the checked one
        // would otherwise be the next stop. `from` itself is let through: it comes last and is the
        // answer when it is the only stop.
        const bool staysInGroup =
            each != from && IsRadioButton(each) && std::ranges::count(ownGroup, each) > 0;
        return !staysInGroup && IsTabStop(each);
    });
    return next == controls.end() ? 0 : *next;
}
