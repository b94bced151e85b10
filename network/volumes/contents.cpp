/*
 * Reads and changes the bytes of a file's streams while keeping the node's lengths and booked
 * space in step. Both WriteContents and SetLength go through Resize, which updates the node and
 * books its space before the bytes are touched. FinishWriting closes a run of writes: it may
 * compress, settles the three streams and saves the node.
 */
#include "network/volumes/contents.h"

#include <algorithm>
#include <limits>

#include "network/volumes/compression.h"
#include "network/volumes/space.h"

namespace network {
namespace {

// The node holds lengths in 32 bits, so 4,294,967,295 bytes is the most a fork can have.
constexpr std::uint64_t kMaxFileBytes = std::numeric_limits<std::uint32_t>::max();

/// Makes the fork ready for a change that leaves it `length` bytes long.
void Resize(const VolumeSession& session, Node& file, FileStream fork, std::uint64_t length,
            EntrySave save = EntrySave::kNow) {
    Require(length <= kMaxFileBytes, kErrOutOfDiskSpace);
    if (fork == FileStream::kData) {
        // An image of the old data would be stale, and so would the verdict that it can't be
        // compressed. This comes before the booking, which has to see the node without its image.
        // A change to the resource fork leaves all this alone.
        DropImage(session, file);
        file.attributes &= ~(kFileAttrCantCompress | kFileAttrMigrated);
    }
    (fork == FileStream::kData ? file.size : file.resourceSize) =
        static_cast<std::uint32_t>(length);
    if (save == EntrySave::kNow) return SaveWithSpace(session, file, NodePlace::kAsStored);
    BookUnits(session, file);
}

}  // namespace

std::uint32_t LengthOf(const Node& file, FileStream stream) {
    if (stream == FileStream::kData) return file.size;
    return stream == FileStream::kResource ? file.resourceSize : file.imageSize;
}

std::size_t ReadContents(const VolumeSession& session, const Node& file, FileStream stream,
                         std::uint64_t offset, std::span<char> buffer) {
    const std::uint64_t length = LengthOf(file, stream);
    // Also keeps the subtraction below from wrapping. With length 100 and offset 90, a buffer of
    // 20 gets 10 bytes.
    if (offset >= length) return 0;
    const std::size_t count = std::min<std::uint64_t>(buffer.size(), length - offset);
    Pieces(session.store, file.Id(), stream).Read(offset, buffer.first(count));
    return count;
}

void WriteContents(const VolumeSession& session, Node& file, FileStream fork, std::uint64_t offset,
                   std::string_view data, EntrySave save) {
    if (data.empty()) return;
    // Without this, an offset near 2^64 could wrap when the data's size is added and pass the
    // limit in Resize as a small length.
    Require(offset <= kMaxFileBytes, kErrOutOfDiskSpace);
    // Taken before Resize overwrites it, because Write needs the old length. From 100 bytes,
    // writing 20 at 90 makes 110, and writing 20 at 10 leaves 100.
    const std::uint64_t length = LengthOf(file, fork);
    Resize(session, file, fork, std::max<std::uint64_t>(length, offset + data.size()), save);
    Pieces(session.store, file.Id(), fork).Write(offset, data, length);
}

void SetLength(const VolumeSession& session, Node& file, FileStream fork, std::uint64_t length) {
    Resize(session, file, fork, length);
    Pieces(session.store, file.Id(), fork).CutAt(length);
}

void FinishWriting(const VolumeSession& session, Node& file, PackedDateTime stamp) {
    file.modified = stamp;
    file.modifierID = session.user.id;
    file.lastAccessDate = PackedNow().date;
    file.attributes |= kFileAttrNeedsArchiving;
    // Must precede the settling, as it can write the image stream and set the imageSize that
    // LengthOf gives for it.
    CompressIfFlagged(session, file);
    for (const FileStream stream : {FileStream::kData, FileStream::kResource, FileStream::kImage}) {
        Pieces(session.store, file.Id(), stream).Settle(LengthOf(file, stream));
    }
    SaveWithSpace(session, file, NodePlace::kAsStored);
}

void BookUnits(const VolumeSession& session, Node& file) {
    const std::uint32_t needed = UnitsNeeded(session.volume, file);
    // Books only the difference, which is negative when the file shrinks: 3 needed with 5 held
    // books -2. Calling again without a change books 0.
    BookSpace(session, file, std::int64_t{needed} - file.units);
    file.units = needed;
}

void SaveWithSpace(const VolumeSession& session, Node& file, NodePlace place) {
    BookUnits(session, file);
    SaveNode(session, file, place);
}

}  // namespace network
