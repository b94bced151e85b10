#pragma once

// Finding out what a name that the user has typed stands for: a directory object, or else a path
// on a server. A path is brought into its usual form, "SERVER/VOLUME:DIR\FILE" in capitals.

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/export.h"

/// A directory object's name as the directory spells it, which leaves out the blanks around its
/// parts and gives each its stored letters; an alias keeps its own. Any other name as it is.
QX_API std::string StoredSpelling(std::string_view name);
/// None if there is no such thing.
QX_API std::optional<std::string> FindClassOfObjectOrPath(std::string& name);
/// "Unknown", after a message, if there is no such thing.
QX_API std::string ClassOfObjectOrPath(std::string& name);

inline constexpr int kContextUnsuitable = 1;
/// 0 when a view can start there, kContextUnsuitable when it cannot, else an error. A volume and a
/// directory count as containers.
QX_API int CheckObjectOrPath(std::string& name, bool mustBeContainer);
