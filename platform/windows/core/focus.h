#pragma once

// The layer keeps focus and activation itself, so that they change synchronously and need no
// window manager, and mirrors them to Qt.

#include "platform/windows/core/window.h"

namespace windows {

/// Makes a top-level window the active one; by default it then takes the focus back.
void Activate(Window& topLevel);
/// The user pressed a mouse button in the window: activates what lies around it.
void Engage(Window& window);
/// Gives the focus to where it last was inside the window. False if there is no such place.
bool RestoreFocus(Window& window);
/// Passes activation and focus on from a window that was hidden or is being destroyed.
void Withdraw(Window& window);
/// Makes sure that a window which takes input is active, if there is one.
void RepairActivation();
/// Where keys go; may be null.
Window* KeyboardTarget();
/// The top-level windows on the screen, the most recently active first.
std::vector<Window*> StackingOrder();

/// Qt has activated a window; SyncFocusWithToolkit will look at it.
void NoteToolkitActivation();
void SyncFocusWithToolkit();

}  // namespace windows
