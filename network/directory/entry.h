#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "client/common/connection_handle.h"
#include "network/directory/name.h"
#include "network/directory/schema.h"

namespace network {

/// An object's number. It outlasts renames and moves, is never used again, and is also the
/// object's ID on every server of the tree. Those below kRootId are left to binderies.
using EntryId = ObjectId;

inline constexpr EntryId kNoEntry = 0;
inline constexpr EntryId kRootId = 0x10000001;
// Trustees and callers that are not objects.
inline constexpr EntryId kPublicId = 0xFF000001;
inline constexpr EntryId kInheritanceMaskId = 0xFF000002;
/// The servers themselves, who have every right.
inline constexpr EntryId kSystemId = 0xFF000003;

struct Entry {
    EntryId id = kNoEntry;
    EntryId parent = kNoEntry;
    NamePart name;
    const ObjectClass* objectClass = nullptr;
    std::uint32_t subordinates = 0;
    std::time_t modified = 0;
    bool isPartitionRoot = false;

    bool IsAlias() const { return objectClass->name == kAliasClass; }
    bool IsContainer() const { return id == kRootId || objectClass->IsContainer(); }
};

/// Objects in values are named in full: with or without types going in, as asked for coming out.
struct Attribute {
    std::string name;
    std::vector<DsValue> values;
};

struct Change {
    ChangeType type;
    std::string attribute;
    std::vector<DsValue> values;
};

struct NewEntry {
    NamePart name;
    std::vector<Attribute> attributes;
};

}  // namespace network
