/*
 * Gives each connection its own set of one-byte directory handles, by keying a single map on
 * connection and handle together.
 */
#include "network/volumes/directory_handles.h"

#include "client/common/results.h"
#include "network/store/refusal.h"

namespace network {

std::uint8_t DirectoryHandles::Allocate(ConnectionHandle connection, HandleTarget target) {
    // Finds the lowest free handle: with 1 and 3 taken, it is 2. After 255 the byte wraps to 0,
    // which ends the search.
    for (std::uint8_t handle = 1; handle != 0; ++handle) {
        if (targets.try_emplace({connection, handle}, target).second) return handle;
    }
    Refuse(kErrNoMoreDirectoryHandles);
}

HandleTarget DirectoryHandles::Get(ConnectionHandle connection, std::uint8_t handle) const {
    const auto found = targets.find({connection, handle});
    Require(found != targets.end(), kErrBadDirectoryHandle);
    return found->second;
}

void DirectoryHandles::Free(ConnectionHandle connection, std::uint8_t handle) {
    Require(targets.erase({connection, handle}) == 1, kErrBadDirectoryHandle);
}

}  // namespace network
