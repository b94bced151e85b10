#pragma once

#include <functional>

#include "platform/system/export.h"

/// Has `step` taken each time the program is about to wait on the user, as a modal dialog or a
/// message box begins: what holds something that other programs wait for, as a transaction of the
/// network does, lets go of it first. Steps are taken in the order given.
QX_API void OnWaitingForUser(std::function<void()> step);

/// Takes each step that OnWaitingForUser was given.
QX_API void WaitingForUser();
