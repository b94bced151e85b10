#include "client/qxcalls/files/internal/file_server.h"

#include "client/qxcalls/files/internal/kept_places.h"
#include "client/qxcalls/files/internal/kept_until_written.h"
#include "network/servers/bindery.h"

namespace qxcalls {

Node NamedPlace::Get(int missing) const {
    Require(!name.empty(), kErrInvalidFileName);
    return Follow(session, directory, {&name, 1}, NameSpace::kDos, missing);
}

void FileServer::RequireType(int type) const {
    Require(connection.server.type >= type, kErrNotSupported);
}

void FileServer::RequireObject(ObjectId id) const {
    Require(network::Bindery(network, connection.server).Knows(id), kErrNoSuchObject);
}

network::FileUser FileServer::User(ObjectId id) const {
    return network.Topic<network::FileUsers>().Get(connection.server, id);
}

network::DirectoryHandles& FileServer::Handles() const {
    return network.Topic<network::DirectoryHandles>();
}

network::NewFiles& FileServer::NewFiles() const {
    return network.Topic<network::NewFiles>();
}

VolumeSession FileServer::Session(VolumeNumber volume) const {
    return Session(Volumes().Get(volume));
}

VolumeSession FileServer::Session(network::Volume volume) const {
    return {network.GetStore(), std::move(volume), User(connection.user)};
}

Place FileServer::Find(VolumeNumber volume, EntryNumber entry, int missing) const {
    VolumeSession session = Session(volume);
    // Each step of a copy reads the directory that it writes into, and the file that it reads.
    auto& kept = network.Topic<KeptPlaces>();
    if (std::optional<Node> directory = kept.FindDirectory(session.volume.id, entry)) {
        network::TakingKeptAnswer();
        return {std::move(session), *std::move(directory)};
    }
    if (const FileEntry* opened = network.Topic<OpenedEntries>().Find();
        opened && opened->connection == connection.handle && opened->volume == volume &&
        opened->entry.Id() == entry) {
        network::TakingKeptAnswer();
        return {std::move(session), opened->entry};
    }
    Node node = GetNode(session, entry, missing);
    if (node.IsDirectory()) kept.KeepDirectory(session.volume.id, node);
    return {std::move(session), std::move(node)};
}

Place FileServer::Find(DirectoryHandle handle) const {
    const auto [volume, directory] = Handles().Get(connection.handle, handle);
    return Find(volume, directory, kErrBadDirectoryHandle);
}

Place FileServer::Find(DirectoryHandle handle, std::string_view path, int missing,
                       NameSpace space) const {
    return Find(handle, ServerPath(path, space), missing, space);
}

Place FileServer::Find(DirectoryHandle handle, const ServerPath& path, int missing,
                       NameSpace space) const {
    if (handle != kNoDirectoryHandle || path.names.empty()) {
        Place place = Start(handle, path);
        place.node = Follow(place.session, std::move(place.node), path.names, space, missing);
        return place;
    }
    Place place = FindLastDirectory(path, space);
    place.node =
        Follow(place.session, std::move(place.node), std::span(path.names).last(1), space, missing);
    return place;
}

/// Each path of a copy's files names the same directories before its last name.
Place FileServer::FindLastDirectory(const ServerPath& path, NameSpace space) const {
    const std::span<const std::string> names = std::span(path.names).first(path.names.size() - 1);
    const KeptPlaces::Key key = KeptPlaces::WalkKey(connection.handle, path, space);
    auto& kept = network.Topic<KeptPlaces>();
    if (const std::optional<HandleTarget> directory = kept.Find(key)) {
        return Find(directory->volume, directory->directory, kErrInvalidPath);
    }
    Place place = Start(kNoDirectoryHandle, path);
    place.node = Follow(place.session, std::move(place.node), names, space);
    if (place.node.IsDirectory()) kept.Keep(key, {place.session.volume.number, place.node.Id()});
    return place;
}

Place FileServer::FindDirectory(DirectoryHandle handle, std::string_view path) const {
    Place place = Find(handle, path, kErrInvalidPath);
    Require(place.node.IsDirectory(), kErrInvalidPath);
    return place;
}

NamedPlace FileServer::FindParent(DirectoryHandle handle, std::string_view path) const {
    ServerPath parent(path);
    std::string name = parent.TakeName();
    auto [session, directory] = Find(handle, parent, kErrInvalidPath);
    Require(directory.IsDirectory(), kErrInvalidPath);
    return {std::move(session), std::move(directory), std::move(name)};
}

Place FileServer::Start(DirectoryHandle handle, const ServerPath& path) const {
    if (handle != kNoDirectoryHandle) {
        Require(path.volume.empty(), kErrInvalidPath);
        return Find(handle);
    }
    Require(!path.volume.empty(), kErrInvalidPath);
    VolumeSession session = Session(Volumes().Get(path.volume));
    Node root = GetNode(session, session.volume.root);
    return {std::move(session), std::move(root)};
}

std::string Unescaped(NameSpace space, std::string_view name) {
    if (space != NameSpace::kMacintosh) return std::string(name);
    const ServerPath path(name, space);
    Require(path.volume.empty() && path.names.size() == 1 && !path.endsInSeparator &&
                !name.starts_with('/'),
            kErrInvalidFileName);
    return path.names.front();
}

}  // namespace qxcalls
