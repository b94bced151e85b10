#include "network/directory/subordinate_values.h"

#include "network/directory/directory.h"
#include "network/store/store.h"

namespace network {

namespace {

// Each subordinate has a row, so that one without values is passed as soon as it is left behind.
#define SUBORDINATE_VALUES(data)                                                               \
    "SELECT entries.id, value.reference, value.key, " data                                     \
    " FROM entries"                                                                            \
    " LEFT JOIN attribute_values AS value ON value.entry = entries.id AND value.attribute = ?" \
    " WHERE parent = ? AND folded_name >= ? ORDER BY folded_name"

Query Select(const Directory& directory, EntryId container, std::string_view attribute,
             std::string_view from, bool withData) {
    Store& store = directory.GetStore();
    if (withData) return store.Select(SUBORDINATE_VALUES("value.data"), attribute, container, from);
    return store.Select(SUBORDINATE_VALUES("''"), attribute, container, from);
}

}  // namespace

SubordinateValues::SubordinateValues(const Directory& directory, EntryId container,
                                     std::string_view attribute, std::string_view from,
                                     bool withData)
    : row(Select(directory, container, attribute, from, withData)), hasRow(row.Next()) {}

const std::vector<StoredValue>& SubordinateValues::Of(EntryId entry) {
    values.clear();
    while (hasRow && row.Get<EntryId>(0) != entry) hasRow = row.Next();
    for (; hasRow && row.Get<EntryId>(0) == entry; hasRow = row.Next()) {
        if (row.IsNull(1)) continue;
        values.push_back({row.Get<EntryId>(1), row.Get<std::string>(2), row.Get<std::string>(3)});
    }
    return values;
}

}  // namespace network
