#include "network/volumes/provisioning.h"

#include "network/network.h"
#include "network/volumes/contents.h"
#include "network/volumes/entries.h"
#include "network/volumes/new_files.h"
#include "network/volumes/server_path.h"

namespace network {

VolumeSession SystemSession(Network& network, const Server& server, std::string_view volume,
                            ObjectId owner) {
    return {network.GetStore(), Volumes(network, server).Get(volume), FileUser::System(owner)};
}

Node MakeDirectories(const VolumeSession& session, std::string_view path) {
    Node directory = GetNode(session, session.volume.root);
    for (const std::string& name : ServerPath(path).names) {
        const std::optional<Node> child = FindChild(session, directory.Id(), NameSpace::kDos, name);
        directory =
            child ? *child
                  : CreateEntry(session, directory, NameSpace::kDos, name, kFileAttrDirectory);
        Require(directory.IsDirectory(), kErrInvalidPath);
    }
    return directory;
}

Node PutFile(const VolumeSession& session, std::string_view path, std::string_view contents,
             std::uint32_t attributes, NameSpace space) {
    ServerPath parts(path);
    const std::string name = parts.TakeName();
    // Written as a writer makes a file, unfinished until it is whole: a large file's bytes go
    // straight into a body rather than into pieces that its finishing would move out, leaving their
    // pages free in the database. One transaction, or a part of the caller's, so that nobody finds
    // it unfinished.
    Transaction transaction(session.store, Access::kWrite);
    Node file = CreateOrReplaceFile(session, MakeDirectories(session, parts.Joined()), space, name,
                                    attributes);
    NewFiles::BeginMaking(session, file);
    WriteContents(session, file, FileStream::kData, 0, contents);
    FinishWriting(session, file, PackedNow());
    NewFiles::Finish(session, file);
    transaction.Commit();
    return file;
}

}  // namespace network
