#pragma once

// A server's storage service: its optical jukebox, the storage directories under which the sides of
// its media appear, and the settings that decide when a volume's files migrate.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "network/servers/connections.h"

namespace network {

/// Where a medium is: in the mail slot, in the drive, or mounted under a storage directory.
enum class MediumPlace { kWaiting = 0, kInDrive = 1, kAssigned = 2 };

struct StorageMedium {
    std::int64_t id = 0;
    std::string name;
    MediumPlace place = MediumPlace::kWaiting;
    /// Empty on a blank side; a path "VOLUME:DIRECTORY\SIDE" once assigned.
    std::string label1;
    std::string label2;
};

/// The service of one server, in its caller's transaction.
class QX_API StorageService {
public:
    StorageService(Network& network, const Server& server);

    /// Installs the service, whose media live on the volume.
    static void Offer(Network& network, const Server& server, std::string_view volume);
    bool IsOffered() const;
    /// Empty without the service.
    std::string StorageVolume() const;

    /// Makes the directory at the volume's root and registers it: "VOLUME:NAME".
    void AddDirectory(std::string_view path);
    std::vector<std::string> Directories() const;
    bool IsDirectoryOn(std::string_view path) const;

    /// Puts a medium into the jukebox's mail slot, or mounts it when both labels are given.
    StorageMedium AddMedium(StorageMedium medium);
    std::vector<StorageMedium> Media() const;

    /// The stored settings by their byte offsets in the record, none for a volume without any.
    std::vector<std::pair<int, std::uint32_t>> Decider(std::string_view volume) const;

private:
    friend class StorageRequest;

    Network& network;
    Server server;
};

/// Finds the service on the connection's server by its name: raw function 36.
QX_API void AnswerStorageLookup(Network& network, const Connection& connection,
                                std::span<const std::byte> request, std::span<std::byte> reply);
/// One fragment of a request, or the request for the next chunk of a reply: raw function 37.
QX_API void AnswerStorageRequest(Network& network, const Connection& connection,
                                 std::span<const std::byte> request, std::span<std::byte> reply);

}  // namespace network
