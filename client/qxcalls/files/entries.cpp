#include "client/qxcalls/files/entries.h"

#include "client/qxcalls/files/internal/kept_places.h"
#include "client/qxcalls/files/internal/kept_until_written.h"
#include "client/qxcalls/files/internal/read_ahead.h"
#include "network/volumes/entries.h"
#include "network/volumes/entry_name.h"
#include "network/volumes/file_rights.h"

using namespace qxcalls;

namespace {

constexpr std::uint32_t kChangeCreation = kChangeCreationDate | kChangeCreationTime;

/// Moves the sequence to the entry that was found.
ServerResult Report(std::optional<Node> node, std::uint32_t& sequence, QXENTRY_INFO& found) {
    if (!node) return kErrNotFound;
    sequence = node->Id();
    found = std::move(*node);
    return kSuccess;
}

Place FindFitting(const FileServer& server, DirectoryHandle handle, std::string_view path,
                  SearchAttributes attributes) {
    Place place = server.Find(handle, path, kErrNotFound);
    Require(Fits(place.node, attributes) && IsVisible(place.session, place.node), kErrNotFound);
    return place;
}

NamedPlace FindRoomFor(const FileServer& server, DirectoryHandle handle, std::string_view path) {
    if (handle == kNoDirectoryHandle) return server.FindParent(handle, path);
    auto [session, directory] = server.Find(handle);
    return {std::move(session), std::move(directory), std::string(path)};
}

/// The name that a rename asks for, which may be given as a whole path.
std::string NewName(const FileServer& server, const NamedPlace& old, std::string_view newName) {
    if (ServerPath(newName).volume.empty()) return std::string(newName);
    const NamedPlace target = server.FindParent(kNoDirectoryHandle, newName);
    Require(target.session.volume.id == old.session.volume.id, kErrRenameAcrossVolumes);
    Require(target.directory.Id() == old.directory.Id(), kErrInvalidPath);
    return target.name;
}

/// A name that somebody chose in another name space is not given up for a new DOS name.
void RenameInDos(const VolumeSession& session, const Node& node, std::string_view name) {
    using enum network::Renaming;
    RenameEntry(session, node, NameSpace::kDos, name,
                node.nameSpace == NameSpace::kDos ? kAllNames : kThisName);
}

/// The attributes with as many low bits replaced as `low` has.
template <typename Low>
std::uint32_t WithLowBits(std::uint32_t attributes, Low low) {
    return attributes - static_cast<Low>(attributes) + low;
}

}  // namespace

ServerResult QXIntFileSearchInitialize(ConnectionHandle connection, DirectoryHandle handle,
                                       std::string_view path, FileSearch& search) {
    const auto find = [&](const FileServer& server) { return server.FindDirectory(handle, path); };
    const auto use = [&](const FileServer&, HandleTarget directory) {
        search = {directory.volume, directory.directory};
    };
    return PlaceCall(__func__, handle, {.connection = connection, .path = std::string(path)}, find,
                     use);
}

ServerResult QXIntFileSearchContinue(ConnectionHandle connection, FileSearch& search,
                                     SearchAttributes attributes, std::string_view pattern,
                                     QXENTRY_INFO& found) {
    using Key =
        std::tuple<ConnectionHandle, VolumeNumber, EntryNumber, SearchAttributes, std::string>;
    const auto key = [&](Network&) {
        return Key(connection, search.volume, search.directory, attributes, pattern);
    };
    ListedEntries* listed = nullptr;
    const auto read = [&](const FileServer& server, EntryNumber after, std::size_t count) {
        const auto [session, directory] =
            server.Find(search.volume, search.directory, kErrInvalidPath);
        std::vector<Listed<QXENTRY_INFO>> entries;
        for (Node& node : SearchAhead(session, directory.Id(), attributes, pattern, after, count)) {
            entries.push_back({node.Id(), std::move(node)});
        }
        // A copy asks next for the name space that made the entry that it found by its name.
        if (!network::HasWildcards(pattern) && entries.size() == 1) {
            listed = &Network::Current().Topic<ListedEntries>();
            listed->Keep({.connection = connection,
                          .directory = {search.volume, search.directory},
                          .entry = entries.front().entry});
        }
        return entries;
    };
    Listed<QXENTRY_INFO> entry;
    const ServerResult result =
        ReadListing(__func__, connection, search.sequence, entry, key, read);
    if (listed) listed->Confirm(result == kSuccess);
    if (result == kSuccess) {
        search.sequence = entry.id;
        found = std::move(entry.entry);
    }
    return result;
}

ServerResult QXIntScanDirEntryInfo(ConnectionHandle connection, DirectoryHandle handle,
                                   SearchAttributes attributes, std::uint32_t& sequence,
                                   std::string_view pattern, QXENTRY_INFO& found) {
    // A file just closed is found by its name as the close left it.
    const auto kept = [&](Network& network) -> std::optional<std::optional<Node>> {
        if (pattern.empty() || network::HasWildcards(pattern) || sequence != kScanStart ||
            !network.Topic<network::Connections>().Kept(connection)) {
            return std::nullopt;
        }
        const HandleTarget directory =
            network.Topic<network::DirectoryHandles>().Get(connection, handle);
        const auto names = [&](const FileEntry* kept) {
            return kept && kept->Names(connection, directory, pattern);
        };
        const auto shown = [&](const FileEntry& kept) {
            const bool shows = Fits(kept.entry, attributes) && kept.visible;
            return shows ? std::optional(kept.entry) : std::nullopt;
        };
        if (const ClosedEntry* closed = network.Topic<ClosedEntries>().Find(); names(closed)) {
            return shown(*closed);
        }
        // A file just read is found by its name as the opening found it.
        if (const FileEntry* opened = network.Topic<OpenedEntries>().Find(); names(opened)) {
            return shown(*opened);
        }
        return std::nullopt;
    };
    const auto answer = [&](const std::optional<Node>& node) {
        return Report(node, sequence, found);
    };
    return ToServerResult(network::KeptOrCall(__func__, kept, answer, [&](Network& network) {
        const FileServer server(network, ConnectionOf(network, connection));
        const auto [session, directory] = server.Find(handle);
        if (!pattern.empty()) {
            return Report(Search(session, directory.Id(), attributes, pattern, sequence), sequence,
                          found);
        }
        const bool shows = sequence == kScanStart && IsVisible(session, directory);
        return shows ? Report(directory, sequence, found) : kErrNotFound;
    }));
}

ServerResult QXModifyEntryInfo(ConnectionHandle connection, DirectoryHandle handle,
                               SearchAttributes attributes, EntryNumber sequence,
                               std::uint32_t mask, const QXENTRY_INFO& values) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, directory] = server.Find(handle);
        const Node node = GetNode(session, sequence, kErrBadDirectoryHandle);
        Require(node.Id() == directory.Id() || node.parent == directory.Id(),
                kErrBadDirectoryHandle);
        Require(Fits(node, attributes), kErrNotFound);
        ModifyEntry(session, node, mask, values);
    });
}

ServerResult QXCreateDirectory(ConnectionHandle connection, DirectoryHandle handle,
                               std::string_view path, std::uint8_t rightsMask) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, parent, name] = FindRoomFor(server, handle, path);
        Node directory = CreateEntry(session, parent, NameSpace::kDos, name, kFileAttrDirectory);
        directory.inheritedRightsMask &= kFileRightSupervisor | rightsMask;
        SaveNode(session, directory);
    });
}

ServerResult QXDeleteDirectory(ConnectionHandle connection, DirectoryHandle handle,
                               std::string_view path) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const NamedPlace place = server.FindParent(handle, path);
        DeleteDirectory(place.session, place.Get(kErrInvalidPath));
    });
}

ServerResult QXRenameDirectory(ConnectionHandle connection, DirectoryHandle handle,
                               std::string_view path, std::string_view newName) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const NamedPlace place = server.FindParent(handle, path);
        const Node directory = place.Get(kErrInvalidPath);
        Require(directory.IsDirectory(), kErrInvalidPath);
        RenameInDos(place.session, directory, NewName(server, place, newName));
    });
}

ServerResult QXCreateFile(ConnectionHandle connection, DirectoryHandle handle,
                          std::string_view path) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, directory, name] = FindRoomFor(server, handle, path);
        CreateEntry(session, directory, NameSpace::kDos, name, 0);
    });
}

ServerResult QXIntEraseFiles(ConnectionHandle connection, DirectoryHandle handle,
                             std::string_view path, SearchAttributes attributes) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, directory, pattern] = server.FindParent(handle, path);
        Require(!pattern.empty(), kErrInvalidFileName);
        const SearchAttributes files = attributes & kSearchAllFiles;
        std::optional<Node> file = Search(session, directory.Id(), files, pattern);
        Require(file.has_value(), kErrNotFound);
        for (; file; file = Search(session, directory.Id(), files, pattern, file->Id())) {
            EraseFile(session, *file);
        }
    });
}

ServerResult QXRenameFile(ConnectionHandle connection, DirectoryHandle handle,
                          std::string_view path, SearchAttributes attributes,
                          std::string_view newName) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const NamedPlace place = server.FindParent(handle, path);
        const Node file = place.Get(kErrNotFound);
        Require(Fits(file, attributes & kSearchAllFiles), kErrNotFound);
        RenameInDos(place.session, file, NewName(server, place, newName));
    });
}

ServerResult QXMoveEntry(ConnectionHandle connection, DirectoryHandle handle, std::string_view path,
                         std::string_view newDirectory) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const NamedPlace place = server.FindParent(handle, path);
        const Node entry = place.Get(kErrNotFound);
        const bool fromHandle = ServerPath(newDirectory).volume.empty();
        const auto [session, directory] =
            server.FindDirectory(fromHandle ? handle : kNoDirectoryHandle, newDirectory);
        Require(session.volume.id == place.session.volume.id, kErrRenameAcrossVolumes);
        MoveEntry(place.session, entry, directory);
    });
}

ServerResult QXSetFileAttributes(ConnectionHandle connection, DirectoryHandle handle,
                                 std::string_view path, SearchAttributes attributes,
                                 std::uint8_t newAttributes) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, node] = FindFitting(server, handle, path, attributes);
        ModifyEntry(session, node, kChangeAttributes,
                    {.attributes = WithLowBits(node.attributes, newAttributes)});
    });
}

ServerResult QXIntScanDirectoryInformation(ConnectionHandle connection, DirectoryHandle handle,
                                           std::string_view path,
                                           DirectoryInformation& information) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, directory] = server.FindDirectory(handle, path);
        Require(IsVisible(session, directory), kErrInvalidPath);
        information = {directory.Id(), directory.name, directory.created, directory.ownerID,
                       static_cast<std::uint8_t>(directory.inheritedRightsMask)};
    });
}

ServerResult QXSetDirInformation(ConnectionHandle connection, DirectoryHandle handle,
                                 std::string_view path, const DirectoryInformation& information) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, directory] = server.FindDirectory(handle, path);
        ModifyEntry(session, directory, kChangeCreation | kChangeOwner | kChangeInheritedRights,
                    {.created = information.created,
                     .ownerID = information.ownerID,
                     .inheritedRightsMask = information.maximumRights});
    });
}

ServerResult QXSetDirMaxRightsMask(ConnectionHandle connection, DirectoryHandle handle,
                                   std::string_view path, std::uint8_t revoke, std::uint8_t grant) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, directory] = server.FindDirectory(handle, path);
        const auto mask =
            static_cast<FileRights>((directory.inheritedRightsMask & ~revoke) | grant);
        ModifyEntry(session, directory, kChangeInheritedRights, {.inheritedRightsMask = mask});
    });
}

ServerResult QXScanFileInformationOld(ConnectionHandle connection, DirectoryHandle handle,
                                      std::string_view path, SearchAttributes attributes,
                                      FileInformation& information) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const Node file = FindFitting(server, handle, path, attributes & kSearchAllFiles).node;
        information = {.sequence = file.Id(),
                       .name = file.name,
                       .attributes = static_cast<std::uint16_t>(file.attributes),
                       .size = file.size,
                       .creationDate = file.created.date,
                       .lastAccessDate = file.lastAccessDate,
                       .modified = file.modified,
                       .ownerID = file.ownerID,
                       .archived = file.archived};
    });
}

ServerResult QXSetFileInformation(ConnectionHandle connection, DirectoryHandle handle,
                                  std::string_view path, SearchAttributes attributes,
                                  const FileInformation& information) {
    constexpr std::uint32_t kMask = kChangeAttributes | kChangeCreationDate | kChangeOwner |
                                    kChangeArchivedDate | kChangeArchivedTime | kChangeModifyDate |
                                    kChangeModifyTime | kChangeLastAccessDate;
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, file] =
            FindFitting(server, handle, path, attributes & kSearchAllFiles);
        ModifyEntry(session, file, kMask,
                    {.attributes = WithLowBits(file.attributes, information.attributes),
                     .created = {.date = information.creationDate},
                     .ownerID = information.ownerID,
                     .archived = information.archived,
                     .modified = information.modified,
                     .lastAccessDate = information.lastAccessDate});
    });
}
