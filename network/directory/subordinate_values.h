#pragma once

#include "network/directory/stored_value.h"
#include "network/store/query.h"

namespace network {

/// The values of one attribute of a container's subordinates, from a folded name on, read in one
/// statement in the order of their names. It serves a caller that goes through the same
/// subordinates in that order in the same transaction, as a Listing does, and may pass some by.
class SubordinateValues {
public:
    /// Without `withData`, only a value's reference and key are read, which the index holds.
    SubordinateValues(const Directory& directory, EntryId container, std::string_view attribute,
                      std::string_view from, bool withData);

    /// Those of the subordinate `entry`, which comes after each one asked for before.
    const std::vector<StoredValue>& Of(EntryId entry);

private:
    Query row;
    bool hasRow;
    std::vector<StoredValue> values;
};

}  // namespace network
