#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/system/export.h"

/// Where the program and its libraries lie.
QX_API std::filesystem::path InstallationFolder();

/// Where this workstation keeps its settings and its login: $TESSARK_HOME, or "tessark" in the
/// user's data folder. It is made, private to the user, when it is first asked for.
QX_API std::filesystem::path WorkstationFolder();

/// The entry of `folder` whose name is `name` without regard to case. Null for a name that is not
/// a plain one: empty, ".", ".." or holding a separator.
QX_API std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder,
                                                         std::string_view name);
