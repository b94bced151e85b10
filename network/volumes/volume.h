#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/common/file_records.h"
#include "network/servers/servers.h"

namespace network {

class Store;

struct VolumeSettings {
    std::string name;
    /// At most 16,777,215, just under 16 TB: more is refused with kErrInvalidParameter.
    std::uint32_t megabytes = 500;
    /// 4, 8, 16, 32 or 64.
    std::uint32_t blockKilobytes = 4;
    std::uint32_t directoryEntries = 250'000;
    std::uint32_t features = 0;
    /// Beside DOS, which every volume carries.
    std::vector<NameSpace> nameSpaces;
    bool removable = false;
};

/// A mounted volume. Its space counts in units of kSpaceUnitBytes.
struct QX_API Volume {
    std::int64_t id = 0;
    int serverType = kServerTypeDirectory;
    VolumeNumber number = 0;
    std::string name;
    std::uint32_t units = 0;
    std::uint32_t unitsPerBlock = 1;
    std::uint32_t directoryEntries = 0;
    std::uint32_t features = 0;
    std::uint32_t nameSpaceBits = 0;
    bool removable = false;
    EntryNumber root = 0;
    EntryNumber deletedFilesDirectory = 0;

    bool Carries(NameSpace space) const;
    std::vector<NameSpace> NameSpaces() const;
};

/// The volumes of one server. Cheap to make; runs inside its caller's transaction.
class QX_API Volumes {
public:
    Volumes(Network& network, const Server& server);

    /// Makes and mounts a volume in the next slot, empty but for kDeletedFilesDirectory.
    Volume Add(const VolumeSettings& settings);
    /// A volume that is not mounted keeps its slot and its files, but cannot be found.
    void SetMounted(std::string_view name, bool mounted);

    /// Nearly every call asks, so what a number gave is kept while this program has written no
    /// volume nor undone a change, and no other program has committed anything.
    std::optional<Volume> Find(VolumeNumber number) const;
    /// These refuse with kErrNoSuchVolume.
    Volume Get(VolumeNumber number) const;
    Volume Get(std::string_view name) const;

private:
    Network& network;
    Store& store;
    ServerId server;
    int serverType;
};

}  // namespace network
