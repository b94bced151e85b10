#include "network/volumes/new_files.h"

#include "network/volumes/entries.h"
#include "network/volumes/file_lock.h"
#include "network/volumes/salvage.h"
#include "network/volumes/space.h"

namespace network {
namespace {

/// A file that a limit no longer has room for stays salvageable.
void BringBack(const VolumeSession& session, EntryNumber id) {
    const std::optional<Node> file = FindNode(session, id);
    if (!file || file->Kind() != NodeKind::kDeletedFile) return;
    try {
        Transaction attempt(session.store, Access::kWrite);
        RecoverFile({session.store, session.volume, FileUser::System()}, id, file->name);
        attempt.Commit();
    } catch (const Refusal& refusal) {
        if (refusal.Code() != kErrOutOfDiskSpace) throw;
    }
}

}  // namespace

Node NewFiles::Create(ConnectionHandle connection, const VolumeSession& session,
                      const Node& directory, NameSpace space, std::string_view name,
                      std::uint32_t attributes, bool replace) {
    const std::optional<Node> old = FindChild(session, directory.Id(), space, name);
    const auto create = replace ? CreateOrReplaceFile : CreateEntry;
    Node made = create(session, directory, space, name, attributes);
    if (!made.IsDirectory()) latest[connection] = {made.Id(), old ? old->Id() : 0};
    return made;
}

void NewFiles::Abandon(ConnectionHandle connection, const VolumeSession& session,
                       const Node& file) const {
    const auto made = latest.find(connection);
    Require(made != latest.end() && made->second.id == file.Id() && file.ownerID == session.user.id,
            kErrNoDeleteRights);
    Require(!FileLock::IsOpen(session.store, file.Id()), kErrAllFilesInUse);
    BookSpace(session, file, -std::int64_t{file.units});
    DeleteNode(session, file);
    BringBack(session, made->second.replaced);
}

}  // namespace network
