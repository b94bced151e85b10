/*
 * Translates name spaces between number and name, and finds the DOS name of an entry known by its
 * name in another space.
 */
#include "fsmodel/name_spaces.h"

#include <algorithm>

#include "client/qxcalls/files/name_spaces.h"
#include "fsmodel/directory_handle.h"

std::string_view NameSpaceName(NameSpace space) {
    const auto index = static_cast<std::size_t>(space);
    return index < kKnownNameSpaces.size() ? kKnownNameSpaces[index] : "Unknown";
}

std::optional<NameSpace> NSString2Type(std::string_view name) {
    // The match is exact, capitals included. The position found is the number, so "NFS" gives 2
    // and the table's order must not change.
    const auto found = std::ranges::find(kKnownNameSpaces, name);
    if (found == kKnownNameSpaces.end()) return std::nullopt;
    return static_cast<NameSpace>(found - kKnownNameSpaces.begin());
}

namespace qxfiles {

ServerResult FindDosName(ConnectionHandle connection, std::string_view directory, NameSpace space,
                         std::string_view name, std::string& dosName) {
    const NDirectoryHandle handle(connection, directory, space);
    if (handle.Error()) return handle.Error();
    return QXGetNameSpaceEntryName(connection, handle, Escaped(space, name), space, NameSpace::kDos,
                                   dosName);
}

std::string Escaped(NameSpace space, std::string_view name) {
    std::string escaped;
    for (const char character : name) {
        const bool separates = character == '\\' || character == '/';
        // In the Macintosh space "a/b" becomes "a\/b", so that the slash is read as part of the
        // name. Elsewhere separators pass through unchanged.
        if (separates && space == NameSpace::kMacintosh) escaped += '\\';
        escaped += character;
    }
    return escaped;
}

}  // namespace qxfiles
