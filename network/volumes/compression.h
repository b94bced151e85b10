#pragma once

// A compressed file keeps an image of its data: a header of 32 bytes, then each piece deflated,
// after its length and padded to four bytes. The words of the image's first 4096 bytes sum to zero.
// The volume counts only the image's space.

#include "network/volumes/node.h"

namespace network {

// These leave it to the caller to save the node.

/// Compresses a file that, or whose directory, is flagged for it, where the volume can. One that
/// would get no smaller is marked kFileAttrCantCompress.
void CompressIfFlagged(const VolumeSession& session, Node& file);
void DropImage(const VolumeSession& session, Node& file);

/// Takes the first `length` bytes of the file's data as its image, and saves it.
QX_API void AdoptImage(const VolumeSession& session, Node& file, std::uint32_t length);

}  // namespace network
