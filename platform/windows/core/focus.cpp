/*
 * Keeps which window has the focus and which top-level window is active, tells the windows of each
 * change by sent messages, and brings Qt into line. A handler may change either again while it is
 * being told, so MoveFocus and ChangeActive set the variable first and stop after a send if it has
 * moved on. SetFocus goes through Engage, which activates the root first, and savedFocus leads the
 * focus back later. Activation that Qt reports is only noted, until SyncFocusWithToolkit follows
 * it.
 */
#include "platform/windows/core/focus.h"

#include <algorithm>

#include <QApplication>
#include <QMenuBar>

#include "platform/system/scope_guard.h"
#include "platform/windows/core/modal.h"
#include "platform/windows/input.h"

namespace windows {
namespace {

HWND focus = 0;
HWND active = 0;
/// The most recently active first.
std::vector<HWND> history;
// Set while MirrorActivation changes Qt, so that the activation events this causes are not taken
// for the desktop's.
bool mirroring = false;
bool toolkitActivated = false;

bool IsUsable(const Window* window) {
    return window && !window->IsBeingDestroyed() && window->IsShown() && window->AcceptsInput();
}

// The loop ends before the top-level window, whose own WS_DISABLED does not count: SetFocus can
// still remember a child in it for later.
bool CanTakeFocus(const Window& window) {
    for (const Window* level = &window; level->Parent(); level = level->Parent()) {
        if (level->HasStyle(WS_DISABLED)) return false;
    }
    return true;
}

void MirrorFocus() {
    const Window* window = Window::Find(focus);
    if (!window || ModalScope::ToolkitDialog() || QApplication::activePopupWidget()) return;
    QWidget* widget = window->FocusWidget();
    while (widget->focusProxy()) widget = widget->focusProxy();
    if (widget->window()->focusWidget() != widget) widget->setFocus(Qt::OtherFocusReason);
    // The toolkit's style marks the focus only where it thinks the keyboard moved it, which it
    // never does here.
    if (!widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        widget->update();
    }
}

void MirrorActivation() {
    QWidget* widget = ModalScope::ToolkitDialog();
    if (!widget) widget = WidgetOf(active);
    if (!widget || !widget->isVisible()) return;
    const ScopedValue guard(mirroring, true);
    widget->raise();
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
}

void MoveFocus(HWND to) {
    if (to == focus) return;
    const HWND from = std::exchange(focus, to);
    SendMessage(from, WM_KILLFOCUS, to);
    // If A's WM_KILLFOCUS handler moves the focus to C on the way to B, the inner call has already
    // told C; going on would tell B that it has the focus.
    if (focus != to) return;
    MirrorFocus();
    SendMessage(to, WM_SETFOCUS, from);
}

// Each ancestor stores the innermost window, not its own child, so RestoreFocus reaches it in one
// step from any level.
void RememberFocus(Window& window) {
    for (Window* level = window.Parent(); level; level = level->Parent()) {
        level->savedFocus = window.Handle();
    }
}

// Going up first tells the outermost parent first: for C in B in A, A hears of B, then B of C. A
// parent may destroy the window as it hears, hence the test.
void TellAncestors(Window& window) {
    Window* parent = window.Parent();
    if (!parent) return;
    TellAncestors(*parent);
    if (window.IsAlive()) parent->ChildEngaged(window);
}

void SendActivation(HWND window, bool isActive, HWND other) {
    SendMessage(window, WM_NCACTIVATE, isActive);
    SendMessage(window, WM_ACTIVATE, isActive, other);
}

/// 0 leaves none active.
void ChangeActive(HWND to) {
    const HWND from = std::exchange(active, to);
    std::erase_if(history, [to](HWND window) { return window == to || !IsWindow(window); });
    if (to) history.insert(history.begin(), to);
    SendActivation(from, false, to);
    if (active != to) return;
    SendActivation(to, true, from);
    if (active != to) return;
    // If the newly active window's handlers took no focus, it may still lie in another top-level
    // window, and is dropped.
    if (Window* window = Window::Find(focus); window && window->Root().Handle() != to) MoveFocus(0);
}

void FollowToolkitActivation() {
    Window* window = Window::Of(QApplication::activeWindow());
    if (!window || (window->Handle() == active && !ModalScope::ToolkitDialog())) return;
    if (IsUsable(window)) {
        ChangeActive(window->Handle());
    } else {
        MirrorActivation();
    }
}

}  // namespace

void Activate(Window& topLevel) {
    if (topLevel.IsBeingDestroyed() || !topLevel.AcceptsInput()) return;
    if (active != topLevel.Handle()) ChangeActive(topLevel.Handle());
    MirrorActivation();
}

void Engage(Window& window) {
    const CallScope scope;
    if (window.Root().Handle() != active) Activate(window.Root());
    TellAncestors(window);
}

bool RestoreFocus(Window& window) {
    const Window* saved = Window::Find(window.savedFocus);
    if (!window.Contains(saved) || saved->IsBeingDestroyed() || !CanTakeFocus(*saved)) return false;
    // Every level from the saved window up to this one must be visible; this one itself is not
    // tested.
    for (const Window* level = saved; level != &window; level = level->Parent()) {
        if (!level->HasStyle(WS_VISIBLE)) return false;
    }
    SetFocus(saved->Handle());
    return true;
}

// Activation is passed on first, as that may already carry the focus away. What remains goes to
// the parent, and if SetFocus refuses that, to no window.
void Withdraw(Window& window) {
    if (window.Handle() == active) RepairActivation();
    if (!window.Contains(Window::Find(focus))) return;
    if (window.Parent()) SetFocus(window.Parent()->Handle());
    if (window.Contains(Window::Find(focus))) MoveFocus(0);
}

void RepairActivation() {
    const CallScope scope;
    if (Window* window = Window::Find(active); IsUsable(window)) {
        MirrorActivation();
        if (!focus) RestoreFocus(*window);
        return;
    }
    const std::vector<Window*> order = StackingOrder();
    if (const auto next = std::ranges::find_if(order, IsUsable); next != order.end()) {
        Activate(**next);
    } else if (active) {
        ChangeActive(0);
    }
}

Window* KeyboardTarget() {
    Window* window = Window::Find(focus);
    if (!window) {
        // A control that was disabled under the user's hands leaves the keys to what is around it.
        const Window* topLevel = Window::Find(active);
        window = topLevel ? Window::Find(topLevel->savedFocus) : nullptr;
        while (window && !IsUsable(window)) window = window->Parent();
    }
    if (!window) window = Window::Find(active);
    return window && window->AcceptsInput() ? window : nullptr;
}

std::vector<Window*> StackingOrder() {
    std::vector<Window*> order;
    for (const HWND handle : Window::All()) {
        Window* window = Window::Find(handle);
        if (!window->Parent() && window->IsShown()) order.push_back(window);
    }
    // Sorts by position in the history. Windows that were never active compare as its end and come
    // last, in the order of Window::All(): history B, A with windows A, B, C gives B, A, C.
    std::ranges::stable_sort(order, {}, [](const Window* window) {
        return std::ranges::find(history, window->Handle());
    });
    return order;
}

void NoteToolkitActivation() {
    if (!mirroring) toolkitActivated = true;
}

void SyncFocusWithToolkit() {
    // The flag is cleared before it is acted on, so an activation noted meanwhile waits for the
    // next call.
    if (std::exchange(toolkitActivated, false)) FollowToolkitActivation();
    if (!qobject_cast<QMenuBar*>(QApplication::focusWidget())) MirrorFocus();
}

}  // namespace windows

using namespace windows;

HWND GetFocus() {
    return focus;
}

// Returns 0 if the window cannot take the focus, otherwise the previous focus, even when the focus
// was only remembered and has not moved.
HWND SetFocus(HWND handle) {
    const HWND old = focus;
    if (!handle) {
        MoveFocus(0);
        return old;
    }
    Window* window = Window::Find(handle);
    if (!window || !CanTakeFocus(*window)) return 0;
    if (handle == focus) return old;

    const CallScope scope;
    // Remembered first, so that whatever is activated on the way brings the focus straight here.
    RememberFocus(*window);
    if (!window->AcceptsInput()) return old;
    Engage(*window);
    if (!window->IsAlive() || window->Root().Handle() != active) return old;
    // Handlers run by Engage may have stored another window meanwhile, so it is remembered again.
    RememberFocus(*window);
    MoveFocus(handle);
    return old;
}

HWND GetLastFocus(HWND handle) {
    const Window* window = Window::Find(handle);
    const Window* saved = window ? Window::Find(window->savedFocus) : nullptr;
    return saved && saved != window && window->Contains(saved) ? saved->Handle() : 0;
}

HWND GetActiveWindow() {
    return active;
}

void SetActiveWindow(HWND handle) {
    Window* window = Window::Find(handle);
    if (!window) return;
    const CallScope scope;
    Activate(window->Root());
    TellAncestors(*window);
}

void BringWindowToTop(HWND handle) {
    const Window* window = Window::Find(handle);
    if (!window) return;
    window->Widget()->raise();
    if (window->IsFramed()) SetActiveWindow(handle);
}
