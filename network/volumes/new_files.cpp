/*
 * Makes files so that one whose writing breaks off can be undone. A file made open, or passed to
 * BeginMaking, gets a row in unfinished_files that stays until Finish removes it. TakeBack undoes
 * such a file on request, and TakeBackAbandoned does so for those that no program holds open any
 * more. Undoing deletes the new file and then tries to recover the one it replaced. Abandon works
 * without the table, from the record of each connection's latest file.
 */
#include "network/volumes/new_files.h"

#include "network/network.h"
#include "network/volumes/entries.h"
#include "network/volumes/file_lock.h"
#include "network/volumes/salvage.h"
#include "network/volumes/space.h"

namespace network {
namespace {

// Deleting the new file takes its row along. Purging the replaced one just empties the column, so
// the new file still counts as unfinished.
const Tables kTables(R"(
    CREATE TABLE unfinished_files (
        file INTEGER PRIMARY KEY REFERENCES files ON DELETE CASCADE,
        replaced INTEGER REFERENCES files ON DELETE SET NULL
    );
)",
                     6);

/// A file that a limit no longer has room for stays salvageable.
void BringBack(const VolumeSession& session, EntryNumber id) {
    const std::optional<Node> file = FindNode(session, id);
    if (!file || file->Kind() != NodeKind::kDeletedFile) return;
    try {
        // A transaction of its own, so that a refused recovery is undone without undoing the
        // deletion before it.
        Transaction attempt(session.store, Access::kWrite);
        RecoverFile({session.store, session.volume, FileUser::System()}, id, file->name);
        attempt.Commit();
    } catch (const Refusal& refusal) {
        if (refusal.Code() != kErrOutOfDiskSpace && refusal.Code() != kErrSalvageNameTaken) throw;
    }
}

void TakeBackFile(const VolumeSession& session, const Node& file, EntryNumber replaced) {
    // One erased since counts for no space, and its name has been given up for good.
    if (file.Kind() == NodeKind::kDeletedFile) return DeleteNode(session, file);
    // Space and name have to be free before the replaced file comes back, as it may need both. The
    // count is widened before the minus sign, so that an unsigned one cannot wrap.
    BookSpace(session, file, -std::int64_t{file.units});
    DeleteNode(session, file);
    BringBack(session, replaced);
}

/// The file that it replaced, if it is unfinished.
std::optional<EntryNumber> Unfinished(const VolumeSession& session, const Node& file) {
    // Three results: nothing when the file has no row, 0 when it replaced nothing or the replaced
    // file is gone, else that file's number. Entry numbers start at 1, so 0 is free for this.
    Query row =
        session.store.Select("SELECT replaced FROM unfinished_files WHERE file = ?", file.Id());
    if (!row.Next()) return std::nullopt;
    return row.IsNull(0) ? 0 : row.Get<EntryNumber>(0);
}

struct Abandoned {
    EntryNumber file;
    ServerId server;
    VolumeNumber volume;
};

std::vector<Abandoned> FindAbandoned(Store& store) {
    std::vector<Abandoned> abandoned;
    for (Query row =
             store.Select("SELECT u.file, v.server, v.number FROM unfinished_files u"
                          " JOIN files f ON f.id = u.file JOIN volumes v ON v.id = f.volume");
         row.Next();) {
        const auto file = row.Get<EntryNumber>(0);
        // A file still open is being written by a living program and must be left alone.
        if (!FileLock::IsOpen(store, file)) {
            abandoned.push_back({file, row.Get<ServerId>(1), row.Get<VolumeNumber>(2)});
        }
    }
    return abandoned;
}

}  // namespace

Node NewFiles::Create(ConnectionHandle connection, const VolumeSession& session,
                      const Node& directory, NameSpace space, std::string_view name,
                      std::uint32_t attributes, bool replace, bool opened) {
    return Create(connection, session, directory, space, name,
                  FindChild(session, directory.Id(), space, name), attributes, replace, opened);
}

Node NewFiles::Create(ConnectionHandle connection, const VolumeSession& session,
                      const Node& directory, NameSpace space, std::string_view name,
                      const std::optional<Node>& old, std::uint32_t attributes, bool replace,
                      bool opened) {
    // With a name that is taken and no wish to replace, CreateEntry is called for its refusal.
    Node made = !old      ? CreateFreeEntry(session, directory, space, name, attributes)
                : replace ? CreateOrReplaceFile(session, directory, space, name, old, attributes)
                          : CreateEntry(session, directory, space, name, attributes);
    if (made.IsDirectory()) return made;
    const EntryNumber replaced = old && old->Id() != made.Id() ? old->Id() : 0;
    // Overwrites the connection's previous record, so Abandon can reach only the file made last.
    latest[connection] = {made.Id(), replaced};
    if (!opened) return made;
    // The replaced file may be gone for good by now, and its number would then break the foreign
    // key.
    const std::optional<EntryNumber> kept =
        replaced && FindNode(session, replaced) ? std::optional(replaced) : std::nullopt;
    session.store.Execute("INSERT INTO unfinished_files VALUES (?, ?)", made.Id(), kept);
    return made;
}

void NewFiles::Abandon(ConnectionHandle connection, const VolumeSession& session,
                       const Node& file) const {
    const auto made = latest.find(connection);
    // The record outlives the file, but entry numbers are not given twice, so a stale one cannot
    // match a later file.
    Require(made != latest.end() && made->second.id == file.Id() && file.ownerID == session.user.id,
            kErrNoDeleteRights);
    Require(!FileLock::IsOpen(session.store, file.Id()), kErrAllFilesInUse);
    TakeBackFile(session, file, made->second.replaced);
}

void NewFiles::BeginMaking(const VolumeSession& session, const Node& file) {
    session.store.Execute("INSERT INTO unfinished_files VALUES (?, NULL)", file.Id());
}

// From here on the file stays, even if its program ends without closing it.
void NewFiles::Finish(const VolumeSession& session, const Node& file) {
    session.store.Execute("DELETE FROM unfinished_files WHERE file = ?", file.Id());
}

// A file without a row is left untouched, and the result is false.
bool NewFiles::TakeBack(const VolumeSession& session, const Node& file) {
    const std::optional<EntryNumber> replaced = Unfinished(session, file);
    if (replaced) TakeBackFile(session, file, *replaced);
    return replaced.has_value();
}

void NewFiles::TakeBackAbandoned(Network& network) {
    Store& store = network.GetStore();
    if (store.IsReadOnly()) return;
    try {
        {
            // A read transaction is enough for the usual case of nothing to do, and spares other
            // programs the wait for a write lock.
            Transaction look(store, Access::kRead);
            if (FindAbandoned(store).empty()) return;
        }
        Transaction transaction(store, Access::kWrite);
        // Found again under the lock: another program may have taken them back meanwhile.
        for (const Abandoned& abandoned : FindAbandoned(store)) {
            const std::optional<Volume> volume =
                Volumes(network, Servers(network).Get(abandoned.server)).Find(abandoned.volume);
            if (!volume) continue;
            const VolumeSession session{store, *volume, FileUser::System()};
            const std::optional<Node> file = FindNode(session, abandoned.file);
            if (!file) continue;
            // The row is read before TakeBackFile runs, as deleting the file removes it.
            TakeBackFile(session, *file, Unfinished(session, *file).value_or(0));
        }
        // All files are taken back in one commit: a refusal that gets this far undoes the whole
        // pass, and the rows remain for the next try.
        transaction.Commit();
    } catch (const Refusal&) {
        // The disk is full or the file is locked: the next program to open it tries again.
    }
}

}  // namespace network
