#pragma once

#include <span>

#include "network/volumes/node.h"

namespace network {

/// "SERVER/VOLUME:DIR\NAME", "\\SERVER\VOLUME\DIR\NAME" or any tail of them, in parts.
struct QX_API ServerPath {
    /// In a Macintosh path, a separator after a "\" is part of a name.
    explicit ServerPath(std::string_view text, NameSpace space = NameSpace::kDos);

    /// The names, with a "\" between them.
    std::string Joined() const;
    /// Removes and gives the last name; an empty one if the text ended in a separator.
    std::string TakeName();

    std::string server;
    std::string volume;
    std::vector<std::string> names;
    bool endsInSeparator = false;
};

/// The entry that the names lead to from `start`. Refuses with kErrInvalidPath when a directory on
/// the way is missing, and with `missing` when only the last entry is.
QX_API Node Follow(const VolumeSession& session, Node start, std::span<const std::string> names,
                   NameSpace space = NameSpace::kDos, int missing = kErrInvalidPath);
/// The same for a DOS path from the volume's root.
QX_API Node Follow(const VolumeSession& session, std::string_view path);

}  // namespace network
