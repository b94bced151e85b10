#pragma once

// Deleted files. They stay in their directory, with their contents, until they are purged.

#include <functional>

#include "network/volumes/node.h"

namespace network {

/// Takes a file out of use. It stays salvageable where the server and its flags allow.
void Discard(const VolumeSession& session, Node file);
/// Hands the deleted files of a directory that is about to go to kDeletedFilesDirectory.
void ShelterDeletedFiles(const VolumeSession& session, const Node& directory);

// These refuse with kErrNotSupported on a server that keeps no deleted files.

/// The directory's next one after `after` that the user can see.
QX_API std::optional<Node> NextDeletedFile(const VolumeSession& session, EntryNumber directory,
                                           EntryNumber after);

/// What a listing of deleted files tells of each: its entry, and when and by whom it was deleted.
struct DeletedEntry : QXENTRY_INFO {
    std::time_t deletedAt = 0;
    ObjectId deletorID = 0;
};

/// Hands `take` up to `count` of them, as as many calls of NextDeletedFile would give them in turn.
QX_API void NextDeletedFiles(const VolumeSession& session, EntryNumber directory, EntryNumber after,
                             std::size_t count, const std::function<void(DeletedEntry&&)>& take);
QX_API void RecoverFile(const VolumeSession& session, EntryNumber id, std::string_view dosName);
QX_API void PurgeFile(const VolumeSession& session, EntryNumber id);

}  // namespace network
