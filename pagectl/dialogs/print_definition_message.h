#pragma once

#include <string_view>

#include "client/common/results.h"
#include "platform/system/export.h"

/// Tells of a failure on the printer forms and print devices pages: the server's code and the
/// message's number on the first lines, then the message. The title is a string of the resource
/// library, or if it has none a general one. A message that names what it concerns holds "%s",
/// which `subject` takes.
QX_API void MsgBox(int titleId, int textId, ServerResult code, std::string_view subject = {});
