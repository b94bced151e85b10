/*
 * Describes the fields of the NFS name space to a caller and reads an entry's values for them. One
 * table drives both calls: the first packs its rows as definitions, the second looks up each
 * wanted identifier in it and packs the matching value. Both append whole items through a
 * bounds-checked writer and stop with kNSMoreData at the first that does not fit, so no item is
 * cut in the middle.
 */
#include "client/qxspace/name_space_info.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "network/network.h"
#include "network/servers/connections.h"
#include "network/volumes/directory_handles.h"
#include "network/volumes/nfs_info.h"
#include "network/volumes/volume.h"
#include "network/volumes/volume_session.h"

namespace {

using network::Require;

// For numbers, size is also the width in bytes that Value writes; texts are cut by limits of their
// own there.
struct Field {
    std::uint32_t id;
    NSFieldType type;
    std::uint16_t size;
    std::string_view name;
};

/// Those of NFS, in the order in which the server lists them.
constexpr Field kNfsFields[] = {
    {1, NSFieldType::kText, 32, "UID Name"},
    {2, NSFieldType::kNumber, 4, "UID"},
    {3, NSFieldType::kText, 32, "GID Name"},
    {4, NSFieldType::kNumber, 4, "GID"},
    {5, NSFieldType::kRights, 4, "Mode"},
    {6, NSFieldType::kCount, 4, "Number of Links"},
    {7, NSFieldType::kCountedText, 255, "Name"},
    {8, NSFieldType::kCountedText, 255, "Symbolic Link"},
};

class Writer {
public:
    explicit Writer(std::span<std::uint8_t> buffer) : buffer(buffer) {}

    /// False, and nothing written, when it does not fit.
    bool Put(const std::string& bytes) {
        // used never exceeds the buffer's size, so the subtraction cannot wrap. With 8 of 10 bytes
        // used, a string of 4 is refused and one of 2 still fits.
        if (bytes.size() > buffer.size() - used) return false;
        std::memcpy(buffer.data() + used, bytes.data(), bytes.size());
        used += bytes.size();
        return true;
    }

private:
    std::span<std::uint8_t> buffer;
    std::size_t used = 0;
};

// Lowest byte first: 0x0102 in 2 bytes gives 02 01. The width must not exceed 4, as shifting a
// 32-bit value by 32 or more is undefined.
std::string Number(std::uint32_t value, std::size_t bytes) {
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// The row for "UID" takes 4 + 1 + 2 + 3 + 1 = 11 bytes.
std::string Definition(const Field& field) {
    return Number(field.id, 4) + static_cast<char>(field.type) + Number(field.size, 2) +
           std::string(field.name) + '\0';
}

std::string Value(const Field& field, const network::NfsInfo& info, const std::string& name) {
    const auto text = [&](std::string_view value) {
        // 31 characters leave room for the closing zero in a field of 32, and 255 is the most a
        // length byte can tell. The text is not padded: "root" takes 5 bytes in either form.
        const std::string_view cut = value.substr(0, field.type == NSFieldType::kText ? 31 : 255);
        if (field.type == NSFieldType::kText) return std::string(cut) + '\0';
        return static_cast<char>(cut.size()) + std::string(cut);
    };
    switch (field.id) {
    case 1: return text(info.userName);
    case 2: return Number(info.userId, field.size);
    case 3: return text(info.groupName);
    case 4: return Number(info.groupId, field.size);
    case 5: return Number(info.mode, field.size);
    case 6: return Number(info.links, field.size);
    case 7: return text(name);
    // Only rows of the table get here, so this is identifier 8.
    default: return text(info.target);
    }
}

/// Whether the volume has the name space loaded; refuses otherwise.
void RequireNfs(const network::Volume& volume, NameSpace space) {
    const std::vector<NameSpace> loaded = volume.NameSpaces();
    // Another name space is refused even when it is loaded, because the table describes NFS alone.
    Require(space == NameSpace::kNfs && std::ranges::count(loaded, space) > 0,
            kErrInvalidNameSpace);
}

}  // namespace

ServerResult QXGetNSSpecificFormat(ConnectionHandle handle, VolumeNumber number, NameSpace space,
                                   std::span<std::uint8_t> buffer, std::uint16_t& count,
                                   std::uint32_t& iteration) {
    count = 0;
    return ToServerResult(
        network::Call(__func__, network::Access::kRead, [&](network::Network& net) {
            const network::Connection connection = net.Topic<network::Connections>().Get(handle);
            RequireNfs(network::Volumes(net, connection.server).Get(number), space);
            Writer writer(buffer);
            // A failed Put needs no check: a buffer too small for the total is too small for a
            // definition as well, so iteration stays 0 and the next call begins with the total
            // again.
            if (iteration == 0) writer.Put(Number(std::size(kNfsFields), 2));
            // Both counters move only once a definition is in. If three fit, count and iteration
            // end at 3 and the next call starts with "GID"; an iteration of 8 or more succeeds
            // with a count of 0.
            for (; iteration < std::size(kNfsFields); ++iteration, ++count) {
                if (!writer.Put(Definition(kNfsFields[iteration]))) return int{kNSMoreData};
            }
            return int{kSuccess};
        }));
}

ServerResult QXRetrieveNSSpecificInfo(ConnectionHandle handle, DirectoryHandle directoryHandle,
                                      std::string_view entryName, NameSpace space,
                                      std::span<std::uint8_t> buffer, std::uint16_t& count) {
    count = 0;
    std::vector<std::uint32_t> wanted;
    // The identifiers are copied out first because the values overwrite them in the same buffer.
    // The list ends at a 0, or where fewer than 4 bytes are left.
    for (std::size_t at = 0; at + 4 <= buffer.size(); at += 4) {
        std::uint32_t id = 0;
        // Goes from the highest byte down to undo the little-endian order: 07 00 00 00 gives 7.
        for (int i = 3; i >= 0; --i) id = id << 8 | buffer[at + static_cast<std::size_t>(i)];
        if (id == 0) break;
        wanted.push_back(id);
    }
    return ToServerResult(
        network::Call(__func__, network::Access::kRead, [&](network::Network& net) {
            const network::Connection connection = net.Topic<network::Connections>().Get(handle);
            const network::HandleTarget target =
                net.Topic<network::DirectoryHandles>().Get(handle, directoryHandle);
            const network::VolumeSession session{
                net.GetStore(), network::Volumes(net, connection.server).Get(target.volume),
                net.Topic<network::FileUsers>().Get(connection.server, connection.user)};
            // Comes before the search, so a wrong name space is reported even if the entry does
            // not exist.
            RequireNfs(session.volume, space);
            const std::optional<network::Node> node =
                FindChild(session, target.directory, NameSpace::kDos, entryName);
            Require(node.has_value(), kErrNotFound);
            const network::NfsInfo info = NfsInfoOf(session, *node);
            // The entry was found by its DOS name, but field 7 returns its NFS name.
            const std::string name = NameIn(session, *node, NameSpace::kNfs);

            Writer writer(buffer);
            for (std::size_t index = 0; index < wanted.size(); ++index, ++count) {
                const Field* field = std::ranges::find(kNfsFields, wanted[index], &Field::id);
                // An identifier outside the table, such as 9, is refused before the end of the
                // table could be read as a row.
                Require(field != std::end(kNfsFields), kErrInvalidParameter);
                // count tells where to resume: if 2, 4 and 7 were wanted and it is 2, the caller
                // puts 7 into the buffer and calls again.
                if (!writer.Put(Value(*field, info, name))) return int{kNSMoreData};
            }
            return int{kSuccess};
        }));
}
