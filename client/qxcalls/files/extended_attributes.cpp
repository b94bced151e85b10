#include "client/qxcalls/files/extended_attributes.h"

#include <algorithm>

#include "client/qxcalls/files/internal/file_server.h"
#include "client/qxcalls/files/internal/kept_places.h"
#include "client/qxcalls/files/internal/kept_until_written.h"
#include "network/volumes/extended_attributes.h"
#include "network/volumes/file_rights.h"

using namespace qxcalls;

namespace {

/// Runs `work(session, node)` on the handle's entry.
template <typename Work>
ServerResult EACall(std::string_view name, const EAHandle& handle, Access access, Work&& work) {
    return FileCall(name, handle.connection, access, [&](const FileServer& server) {
        const Place place = server.Find(handle.volume, handle.entry);
        return work(place.session, place.node);
    });
}

ServerResult OpenAfter(std::string_view call, EAScan from, EAScan& scan, EAStream& reader) {
    return EACall(call, from.handle, Access::kRead,
                  [&](const VolumeSession& session, const Node& node) -> ServerResult {
                      auto attribute = NextExtendedAttribute(session, node, from.key);
                      if (!attribute) return kEADone;
                      scan = {from.handle, attribute->key};
                      reader = {from.handle, attribute->key, std::move(attribute->value)};
                      return kSuccess;
                  });
}

}  // namespace

ServerResult QXOpenEAHandle(ConnectionHandle connection, DirectoryHandle handle,
                            std::string_view path, NameSpace pathSpace, EAHandle& opened) {
    // A file just read is found by its path as its opening found it.
    const auto kept = [&](Network& network) -> std::optional<EAHandle> {
        // The entry keeps its DOS name.
        if (pathSpace != NameSpace::kDos) return std::nullopt;
        const std::optional<KeptPlaces::LastName> place =
            network.Topic<KeptPlaces>().FindLastName(connection, handle, path, pathSpace);
        const FileEntry* file = place ? network.Topic<OpenedEntries>().Find() : nullptr;
        if (!file || !file->Names(connection, place->directory, place->name)) return std::nullopt;
        return EAHandle{connection, file->volume, file->entry.Id()};
    };
    const auto answer = [&](const EAHandle& found) { opened = found; };
    return ToServerResult(network::KeptOrCall(__func__, kept, answer, [&](Network& network) {
        const FileServer server(network, ConnectionOf(network, connection));
        const auto [session, node] = server.Find(handle, path, kErrNotFound, pathSpace);
        opened = {connection, session.volume.number, node.Id()};
    }));
}

ServerResult QXFirstExtendedAttribute(const EAHandle& handle, EAScan& scan, EAStream& reader) {
    return OpenAfter(__func__, {.handle = handle}, scan, reader);
}

ServerResult QXNextExtendedAttribute(EAScan& scan, EAStream& reader) {
    return OpenAfter(__func__, scan, scan, reader);
}

ServerResult QXReadEAData(EAStream& reader, std::span<char> buffer, std::uint32_t& totalSize,
                          std::uint32_t& amount) {
    return EACall(__func__, reader.handle, Access::kRead, [&](const VolumeSession&, const Node&) {
        totalSize = static_cast<std::uint32_t>(reader.value.size());
        amount = static_cast<std::uint32_t>(
            reader.value.copy(buffer.data(), buffer.size(), reader.position));
        reader.position += amount;
        return reader.position == totalSize ? kEADone : kSuccess;
    });
}

ServerResult QXOpenEAForWrite(const EAHandle& handle, std::string_view key, EAStream& writer) {
    return EACall(__func__, handle, Access::kRead,
                  [&](const VolumeSession& session, const Node& node) {
                      RequireRights(session, node, kFileRightWrite, kErrNoWriteRights);
                      writer = {.handle = handle, .key = std::string(key)};
                  });
}

ServerResult QXWriteEAData(EAStream& writer, std::uint32_t totalSize, std::span<const char> chunk,
                           std::uint32_t& written) {
    return EACall(__func__, writer.handle, Access::kWrite,
                  [&](const VolumeSession& session, const Node& node) {
                      Require(totalSize <= kMaxExtendedAttributeBytes, kErrEARefused);
                      Require(writer.value.size() <= totalSize, kErrInvalidParameter);
                      const std::size_t taken =
                          std::min(chunk.size(), totalSize - writer.value.size());
                      std::string value = writer.value + std::string(chunk.data(), taken);
                      const bool complete = value.size() == totalSize;
                      if (complete) SetExtendedAttribute(session, node, {writer.key, value});
                      writer.value = std::move(value);
                      written = static_cast<std::uint32_t>(taken);
                      return complete ? kEADone : kSuccess;
                  });
}

void QXCloseEAHandle(EAStream& stream) {
    stream = {};
}
