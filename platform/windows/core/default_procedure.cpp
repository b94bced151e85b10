// What every window does with a message that nobody else handles.

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "platform/windows/control_messages.h"
#include "platform/windows/core/focus.h"
#include "platform/windows/core/input_queue.h"
#include "platform/windows/core/window.h"
#include "platform/windows/dialogs/navigation.h"
#include "platform/windows/drawing/qt_drawing.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

// Clears the low four bits before commands are compared, so that 0xF063 is read as 0xF060.
constexpr WPARAM kSystemCommandMask = 0xFFF0;

/// Opens the menu with that mnemonic, or with 0 the first one.
void OpenMenu(Window& topLevel, char32_t mnemonic) {
    const auto* frame = qobject_cast<QMainWindow*>(topLevel.Widget());
    auto* bar = frame ? qobject_cast<QMenuBar*>(frame->menuWidget()) : nullptr;
    if (!bar || !topLevel.AcceptsInput()) return;
    for (QAction* action : bar->actions()) {
        // Passed over even for mnemonic 0, which therefore opens the first menu that is both
        // enabled and visible.
        if (!action->isEnabled() || !action->isVisible()) continue;
        if (mnemonic && !HasMnemonic(FromQt(action->text()), mnemonic)) continue;
        bar->setActiveAction(action);
        return;
    }
}

void RunSystemCommand(Window& window, WPARAM command) {
    switch (command & kSystemCommandMask) {
    case SC_CLOSE: window.Send(WM_CLOSE); break;
    case SC_MINIMIZE: window.Show(SW_MINIMIZE); break;
    case SC_MAXIMIZE: window.Show(SW_SHOWMAXIMIZED); break;
    case SC_RESTORE: window.Show(SW_RESTORE); break;
    }
}

// A window whose vertical bar is not hidden scrolls itself; any other hands the wheel to its
// parent, which does the same if it leaves the message to this procedure.
LRESULT ScrollByWheel(Window& window, WPARAM wParam, LPARAM lParam) {
    const QScrollBar* bar = window.ScrollBar(SB_VERT);
    if (bar && !bar->isHidden()) {
        // The high word is a signed count of lines, and the 16-bit cast keeps its sign: 0xFFFD
        // becomes -3 and sends SB_LINEDOWN three times.
        const int lines = static_cast<std::int16_t>(HiWord(static_cast<LPARAM>(wParam)));
        for (int i = 0; i < std::abs(lines); ++i) {
            window.Send(WM_VSCROLL, lines > 0 ? SB_LINEUP : SB_LINEDOWN);
        }
        return 0;
    }
    // The climb ends at a framed window, with nothing scrolled.
    if (window.IsFramed()) return 0;
    // The point is in this window's client coordinates and must be put into the parent's before it
    // is passed on: for a child whose client area begins at (10, 20) in the parent's, (5, 5)
    // becomes (15, 25).
    const Point screen = ClientToScreen(window.Handle(), PointOf(lParam));
    const Point point = ScreenToClient(window.Parent()->Handle(), screen);
    return window.Parent()->Send(WM_MOUSEWHEEL, wParam, MakeLong(point.x, point.y));
}

// Ancestors are asked first, and one that answers true keeps its choice. Each passes on the same
// handle, so only the window under the pointer sets its class's cursor, not the parents that were
// asked on the way.
bool ChooseClassCursor(Window& window, WPARAM underPointer, LPARAM lParam) {
    if (window.Parent() && window.Parent()->Send(WM_SETCURSOR, underPointer, lParam)) return true;
    if (underPointer == window.Handle()) SetCursor(window.Class().cursor);
    return false;
}

bool EraseBackground(const Window& window, DeviceContext* context) {
    const std::optional<SystemColor> color = window.Class().background;
    if (!color || !context) return false;
    context->FillRect(GetClientRect(window.Handle()), context->SysColor(*color));
    return true;
}

}  // namespace

LRESULT Window::DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCCREATE:
    case WM_NCACTIVATE: return 1;
    case WM_CLOSE: Destroy(); break;
    case WM_SYSCOMMAND: RunSystemCommand(*this, wParam); break;
    case WM_ACTIVATE:
        // A zero wParam means deactivation and leaves the focus alone. On activation the window
        // takes the focus itself only if none could be restored.
        if (wParam && !RestoreFocus(*this)) SetFocus(handle);
        break;
    case WM_CANCELMODE: AbandonReplayedPress(); break;

    case WM_SETTEXT:
        // A null pointer empties the text.
        text = lParam ? FromParam<const char>(lParam) : "";
        ShowTitle();
        return 1;
    case WM_GETTEXT:
        // The parameter points to a std::string, not to a buffer of characters; with null only the
        // length in bytes is returned.
        if (lParam) *FromParam<std::string>(lParam) = text;
        return std::ssize(text);
    case WM_GETTEXTLENGTH: return std::ssize(GetWindowText(handle));

    case WM_SETFONT:
        font = static_cast<Font>(wParam);
        // A widget's font would spread to those of its children.
        if (children.empty()) content->setFont(ToQFont(font));
        break;
    case WM_GETFONT: return static_cast<LRESULT>(font);
    case WM_SETREDRAW: surface.SetRedraw(wParam != 0); break;
    case WM_PAINT: PaintContext{handle}; break;
    case WM_ERASEBKGND:
        return EraseBackground(*this, FromParam<DeviceContext>(static_cast<LPARAM>(wParam)));

    case WM_KEYDOWN:
        if (wParam == VK_F10 && !IsKeyDown(VK_SHIFT)) OpenMenu(Root(), 0);
        break;
    case WM_SYSKEYDOWN:
        // Posted, not sent, so that the close begins only after this key's message has been
        // handled.
        if (wParam == VK_F4) PostMessage(Root().handle, WM_SYSCOMMAND, SC_CLOSE);
        break;
    case WM_SYSKEYUP:
        if (wParam == VK_MENU && AltWasAlone()) OpenMenu(Root(), 0);
        break;
    case WM_SYSCHAR: OpenMenu(Root(), static_cast<char32_t>(wParam)); break;
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: return kListKeyDefault;
    case WM_NEXTDLGCTL: GoToNextControl(*this, wParam, lParam); break;

    case WM_MOUSEWHEEL: return ScrollByWheel(*this, wParam, lParam);
    case WM_SETCURSOR: return ChooseClassCursor(*this, wParam, lParam);
    case WM_NCHITTEST:
        // The point is compared with the window's rectangle on the screen, so it must be in screen
        // coordinates, unlike the wheel's above.
        return GetWindowRect(handle).Contains(PointOf(lParam)) ? HTCLIENT : HTNOWHERE;
    }
    // Reached by the cases that break as well as by messages not listed.
    return 0;
}

}  // namespace windows
