#pragma once

#include <string>
#include <string_view>

#include "platform/system/export.h"

/// A directory name of at most eight bytes, in capitals, made from an object's own name. It is
/// empty if none of that name's characters is allowed.
QX_API std::string CreateHomeDirName(std::string_view objectName);

/// Changes the last part of a path into the next of its family: a name shorter than eight bytes
/// gets a "0", and any other counts up at its end. False only for an empty path.
QX_API bool IncrementFileName(std::string& path);
