#pragma once

#include <string>
#include <string_view>

#include "platform/system/export.h"

enum class LetterCase { kAsTyped, kUpper };

/// A directory name of at most eight bytes made from an object's own name: what follows its type
/// and stands before its first period, without the characters that a file name may not hold. It
/// is empty if none of that name's characters is allowed.
QX_API std::string CreateHomeDirName(std::string_view objectName, LetterCase letters);

/// Changes the last part of a path into the next of its family: a name shorter than eight bytes
/// gets a "0", and any other counts up at its end. False only for an empty path.
QX_API bool IncrementFileName(std::string& path);
