#include "network/directory/tables.h"

#include "network/store/store.h"

namespace network {
namespace {

// A value keeps the object that it names as an id in `reference`, so it follows renames and moves.
// `key` is the same for values that count as equal. The row's id keeps the values in order.
const Tables kTables(R"(
    CREATE TABLE tree (name TEXT NOT NULL);
    CREATE TABLE omitted_classes (name TEXT PRIMARY KEY) WITHOUT ROWID;

    CREATE TABLE entries (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        parent INTEGER NOT NULL,
        folded_name TEXT NOT NULL,
        naming TEXT NOT NULL,
        name TEXT NOT NULL,
        class TEXT NOT NULL,
        subordinates INTEGER NOT NULL DEFAULT 0,
        modified INTEGER NOT NULL,
        partition_root INTEGER NOT NULL DEFAULT 0,
        UNIQUE (parent, folded_name));

    CREATE TABLE attribute_values (
        id INTEGER PRIMARY KEY,
        entry INTEGER NOT NULL,
        attribute TEXT NOT NULL,
        reference INTEGER NOT NULL,
        key TEXT NOT NULL,
        data BLOB NOT NULL,
        UNIQUE (entry, attribute, reference, key));
    CREATE INDEX referrers ON attribute_values (reference) WHERE reference <> 0;
    CREATE INDEX entry_rights ON attribute_values (entry)
        WHERE attribute = 'ACL' AND key = '[Entry Rights]';
)");

}  // namespace

Entry ReadEntry(const Query& row) {
    return {.id = row.Get<EntryId>(0),
            .parent = row.Get<EntryId>(1),
            .name = {row.Get<std::string>(2), row.Get<std::string>(3)},
            .objectClass = &ClassNamed(row.Text(4)),
            .subordinates = row.Get<std::uint32_t>(5),
            .modified = row.Get<std::time_t>(6),
            .isPartitionRoot = row.Get<bool>(7)};
}

}  // namespace network
