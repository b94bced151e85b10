#pragma once

#include <string>
#include <string_view>

#include "platform/system/export.h"
#include "platform/windows/dialog.h"

/// Shows an unexpected failure under the directory's prefix. `location` marks the step that failed.
/// A `message` that is no string's number, such as a client's error, selects a general text.
QX_API void ERRORMSG(int location, int message, int error = 0);

/// A message box of two strings; 0 selects a general text, or the console's name as the caption.
/// `flags` are MB_ values. Answers the id of the chosen button.
QX_API int SHOWMSG(HWND owner, int message, int caption, unsigned flags);

/// Asks whether to try again to give a new user rights on the server, which does not know the user
/// while the directory's replicas catch up.
QX_API std::string TrusteeSynchronizationQuestion(std::string_view server);
