/*
 * Keeps a deleted file as a row in its directory, marked with its time of deletion, its names
 * released and its units no longer booked, until it is recovered or purged. Discard and
 * RecoverFile mirror each other in space, names and mark, so a change to one usually needs its
 * counterpart in the other. Recovery checks rights, names and free entries anew, since other files
 * may have taken what this one gave up.
 */
#include "network/volumes/salvage.h"

#include <algorithm>

#include "network/volumes/entries.h"
#include "network/volumes/entry_name.h"
#include "network/volumes/file_rights.h"
#include "network/volumes/space.h"

namespace network {
namespace {

bool KeepsDeletedFiles(const Volume& volume) {
    return volume.serverType != kServerType2x && volume.serverType != kServerTypeHosted;
}

// An id of a live file or a directory is refused just as an unknown one is, so neither can be
// recovered or purged through here.
Node GetDeletedFile(const VolumeSession& session, EntryNumber id) {
    Require(KeepsDeletedFiles(session.volume), kErrNotSupported);
    std::optional<Node> file = FindNode(session, id);
    Require(file && file->Kind() == NodeKind::kDeletedFile, kErrNotFound);
    return std::move(*file);
}

// The names are compared as stored, so a spelling that is stored alike counts as the old name and
// brings back the file's names in every space it had. Any other name replaces them all.
void RestoreNames(const VolumeSession& session, Node& file, std::string_view dosName) {
    if (StoredName(NameSpace::kDos, dosName) != file.name) {
        Require(!IsNameTaken(session, file, NameSpace::kDos, dosName), kErrSalvageNameTaken);
        file.nameSpace = NameSpace::kDos;
        return SetAllNames(session, file, NameSpace::kDos, dosName);
    }
    // The DOS name may be free while a name in another space has been taken since, so each is
    // checked in its own space.
    for (const auto& [space, name] : NamesOf(session, file)) {
        Require(!IsNameTaken(session, file, space, name), kErrSalvageNameTaken);
        SetName(session, file, space, name);
    }
}

}  // namespace

void Discard(const VolumeSession& session, Node file) {
    // Comes before the choice below because a purged file and a kept one both stop counting
    // against their directories. The units are widened before the minus sign, which an unsigned
    // figure would lose.
    BookSpace(session, file, -std::int64_t{file.units});
    const bool purged = std::ranges::any_of(Lineage(session, file), [](const Node& step) {
        return step.attributes & kFileAttrImmediatePurge;
    });
    if (purged || !KeepsDeletedFiles(session.volume)) return DeleteNode(session, file);

    ReleaseNames(session, file);
    file.deletedAt = CurrentTime();
    file.deletorID = session.user.id;
    SaveNode(session, file);
}

void ShelterDeletedFiles(const VolumeSession& session, const Node& directory) {
    // No space is moved with them: Discard has already taken their units off every directory
    // above.
    session.store.Execute("UPDATE files SET parent = ? WHERE parent = ? AND kind = ?",
                          session.volume.deletedFilesDirectory, directory.Id(),
                          NodeKind::kDeletedFile);
}

std::optional<Node> NextDeletedFile(const VolumeSession& session, EntryNumber directory,
                                    EntryNumber after) {
    Require(KeepsDeletedFiles(session.volume), kErrNotSupported);
    while (std::optional<Node> file =
               NextChild(session, directory, NodeKind::kDeletedFile, after)) {
        if (IsVisible(session, *file)) return file;
        after = file->Id();
    }
    return std::nullopt;
}

void NextDeletedFiles(const VolumeSession& session, EntryNumber directory, EntryNumber after,
                      std::size_t count, const std::function<void(DeletedEntry&&)>& take) {
    Require(KeepsDeletedFiles(session.volume), kErrNotSupported);
    // Only the columns of the reply are read, each once, straight into it: a listing reads every
    // deleted file of the directory this way, and the rest of an entry waits for a call that asks.
    // A deleted file's record holds neither the name space that made it nor a limit of space:
    // their places among an entry's columns are given as nothing rather than read for each file.
    static const std::string kSql =
        "SELECT id, 0, name, attributes, created, owner, archived, archiver, modified, modifier,"
        " accessed, rights_mask, 0, size, deleted_at, deletor FROM files WHERE parent = ?"
        " AND kind = ? AND id > ? AND volume = ? ORDER BY id LIMIT ?";
    // What seeing a file depends on: the rights of its directory, its own mask and its kind.
    Node file;
    file.parent = directory;
    std::size_t taken = 0;
    // A batch may hold files that the user cannot see, so batches follow until enough are taken.
    // With a count of 10 and 7 visible in the first ten rows, a second batch gives the other 3 and
    // its remaining rows are passed over.
    while (taken < count) {
        std::size_t read = 0;
        for (Query row =
                 session.store.Select(kSql, directory, NodeKind::kDeletedFile,
                                      after == kScanStart ? 0 : after, session.volume.id, count);
             row.Next(); ++read) {
            after = row.Get<EntryNumber>(0);
            if (taken == count) continue;
            DeletedEntry entry;
            ReadEntry(row, entry);
            entry.sequence = after;
            entry.deletedAt = row.Integer(14);
            entry.deletorID = row.Get<ObjectId>(15);
            file.sequence = after;
            file.attributes = entry.attributes;
            file.inheritedRightsMask = entry.inheritedRightsMask;
            if (!IsVisible(session, file)) continue;
            take(std::move(entry));
            ++taken;
        }
        // A batch shorter than its limit was the directory's last.
        if (read < count) break;
    }
}

void RecoverFile(const VolumeSession& session, EntryNumber id, std::string_view dosName) {
    Node file = GetDeletedFile(session, id);
    RequireValidName(session, NameSpace::kDos, dosName);
    // The file comes back into the directory that holds it now, so the right to create is asked
    // there rather than of the file.
    RequireRights(session, GetNode(session, file.parent), kFileRightCreate, kErrNoCreateRights);
    RequireFreeEntry(session);
    RestoreNames(session, file, dosName);
    // Booked while the file is still marked as deleted: MakeRoom relies on that to leave its units
    // out of those to be purged. The mark is cleared only afterwards.
    BookSpace(session, file, file.units);
    file.deletedAt = 0;
    file.deletorID = 0;
    SaveNode(session, file);
}

void PurgeFile(const VolumeSession& session, EntryNumber id) {
    const Node file = GetDeletedFile(session, id);
    RequireRights(session, file, kFileRightErase, kErrNoDeleteRights);
    // Nothing is booked back here, since Discard did so when the file was deleted.
    DeleteNode(session, file);
}

}  // namespace network
