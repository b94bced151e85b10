#pragma once

// Modal runs. They all use the layer's own loop, so that posted messages and timers go on.

#include <functional>
#include <vector>

#include "platform/windows/messages.h"

class QWidget;

namespace windows {

/// While it lives, the windows that were on the screen at its start take no input. It ends any
/// capture, sets the wait cursor aside, and in the end gives the focus back. A key held as it
/// starts or ends repeats into no window until it is let go.
class ModalScope {
public:
    /// The user works with one of our dialogs meanwhile, or with one of the toolkit's.
    explicit ModalScope(HWND dialog, QWidget* toolkitDialog = nullptr);
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

    static bool Blocks(HWND topLevel);
    static QWidget* ToolkitDialog();
    /// Has `step` run once the last modal run has returned to the program's own loop. False, and
    /// nothing is kept, when none runs.
    static bool AfterRuns(std::function<void()> step);

private:
    ModalScope* outer;
    std::vector<HWND> blocked;
    QWidget* toolkitDialog;
    int waitCursors;
};

/// Dispatches messages until `done` answers true. False if the program is quitting instead.
bool RunLoopUntil(const std::function<bool()>& done);

/// The Qt parent for a toolkit dialog: the top-level window in front, or null.
QWidget* DialogParent();
/// In place of exec(): shows a toolkit dialog, blocking every window, until it hides.
void RunModal(QWidget& dialog);
/// In place of exec(): ends any capture and runs until a popup that is already shown hides.
void RunPopup(QWidget& popup);

}  // namespace windows
