#pragma once

// For what a server puts on its volumes by itself. Paths are DOS paths from the volume's root.

#include "network/volumes/node.h"

namespace network {

/// A session with every right. What it makes belongs to `owner`.
QX_API VolumeSession SystemSession(Network& network, const Server& server, std::string_view volume,
                                   ObjectId owner = kSupervisorId);

/// Makes whichever directories of the path are missing, and gives the last.
QX_API Node MakeDirectories(const VolumeSession& session, std::string_view path);
/// Makes or replaces a file, and its directories. Only the last name is one of `space`.
QX_API Node PutFile(const VolumeSession& session, std::string_view path, std::string_view contents,
                    std::uint32_t attributes = 0, NameSpace space = NameSpace::kDos);

}  // namespace network
