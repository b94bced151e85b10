#pragma once

#include "network/volumes/node.h"

namespace network {

// The kinds of entry in an NFS mode.
inline constexpr std::uint32_t kNfsDirectory = 0x4000;
inline constexpr std::uint32_t kNfsFile = 0x8000;
inline constexpr std::uint32_t kNfsSymbolicLink = 0xA000;

/// What the NFS name space keeps about an entry beside its name.
struct NfsInfo {
    std::string userName = "root";
    std::uint32_t userId = 0;
    std::string groupName = "root";
    std::uint32_t groupId = 0;
    std::uint32_t mode = 0;
    std::uint32_t links = 1;
    /// Of a symbolic link.
    std::string target;
};

/// An entry for which none was set belongs to root, with a mode that follows its attributes.
QX_API NfsInfo NfsInfoOf(const VolumeSession& session, const Node& node);
QX_API void SetNfsInfo(const VolumeSession& session, const Node& node, const NfsInfo& info);

}  // namespace network
