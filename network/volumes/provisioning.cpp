#include "network/volumes/provisioning.h"

#include "network/network.h"
#include "network/volumes/contents.h"
#include "network/volumes/entries.h"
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
    Node file = CreateOrReplaceFile(session, MakeDirectories(session, parts.Joined()), space, name,
                                    attributes);
    WriteContents(session, file, FileStream::kData, 0, contents);
    FinishWriting(session, file, PackedNow());
    return file;
}

}  // namespace network
