#pragma once

// The user's keys and mouse actions, waiting for a loop. Which window gets one is settled only when
// it is taken, so that keys typed ahead follow the focus.

#include <optional>

#include "platform/windows/core/keys.h"

class QKeyEvent;

namespace windows {

/// Of a mouse message, `window` is the one under the pointer and `lParam` is not yet set.
void QueueInput(MSG message);
bool HasInput();
/// Forgets the keys pressed so far that no loop has taken: what was typed before a question
/// showed is no answer to it. Their releases stay, so that no key is thought to be held.
void ForgetKeyPresses();
/// Follows each key as the toolkit reports it, to whichever window. True for a repeat of a key
/// held down since before the window in front last changed: a key held while one question is
/// answered, or since before the question showed, is no answer to the next until it is let go.
bool IsRepeatOfKeyHeldOver(const QKeyEvent& event);
/// The window in front changes: the keys held now, and their repeats still waiting, are set aside.
void HoldOverKeys();
std::optional<MSG> TakeInput(const MessageFilter& filter);
/// Whether the Alt key last taken went down with no other key or button pressed since, so that
/// its release, taken just now, opens the menu bar.
bool AltWasAlone();
/// The modifiers as IsKeyDown knows them.
Qt::KeyboardModifiers CurrentModifiers();
void ResetInputQueue();

}  // namespace windows
