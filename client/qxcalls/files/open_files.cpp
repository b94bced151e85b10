/*
 * Opens, makes and takes back files, and copies between open ones. Both calls that open by name go
 * through OpenByName, which also notes the DOS name of what it made in MadeNames, where
 * QXGetNameSpaceEntryName can find it without a further lookup. Calls that take a File work only
 * on a ServerFile. FileBatch passes its waiting on to DeferredWaits.
 */
#include "client/qxcalls/files/open_files.h"

#include "client/qxcalls/files/internal/kept_until_written.h"
#include "client/qxcalls/files/internal/server_file.h"
#include "network/network.h"

using namespace qxcalls;

namespace {

/// What a path of that one name in `space` would find, as the making leaves it, is kept: `made`,
/// what the name now holds.
void KeepMadeName(const FileServer& server, const NamedPlace& place, NameSpace space,
                  std::string_view name, const Node& made) {
    // Later questions arrive as paths, so the name is read as one here. It is kept only if that
    // reading gives the very name used, with no volume, further step or closing separator. A bare
    // separator inside a name would split it in two.
    const ServerPath path(name, space);
    if (!path.volume.empty() || path.names.size() != 1 || path.names.front() != place.name ||
        path.endsInSeparator) {
        return;
    }
    // The caller's own spelling is stored, not place.name, because MadeName is later compared with
    // the path as it is asked for.
    network::Network::Current().Topic<MadeNames>().Keep(
        {.connection = server.Handle(),
         .directory = {place.session.volume.number, place.directory.Id()},
         .space = space,
         .name = std::string(name),
         .dosName = made.name});
}

ServerResult OpenByName(std::string_view call, ConnectionHandle connection, DirectoryHandle handle,
                        NameSpace space, Fork fork, std::string_view name, const OpenRecord& record,
                        std::unique_ptr<File>& file) {
    const bool makes = record.action != OpenAction::kOpen;
    const ServerResult result =
        OpenCall(call, connection, record, file, [&](const FileServer& server) {
            const auto [session, directory] = server.Find(handle);
            // A name may come just as the server gave it, without escapes.
            std::optional<Node> existing = FindChild(session, directory.Id(), space, name);
            // This is also the name that a new entry gets: the given spelling if it was found,
            // else the unescaped one. A missing Macintosh "a\/b" is thus made as "a/b".
            const NamedPlace place{session, directory,
                                   existing ? std::string(name) : Unescaped(space, name)};
            // A second search is useful only when unescaping changed the name.
            if (!existing && place.name != name) {
                existing = FindChild(session, directory.Id(), space, place.name);
            }
            // OpenOrCreate fills this with the entry behind the name. The node is needed besides
            // the File, since making a directory opens no file.
            Node named;
            std::unique_ptr<File> opened =
                OpenOrCreate(server, place, existing, space, fork, record, &named);
            if (makes) KeepMadeName(server, place, space, name, named);
            return opened;
        });
    // Whether the making succeeded is known only after OpenCall returns, so the note kept inside
    // the lambda is settled here. A plain open neither keeps nor confirms one.
    if (makes) network::Network::Current().Topic<MadeNames>().Confirm(result == kSuccess);
    return result;
}

}  // namespace

ServerResult QXOpenCreateFileInNameSpace(ConnectionHandle connection, DirectoryHandle handle,
                                         NameSpace space, std::string_view name,
                                         const OpenRecord& record, std::unique_ptr<File>& file) {
    return OpenByName(__func__, connection, handle, space, Fork::kData, name, record, file);
}

ServerResult QXOpenDataStream(ConnectionHandle connection, DirectoryHandle handle, NameSpace space,
                              Fork stream, std::string_view name, const OpenRecord& record,
                              std::unique_ptr<File>& file) {
    return OpenByName(__func__, connection, handle, space, stream, name, record, file);
}

ServerResult QXAbandonFile(ConnectionHandle connection, DirectoryHandle handle,
                           std::string_view path) {
    return FileCall(__func__, connection, Access::kWrite, [&](const FileServer& server) {
        const auto [session, file] = server.Find(handle, path, kErrNotFound);
        // Nothing is checked here about who made the file; Abandon gets the connection and
        // decides.
        server.NewFiles().Abandon(connection, session, file);
    });
}

ServerResult QXFileServerFileCopy(File& source, File& destination, std::uint32_t sourceOffset,
                                  std::uint32_t destinationOffset, std::uint32_t count,
                                  std::uint32_t& copied) {
    // File is a general interface, so one that is not a ServerFile gives null here and
    // kErrInvalidFileHandle below, with `copied` untouched.
    auto* from = dynamic_cast<ServerFile*>(&source);
    auto* to = dynamic_cast<ServerFile*>(&destination);
    if (!from || !to) return kErrInvalidFileHandle;
    return to->CopyFrom(*from, sourceOffset, destinationOffset, count, copied);
}

ServerResult QXSetCompressedLength(File& file, std::uint32_t length) {
    auto* onServer = dynamic_cast<ServerFile*>(&file);
    return onServer ? onServer->AdoptImage(length) : kErrInvalidFileHandle;
}

FileBatch::FileBatch() : waits(std::make_unique<network::DeferredWaits>()) {}

// Defined here because deleting through the unique_ptr needs the complete DeferredWaits, which the
// header only declares. A destructor has no result, so durability is learned from Finish alone.
FileBatch::~FileBatch() = default;

ServerResult FileBatch::Finish() {
    return ToServerResult(waits->Finish());
}
