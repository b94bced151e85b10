/*
 * Keeps extended attributes in a table of their own, one row for each entry and key, and asks for
 * the Read right to step through them and the Write right to set them.
 */
#include "network/volumes/extended_attributes.h"

#include "network/volumes/file_rights.h"

namespace network {
namespace {

const Tables kTables(R"(
    CREATE TABLE extended_attributes (
        file INTEGER NOT NULL REFERENCES files ON DELETE CASCADE,
        key TEXT NOT NULL,
        value BLOB NOT NULL,
        PRIMARY KEY (file, key)
    );
)");

constexpr std::size_t kMaxKeyBytes = 255;

}  // namespace

std::optional<ExtendedAttribute> NextExtendedAttribute(const VolumeSession& session,
                                                       const Node& node, std::string_view after) {
    RequireRights(session, node, kFileRightRead, kErrNoReadRights);
    // A caller steps through them by passing the last key back; an empty `after` starts at the
    // beginning, as an empty key cannot be set.
    Query row = session.store.Select(
        "SELECT key, value FROM extended_attributes WHERE file = ? AND key > ? ORDER BY key LIMIT "
        "1",
        node.Id(), after);
    if (!row.Next()) return std::nullopt;
    return ExtendedAttribute{row.Get<std::string>(0), row.Get<std::string>(1)};
}

void SetExtendedAttribute(const VolumeSession& session, const Node& node,
                          const ExtendedAttribute& attribute) {
    const auto& [key, value] = attribute;
    // The limits come before the rights, so an oversized value gives kErrEARefused even to a user
    // without the Write right.
    Require(session.volume.serverType >= kServerType3x && !key.empty() &&
                key.size() <= kMaxKeyBytes && value.size() <= kMaxExtendedAttributeBytes,
            kErrEARefused);
    RequireRights(session, node, kFileRightWrite, kErrNoWriteRights);
    session.store.Execute("INSERT OR REPLACE INTO extended_attributes VALUES (?, ?, ?)", node.Id(),
                          key, Blob{value});
}

}  // namespace network
