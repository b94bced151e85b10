/*
 * Keeps the NFS owner, group, mode, link count and link target of an entry in one row per file.
 * Reading makes no row: an entry without one gets an answer worked out from its attributes each
 * time, until SetNfsInfo stores values that no longer follow them.
 */
#include "network/volumes/nfs_info.h"

#include "network/volumes/file_rights.h"

namespace network {
namespace {

const Tables kTables(R"(
    CREATE TABLE nfs_info (
        file INTEGER PRIMARY KEY REFERENCES files ON DELETE CASCADE,
        user_name TEXT NOT NULL,
        user_id INTEGER NOT NULL,
        group_name TEXT NOT NULL,
        group_id INTEGER NOT NULL,
        mode INTEGER NOT NULL,
        links INTEGER NOT NULL,
        target TEXT NOT NULL
    );
)");

NfsInfo DefaultFor(const Node& node) {
    if (node.IsDirectory()) return {.mode = kNfsDirectory | 0755, .links = 2};
    // A read-only file gets 0x8000 | 0444 = 0x8124, any other 0x81A4.
    return {.mode = kNfsFile | (node.attributes & kFileAttrReadOnly ? 0444 : 0644)};
}

}  // namespace

NfsInfo NfsInfoOf(const VolumeSession& session, const Node& node) {
    RequireNameSpace(session, NameSpace::kNfs);
    Require(IsVisible(session, node), kErrNotFound);
    Query row = session.store.Select(
        "SELECT user_name, user_id, group_name, group_id, mode, links, target FROM nfs_info"
        " WHERE file = ?",
        node.Id());
    if (!row.Next()) return DefaultFor(node);
    // The SELECT lists its columns in the order of NfsInfo's fields, which this fills by position.
    return {row.Get<std::string>(0),   row.Get<std::uint32_t>(1), row.Get<std::string>(2),
            row.Get<std::uint32_t>(3), row.Get<std::uint32_t>(4), row.Get<std::uint32_t>(5),
            row.Get<std::string>(6)};
}

void SetNfsInfo(const VolumeSession& session, const Node& node, const NfsInfo& info) {
    RequireNameSpace(session, NameSpace::kNfs);
    RequireRights(session, node, kFileRightModify, kErrNoModifyRights);
    // Replaces the whole row, so to change one field, start from what NfsInfoOf gives. The values
    // follow the table's column order.
    session.store.Execute("INSERT OR REPLACE INTO nfs_info VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                          node.Id(), info.userName, info.userId, info.groupName, info.groupId,
                          info.mode, info.links, info.target);
}

}  // namespace network
