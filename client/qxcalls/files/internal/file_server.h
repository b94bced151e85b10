#pragma once

#include "client/qxcalls/files/paths.h"
#include "client/qxcalls/internal/call.h"
#include "network/volumes/directory_handles.h"
#include "network/volumes/new_files.h"
#include "network/volumes/server_path.h"

namespace qxcalls {

using network::Node;
using network::ServerPath;
using network::VolumeSession;

/// An entry, and the caller's session on its volume.
struct Place {
    VolumeSession session;
    Node node;
};

/// A directory, and a name that may or may not be in it.
struct NamedPlace {
    VolumeSession session;
    Node directory;
    std::string name;

    /// The entry of that DOS name, whatever its attributes; refuses with `missing`.
    Node Get(int missing) const;
};

/// The files of a connection's server, for the length of one call.
class FileServer {
public:
    FileServer(Network& network, Connection connection)
        : network(network), connection(std::move(connection)) {}

    ConnectionHandle Handle() const { return connection.handle; }
    /// Refuses with kErrNotSupported on a server of a lower type.
    void RequireType(int type) const;
    /// Refuses with kErrNoSuchObject unless the server knows the ID.
    void RequireObject(ObjectId id) const;
    network::FileUser User(ObjectId id) const;
    network::DirectoryHandles& Handles() const;
    network::NewFiles& NewFiles() const;
    network::Volumes Volumes() const { return {network, connection.server}; }

    VolumeSession Session(VolumeNumber volume) const;
    Place Find(VolumeNumber volume, EntryNumber entry, int missing = kErrNotFound) const;
    /// The handle's directory.
    Place Find(DirectoryHandle handle) const;
    /// `missing` is the refusal when only the path's last entry is not there.
    Place Find(DirectoryHandle handle, std::string_view path, int missing,
               NameSpace space = NameSpace::kDos) const;
    Place Find(DirectoryHandle handle, const ServerPath& path, int missing,
               NameSpace space = NameSpace::kDos) const;
    Place FindDirectory(DirectoryHandle handle, std::string_view path) const;
    /// The directory in which the path's last name lies.
    NamedPlace FindParent(DirectoryHandle handle, std::string_view path) const;

private:
    VolumeSession Session(network::Volume volume) const;
    Place Start(DirectoryHandle handle, const ServerPath& path) const;
    /// The directory that a path from a volume's name leads to before its last name.
    Place FindLastDirectory(const ServerPath& path, NameSpace space) const;

    Network& network;
    Connection connection;
};

/// Runs `work(server)` as one transaction.
template <typename Work>
ServerResult FileCall(std::string_view name, ConnectionHandle handle, Access access, Work&& work) {
    return ServerCall(name, handle, access, [&](Network& network, Connection connection) {
        return work(FileServer(network, std::move(connection)));
    });
}

/// A single name as a call receives it, without the escapes of a Macintosh name.
std::string Unescaped(NameSpace space, std::string_view name);

}  // namespace qxcalls
