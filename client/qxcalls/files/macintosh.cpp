/*
 * Answers calls about Macintosh entries by handing a lambda to FileCall or OpenCall, which
 * supplies the FileServer and yields the ServerResult. Entries are reached by volume and entry
 * number through FindMacEntry, or by handle and path through server.Find. Outputs are assigned
 * after the lookups and checks, so a requirement that fails there leaves them as the caller passed
 * them.
 */
#include "client/qxcalls/files/macintosh.h"

#include "client/qxcalls/files/internal/server_file.h"
#include "network/volumes/entries.h"
#include "network/volumes/file_rights.h"

using namespace qxcalls;

namespace {

// The lookup runs first because the check needs the session it returns. An entry number on a
// volume without the Macintosh name space is refused, even if the number is in use there.
Place FindMacEntry(const FileServer& server, VolumeNumber volume, EntryNumber entry) {
    Place place = server.Find(volume, entry);
    RequireNameSpace(place.session, NameSpace::kMacintosh);
    return place;
}

}  // namespace

ServerResult QXCheckMacNameSpaceOld(ConnectionHandle connection, VolumeNumber volume) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        RequireNameSpace(server.Session(volume), NameSpace::kMacintosh);
    });
}

ServerResult QXGetPathNameSpaceOld(ConnectionHandle connection, DirectoryHandle handle,
                                   std::string_view path, NameSpace& space) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const NameSpace creator = server.Find(handle, path, kErrNotFound).node.nameSpace;
        // An entry created in some third name space is reported as kDos too; QXGetEntryNameSpace
        // gives the creator unchanged.
        space = creator == NameSpace::kMacintosh ? creator : NameSpace::kDos;
    });
}

ServerResult QXGetMacEntryID(ConnectionHandle connection, DirectoryHandle handle,
                             std::string_view path, EntryNumber& entryID) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, node] = server.Find(handle, path, kErrNotFound);
        RequireNameSpace(session, NameSpace::kMacintosh);
        entryID = node.Id();
    });
}

ServerResult QXGetMacEntryInfo(ConnectionHandle connection, VolumeNumber volume,
                               EntryNumber entryID, MacEntryInfo& information) {
    return FileCall(__func__, connection, Access::kRead, [&](const FileServer& server) {
        const auto [session, node] = FindMacEntry(server, volume, entryID);
        // An entry that is not visible to this session answers kErrNotFound, before any of its
        // fields reach `information`.
        Require(IsVisible(session, node), kErrNotFound);
        information = {.entryID = node.Id(),
                       .parentID = node.parent,
                       .dataForkLength = node.size,
                       .resourceForkLength = node.resourceSize,
                       .finderInfo = node.finderInfo,
                       .macName = NameIn(session, node, NameSpace::kMacintosh),
                       .dosName = node.name};
    });
}

ServerResult QXCreateMacFile(ConnectionHandle connection, VolumeNumber volume,
                             EntryNumber directoryID, bool replace, const FinderInfo& finderInfo,
                             std::string_view name, EntryNumber& entryID) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, directory] = FindMacEntry(server, volume, directoryID);
        Node file = server.NewFiles().Create(connection, session, directory, NameSpace::kMacintosh,
                                             name, 0, replace);
        // `file` is a local Node, so the Finder information set on it reaches the volume only
        // through SaveNode.
        file.finderInfo = finderInfo;
        SaveNode(session, file);
        entryID = file.Id();
    });
}

ServerResult QXDeleteMacEntry(ConnectionHandle connection, VolumeNumber volume,
                              EntryNumber entryID) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, node] = FindMacEntry(server, volume, entryID);
        // Files and directories are both addressed by entry number, so the node itself decides
        // which removal runs.
        node.IsDirectory() ? DeleteDirectory(session, node) : EraseFile(session, node);
    });
}

ServerResult QXOpenMacFileFork(ConnectionHandle connection, VolumeNumber volume,
                               EntryNumber entryID, Fork fork, std::uint16_t access,
                               std::unique_ptr<File>& file) {
    // The default record means kOpen with no attributes, so nothing is made here. The caller's
    // `access` goes straight to OpenExisting and not through the record.
    return OpenCall(__func__, connection, OpenRecord{}, file, [&](const FileServer& server) {
        return OpenExisting(server, FindMacEntry(server, volume, entryID), fork, access);
    });
}
