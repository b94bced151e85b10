#include "client/qxcalls/files/internal/name_space_requests.h"

#include <cstring>

#include "client/qxcalls/files/internal/file_server.h"
#include "client/qxcalls/files/internal/kept_places.h"
#include "client/qxcalls/files/name_spaces.h"

namespace qxcalls {
namespace {

std::vector<std::string> ComponentsOf(const RequestPath& path) {
    std::vector<std::string> components;
    std::string_view rest(path.components.data(), path.components.size());
    while (components.size() < path.componentCount) {
        Require(!rest.empty(), kErrInvalidParameter);
        const std::size_t length = static_cast<std::uint8_t>(rest.front());
        Require(length < rest.size(), kErrInvalidParameter);
        components.emplace_back(rest.substr(1, length));
        rest.remove_prefix(1 + length);
    }
    return components;
}

/// Where the path starts. A volume's name is taken from the components.
Place StartOf(const FileServer& server, const RequestPath& path,
              std::span<const std::string>& components) {
    switch (path.start) {
    case RequestPath::Start::kHandle: return server.Find(static_cast<DirectoryHandle>(path.base));
    case RequestPath::Start::kDirectoryBase:
        return server.Find(path.volume, path.base, kErrInvalidPath);
    case RequestPath::Start::kVolumeName:
        Require(!components.empty(), kErrInvalidPath);
        const network::Volume volume = server.Volumes().Get(components.front());
        components = components.subspan(1);
        return server.Find(volume.number, volume.root);
    }
    Refuse(kErrInvalidParameter);
}

AllocateHandleRequest Asked(std::span<const std::byte> request, std::span<std::byte> reply) {
    Require(!request.empty(), kErrInvalidParameter);
    Require(request.front() == std::byte{AllocateHandleRequest::kSubfunction}, kErrNotSupported);
    Require(request.size() >= sizeof(AllocateHandleRequest) &&
                reply.size() >= sizeof(AllocateHandleReply),
            kErrInvalidParameter);
    AllocateHandleRequest asked;
    std::memcpy(&asked, request.data(), sizeof asked);
    return asked;
}

Place FindAsked(const FileServer& server, const AllocateHandleRequest& asked) {
    const std::vector<std::string> all = ComponentsOf(asked.path);
    std::span<const std::string> components = all;
    const auto [session, start] = StartOf(server, asked.path, components);
    Node directory = Follow(session, start, components, asked.nameSpace);
    Require(directory.IsDirectory(), kErrInvalidPath);
    return {session, std::move(directory)};
}

void Answer(const FileServer& server, HandleTarget directory, std::span<std::byte> reply) {
    const AllocateHandleReply answer{server.Handles().Allocate(server.Handle(), directory),
                                     directory.volume};
    std::memcpy(reply.data(), &answer, sizeof answer);
}

}  // namespace

void AnswerNameSpaceRequest(Network& network, const Connection& connection,
                            std::span<const std::byte> request, std::span<std::byte> reply) {
    const FileServer server(network, connection);
    const Place place = FindAsked(server, Asked(request, reply));
    Answer(server, {place.session.volume.number, place.node.Id()}, reply);
}

std::optional<ServerResult> KeptNameSpaceRequest(ConnectionHandle connection,
                                                 std::span<const std::byte> request,
                                                 std::span<std::byte> reply) {
    AllocateHandleRequest asked;
    try {
        asked = Asked(request, reply);
    } catch (const network::Refusal&) {
        return std::nullopt;
    }
    const RequestPath& path = asked.path;
    if (path.start != RequestPath::Start::kDirectoryBase || path.componentCount != 0) {
        return std::nullopt;
    }
    return KeptPlaceCall(
        "QXRequest",
        {.connection = connection,
         .asked = KeptPlaces::Asked::kNumber,
         .space = asked.nameSpace,
         .number = {path.volume, path.base}},
        [&](const FileServer& server) { return FindAsked(server, asked); },
        [&](const FileServer& server, HandleTarget directory) {
            Answer(server, directory, reply);
        });
}

}  // namespace qxcalls
