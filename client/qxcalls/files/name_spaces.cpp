/*
 * Looks up and changes the names that entries have in each name space, and encodes paths for raw
 * requests. Two of the lookups first try to answer from results kept by earlier calls, and go on
 * to the FileServer when their `kept` lambda returns nothing; both ways fill the same output.
 * QXBuildRequestPath works on its arguments alone and needs no connection.
 */
#include "client/qxcalls/files/name_spaces.h"

#include <limits>

#include "client/qxcalls/files/internal/file_server.h"
#include "client/qxcalls/files/internal/kept_places.h"
#include "client/qxcalls/files/internal/kept_until_written.h"
#include "network/volumes/entries.h"

using namespace qxcalls;

ServerResult QXGetLoadedNameSpaces(ConnectionHandle connection, VolumeNumber volume,
                                   std::vector<NameSpace>& loaded) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        server.RequireType(kServerType3x);
        loaded = server.Volumes().Get(volume).NameSpaces();
    });
}

ServerResult QXGetEntryNameSpace(ConnectionHandle connection, DirectoryHandle handle,
                                 std::string_view path, NameSpace& creator) {
    // An entry that a listing has just found by its name.
    const auto kept = [&](Network& network) -> std::optional<NameSpace> {
        const std::optional<KeptPlaces::LastName> place =
            network.Topic<KeptPlaces>().FindLastName(connection, handle, path, NameSpace::kDos);
        // Two kept results must agree: the place gives the directory and last name of the path,
        // and the latest listed entry must bear that name in that directory on this connection.
        // Otherwise the listing speaks of another entry.
        const ListedEntry* listed = place ? network.Topic<ListedEntries>().Find() : nullptr;
        if (!listed || !listed->Names(connection, place->directory, place->name)) {
            return std::nullopt;
        }
        return listed->entry.nameSpace;
    };
    const auto answer = [&](NameSpace found) { creator = found; };
    return ToServerResult(network::KeptOrCall(__func__, kept, answer, [&](Network& network) {
        const FileServer server(network, ConnectionOf(network, connection));
        creator = server.Find(handle, path, kErrNotFound).node.nameSpace;
    }));
}

ServerResult QXGetNameSpaceEntryName(ConnectionHandle connection, DirectoryHandle handle,
                                     std::string_view path, NameSpace pathSpace, NameSpace wanted,
                                     std::string& name) {
    const auto kept = [&](Network& network) -> std::optional<std::string> {
        // Only a DOS name is kept for a made entry, and without a handle there is no directory to
        // compare. The connection is checked before its handle is looked up.
        if (handle == kNoDirectoryHandle || wanted != NameSpace::kDos ||
            !network.Topic<network::Connections>().Kept(connection)) {
            return std::nullopt;
        }
        // KeepMadeName stores the directory as volume and entry number, so the handle is resolved
        // to that form. Another handle to the same directory therefore matches as well.
        const HandleTarget directory =
            network.Topic<network::DirectoryHandles>().Get(connection, handle);
        const MadeName* made = network.Topic<MadeNames>().Find();
        if (!made || !made->Names(connection, directory, pathSpace, path)) return std::nullopt;
        return made->dosName;
    };
    const auto answer = [&](const std::string& found) { name = found; };
    return ToServerResult(network::KeptOrCall(__func__, kept, answer, [&](Network& network) {
        const FileServer server(network, ConnectionOf(network, connection));
        const auto [session, node] = server.Find(handle, path, kErrNotFound, pathSpace);
        // `path` may view the string in `name`, so `name` is overwritten only once Find has used
        // the path.
        name = NameIn(session, node, wanted);
    }));
}

ServerResult QXRenameEntryInNameSpace(ConnectionHandle connection, DirectoryHandle handle,
                                      NameSpace space, std::string_view name,
                                      SearchAttributes attributes, std::string_view newName,
                                      RenameMode mode) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        server.RequireType(kServerType3x);
        const auto [session, directory] = server.Find(handle);
        // The new name is checked before the old one is looked up, so a bad new name is reported
        // even when the entry is missing.
        RequireValidName(session, space, newName);
        Require(!name.empty(), kErrInvalidFileName);

        // The old name may come just as the server gave it, without escapes.
        std::optional<Node> node = FindChild(session, directory.Id(), space, name);
        // The spelling as given has precedence. If the Macintosh name "a\/b" is not found that
        // way, "a/b" is tried.
        if (!node) node = FindChild(session, directory.Id(), space, Unescaped(space, name));
        // Adding kSearchHiddenAndSystem keeps hidden and system entries from being refused for the
        // caller's `attributes`.
        Require(node && Fits(*node, attributes | kSearchHiddenAndSystem), kErrNotFound);
        using enum network::Renaming;
        // A mode other than kAllNameSpaces changes the name in `space` alone.
        RenameEntry(session, *node, space, newName,
                    mode == RenameMode::kAllNameSpaces ? kAllNames : kThisName);
    });
}

ServerResult QXGetNSEntryLocation(ConnectionHandle connection, DirectoryHandle handle,
                                  std::string_view path, NameSpace space,
                                  NSEntryLocation& location) {
    const auto find = [&](const FileServer& server) {
        Place place = server.Find(handle, path, kErrInvalidPath);
        RequireNameSpace(place.session, space);
        return place;
    };
    const auto use = [&](const FileServer&, HandleTarget entry) {
        location = {entry.volume, space, entry.directory};
    };
    // The name space is part of the key because the check in `find` depends on it: a place found
    // for kDos does not show that the volume carries kMacintosh.
    return PlaceCall(__func__, handle,
                     {.connection = connection,
                      .asked = KeptPlaces::Asked::kLocation,
                      .space = space,
                      .path = std::string(path)},
                     find, use);
}

ServerResult QXBuildRequestPath(RequestPath& request, DirectoryHandle handle,
                                std::string_view path) {
    ServerPath parts(path);
    RequestPath built{.base = handle};
    if (handle == kNoDirectoryHandle) {
        built.start = RequestPath::Start::kVolumeName;
        // Without a handle the volume travels as the first component. Volume "SYS" and name
        // "PUBLIC" become 3, "SYS", 6, "PUBLIC": 11 bytes and a count of 2.
        parts.names.insert(parts.names.begin(), parts.volume);
    }
    std::string components;
    for (const std::string& name : parts.names) {
        // The length must fit its one byte; 256 would be written as 0.
        if (name.size() > std::numeric_limits<std::uint8_t>::max()) return kErrInvalidPath;
        components += static_cast<char>(name.size()) + name;
    }
    if (components.size() > built.components.size()) return kErrInvalidPath;
    components.copy(built.components.data(), components.size());
    // A name that is not empty takes at least two bytes, so at most 150 of them fit the 300 and
    // the count fits its byte. `request` is assigned last, and a path that is refused leaves it
    // unchanged.
    built.componentCount = static_cast<std::uint8_t>(parts.names.size());
    request = built;
    return kSuccess;
}
