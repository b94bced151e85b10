#pragma once

#include <string_view>

#include "platform/system/profile.h"
#include "platform/windows/window.h"
#include "resources/shared_strings.h"

/// QXSHELL.INI.
QX_API Profile ConsoleSettings();
/// Whether stored bounds are smaller, either way, than a title bar is tall: no window that was
/// shown and used is, so such a stored place is taken for damaged.
QX_API bool IsTooSmallToUse(const Rect& bounds);

/// Tells the user, in the string `refusal`, that QXSHELL.INI could not be written, and answers
/// whether to try again.
QX_API bool RetrySaving(int refusal = str::kCannotSaveSettings);
/// Writes to QXSHELL.INI. While that fails the user is asked to retry; false when they give up.
QX_API bool SaveSetting(std::string_view section, std::string_view key, std::string_view value,
                        int refusal = str::kCannotSaveSettings);
