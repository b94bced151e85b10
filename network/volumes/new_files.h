#pragma once

#include <map>

#include "network/volumes/node.h"

namespace network {

/// The file that each of this workstation's connections made last, so that a writer who cannot
/// finish it can take it back: `network.Topic<NewFiles>()`.
class QX_API NewFiles {
public:
    explicit NewFiles(Network&) {}

    /// Makes an entry as CreateEntry does, or with `replace` as CreateOrReplaceFile does.
    Node Create(ConnectionHandle connection, const VolumeSession& session, const Node& directory,
                NameSpace space, std::string_view name, std::uint32_t attributes, bool replace);
    /// Removes that file for good, and brings back the one that it replaced if that is still kept.
    /// Refuses any other file with kErrNoDeleteRights.
    void Abandon(ConnectionHandle connection, const VolumeSession& session, const Node& file) const;

private:
    struct NewFile {
        EntryNumber id = 0;
        EntryNumber replaced = 0;
    };

    std::map<ConnectionHandle, NewFile> latest;
};

}  // namespace network
