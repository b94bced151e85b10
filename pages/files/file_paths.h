#pragma once

// What the dialogs make of the paths that the user types.

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/export.h"

namespace qxpagesc {

/// Of a typed name of a directory or a file, in characters.
inline constexpr int kMaxEntryNameLength = 255;

/// Whether the name names one entry in its parent, and no other place.
QX_API bool IsOneEntryName(std::string_view name);
/// The path of what is called `name` in the directory or volume root `parent`.
std::string ChildPath(std::string_view parent, std::string_view name);
/// A destination as it was typed, "SERVER\VOLUME:DIR/DIR" and the like, as the models spell it:
/// "SERVER/VOLUME:\DIR\DIR", in capitals. Empty for a text without a colon.
QX_API std::optional<std::string> NormalizeDestination(std::string_view typed);

}  // namespace qxpagesc
