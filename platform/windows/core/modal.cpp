/*
 * Runs dialogs and popups inside nested message loops, while the windows behind them are blocked.
 * Each ModalScope links to the one outside it through `innermost`, so scopes must end in the
 * reverse order of their start, as locals do. RunModal and RunPopup show or watch a toolkit widget
 * and leave the dispatching to RunLoopUntil. Steps kept by AfterRuns wait for the outermost scope
 * to end.
 */
#include "platform/windows/core/modal.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QTimer>

#include "platform/system/waiting.h"
#include "platform/windows/core/focus.h"
#include "platform/windows/core/input_queue.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/pointer.h"
#include "platform/windows/core/window.h"
#include "platform/windows/dialog.h"

namespace windows {
namespace {

ModalScope* innermost = nullptr;
std::vector<std::function<void()>> afterRuns;

HWND TopLevelDialogOf(HWND handle) {
    Window* window = Window::Find(handle);
    if (!window || window->Root().Class().base != kDialogClass) return 0;
    return window->Root().Handle();
}

}  // namespace

ModalScope::ModalScope(HWND dialog, QWidget* toolkitDialog)
    : outer(innermost), toolkitDialog(toolkitDialog) {
    WaitingForUser();
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    CancelMouseMode();
    ChooseCursor(nullptr, WM_MOUSEMOVE);
    waitCursors = SetAsideWaitCursors(WaitCursorCount());
    // A snapshot: windows created later are not in it, so a dialog can open others that take
    // input.
    for (const Window* window : StackingOrder()) blocked.push_back(window->Handle());
    std::erase(blocked, dialog);
    HoldOverKeys();
    innermost = this;
}

ModalScope::~ModalScope() {
    // Must come before RepairActivation, so that Blocks no longer counts the windows of this run
    // as blocked.
    innermost = outer;
    // The key that answered is no input to the window behind.
    HoldOverKeys();
    SetAsideWaitCursors(waitCursors);
    RepairActivation();
    if (innermost) return;
    // The list is emptied first, and the steps run from Qt's event loop rather than inside this
    // destructor.
    for (auto& step : std::exchange(afterRuns, {})) QTimer::singleShot(0, std::move(step));
}

bool ModalScope::Blocks(HWND topLevel) {
    // Only the innermost run's list counts; a nested run took its own snapshot of the windows on
    // the screen.
    return innermost && std::ranges::count(innermost->blocked, topLevel) > 0;
}

bool ModalScope::AfterRuns(std::function<void()> step) {
    if (!innermost) return false;
    afterRuns.push_back(std::move(step));
    return true;
}

QWidget* ModalScope::ToolkitDialog() {
    return innermost ? innermost->toolkitDialog : nullptr;
}

bool RunLoopUntil(const std::function<bool()>& done) {
    const CallScope scope;
    while (auto message = WaitForMessage({}, done)) {
        // A dialog gets the first say on its messages; what it handles is neither translated nor
        // dispatched.
        if (IsDialogMessage(TopLevelDialogOf(message->window), *message)) continue;
        TranslateMessage(*message);
        DispatchMessage(*message);
    }
    // WaitForMessage answers none for a quit as well, so `done` is asked once more to tell the two
    // apart.
    return done();
}

QWidget* DialogParent() {
    if (QWidget* dialog = ModalScope::ToolkitDialog()) return dialog;
    const std::vector<Window*> order = StackingOrder();
    return order.empty() ? nullptr : order.front()->Widget();
}

void RunModal(QWidget& dialog) {
    const CallScope call;
    const ModalScope modal(0, &dialog);
    // Qt's own blocking would also hit the windows that open above this one.
    dialog.setWindowModality(Qt::NonModal);
    dialog.setWindowFlags(kDialogFlags);
    dialog.show();
    dialog.activateWindow();
    QApplication::setActiveWindow(&dialog);
    RunLoopUntil([&] { return !dialog.isVisible(); });
    // After a quit the loop ends with the dialog still visible.
    dialog.hide();
}

void RunPopup(QWidget& popup) {
    const CallScope call;
    // A popup may be deleted as it closes, so it is watched instead of trusting the reference.
    const QPointer<QWidget> watched(&popup);
    CancelMouseMode();
    RunLoopUntil([&] { return !watched || !watched->isVisible(); });
    if (watched) watched->hide();
}

}  // namespace windows
