#pragma once

#include <map>

#include "client/common/file_records.h"
#include "platform/system/export.h"

namespace network {

class Network;

struct HandleTarget {
    VolumeNumber volume = 0;
    EntryNumber directory = 0;
};

/// The directory handles of this workstation's connections: `network.Topic<DirectoryHandles>()`.
class QX_API DirectoryHandles {
public:
    explicit DirectoryHandles(Network&) {}

    /// Never 0. Refuses with kErrNoMoreDirectoryHandles.
    std::uint8_t Allocate(ConnectionHandle connection, HandleTarget target);
    /// These refuse with kErrBadDirectoryHandle.
    HandleTarget Get(ConnectionHandle connection, std::uint8_t handle) const;
    void Free(ConnectionHandle connection, std::uint8_t handle);

    /// How many are allocated, on all connections.
    std::size_t Count() const { return targets.size(); }

private:
    std::map<std::pair<ConnectionHandle, std::uint8_t>, HandleTarget> targets;
};

}  // namespace network
