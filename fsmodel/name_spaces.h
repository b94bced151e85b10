#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "client/common/file_records.h"
#include "client/common/results.h"
#include "platform/system/export.h"

/// The names of the name spaces, in the order of their numbers.
inline constexpr std::array<std::string_view, kNameSpaceCount> kKnownNameSpaces{
    "DOS", "Macintosh", "NFS", "FTAM", "OS/2"};

/// "Unknown" for a number that is none of them.
QX_API std::string_view NameSpaceName(NameSpace space);
QX_API std::optional<NameSpace> NSString2Type(std::string_view name);

/// What an entry is called in one name space.
struct NNameSpaceNames {
    std::string nameSpace;
    std::string name;

    bool operator==(const NNameSpaceNames&) const = default;
};

namespace qxfiles {

/// The DOS name of what is called `name` in `space`, in a directory whose path is in DOS names.
ServerResult FindDosName(ConnectionHandle connection, std::string_view directory, NameSpace space,
                         std::string_view name, std::string& dosName);
/// The name as part of a path: a Macintosh name may hold separators.
std::string Escaped(NameSpace space, std::string_view name);

}  // namespace qxfiles
