#pragma once

#include <map>

#include "network/volumes/node.h"

namespace network {

/// The files that writers are making. A new file is unfinished until its maker closes it having
/// written it whole; one whose maker failed to, or died first, is taken back: removed for good,
/// and the file that it replaced brought back if that is still kept. So a file is either wholly
/// there under its name, or it is the one it was before. `network.Topic<NewFiles>()` remembers the
/// file that each of this workstation's connections made last.
class QX_API NewFiles {
public:
    explicit NewFiles(Network&) {}

    /// Makes an entry as CreateEntry does, or with `replace` as CreateOrReplaceFile does. A file
    /// that its maker has `opened` to write is unfinished from then on; the caller takes its lock
    /// within the same transaction.
    Node Create(ConnectionHandle connection, const VolumeSession& session, const Node& directory,
                NameSpace space, std::string_view name, std::uint32_t attributes, bool replace,
                bool opened = false);
    /// The same, where the caller has just found `old`, what the name holds in `space`.
    Node Create(ConnectionHandle connection, const VolumeSession& session, const Node& directory,
                NameSpace space, std::string_view name, const std::optional<Node>& old,
                std::uint32_t attributes, bool replace, bool opened);
    /// Removes that file for good, and brings back the one that it replaced if that is still kept.
    /// Refuses any other file with kErrNoDeleteRights.
    void Abandon(ConnectionHandle connection, const VolumeSession& session, const Node& file) const;

    /// A file that the server makes and writes whole itself, within one transaction, is unfinished
    /// until it is finished there, so that its bytes are written as a writer's are: those of a
    /// large one straight into its body. Nobody else ever finds it so.
    static void BeginMaking(const VolumeSession& session, const Node& file);
    /// The file's maker has written it whole and closes it.
    static void Finish(const VolumeSession& session, const Node& file);
    /// Its maker could not write it whole, and closes it: takes it back if it is unfinished, and
    /// answers whether it did.
    static bool TakeBack(const VolumeSession& session, const Node& file);
    /// Takes back the unfinished files that nobody has open, as their makers have died. Leaves them
    /// for later where the network cannot be written.
    static void TakeBackAbandoned(Network& network);

private:
    struct NewFile {
        EntryNumber id = 0;
        EntryNumber replaced = 0;
    };

    std::map<ConnectionHandle, NewFile> latest;
};

}  // namespace network
