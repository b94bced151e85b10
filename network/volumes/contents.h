#pragma once

// What a file holds. Rights are asked for when a file is opened, not here. Each function that
// changes the node saves it, and takes it in the directory and of the kind that its row holds.

#include "network/volumes/node.h"
#include "network/volumes/pieces.h"

namespace network {

QX_API std::uint32_t LengthOf(const Node& file, FileStream stream);
/// Answers how many bytes there were to read.
QX_API std::size_t ReadContents(const VolumeSession& session, const Node& file, FileStream stream,
                                std::uint64_t offset, std::span<char> buffer);
/// Whether a change saves the file's entry at once, or books its space and leaves the save to the
/// caller, who saves it later in the same transaction, as FinishWriting does.
enum class EntrySave : std::uint8_t { kNow, kLater };

/// These change a fork. A file whose data changes is no longer compressed or migrated.
QX_API void WriteContents(const VolumeSession& session, Node& file, FileStream fork,
                          std::uint64_t offset, std::string_view data,
                          EntrySave save = EntrySave::kNow);
QX_API void SetLength(const VolumeSession& session, Node& file, FileStream fork,
                      std::uint64_t length);
/// Records who changed the file and when, compresses it if its flags ask for that, and settles
/// where its bytes lie: once it has returned, they are on the disk.
QX_API void FinishWriting(const VolumeSession& session, Node& file, PackedDateTime stamp);

/// Books the space that the file's lengths and attributes now call for, and saves it.
void SaveWithSpace(const VolumeSession& session, Node& file,
                   NodePlace place = NodePlace::kMayChange);
/// Books that space, and leaves the save to the caller.
void BookUnits(const VolumeSession& session, Node& file);

}  // namespace network
