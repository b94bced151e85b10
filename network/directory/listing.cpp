#include "network/directory/listing.h"

#include "network/directory/directory.h"
#include "network/directory/filter.h"
#include "network/directory/rights.h"
#include "network/directory/tables.h"
#include "network/store/store.h"
#include "platform/system/text.h"

namespace network {
namespace {

constexpr std::string_view kAnything = "*";
constexpr int kFoldedNameColumn = kEntryColumnCount;
constexpr int kHasOwnRightsColumn = kEntryColumnCount + 1;
/// A listing of more leaves the store's cache full of pages that it passed over, which the
/// system keeps anyway: the memory serves better the caller's records of what it listed.
constexpr std::size_t kMostEntriesKeptInCache = 4096;

/// Unlike a name, a pattern is one part, so a dot in it needs no escape.
NamePart ParsePattern(std::string_view pattern) {
    NamePart part;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '=' && part.type.empty()) {
            part.type = std::exchange(part.value, "");
            continue;
        }
        if (pattern[i] == '\\' && i + 1 < pattern.size()) ++i;
        part.value += pattern[i];
    }
    return part;
}

}  // namespace

Listing::Listing(EntryId container, std::string_view className, std::string_view pattern)
    : container(container) {
    if (!className.empty() && className != kAnything) objectClass = &ClassNamed(className);
    const NamePart part = ParsePattern(pattern);
    if (!part.type.empty()) typePattern = FoldCase(part.type);
    if (!part.value.empty()) namePattern = FoldCase(part.value);
    next = prefix = namePattern.substr(0, namePattern.find('*'));
}

bool Listing::Continue(const Directory& directory, const EntryVisitor& visit) {
    const Rights inherited(directory, directory.GetCaller().id, container);
    const std::uint32_t usualRights = inherited.ToEntry();
    // A join costs SQLite less than a subquery for each row, but gives an object as many rows as
    // it has values of its ACL that protect its entry rights, one after the other.
    Query row = directory.GetStore().Select(
        "SELECT " ENTRY_COLUMNS
        ", entries.folded_name, own_rights.entry IS NOT NULL FROM entries"
        " LEFT JOIN attribute_values AS own_rights INDEXED BY entry_rights"
        "  ON own_rights.entry = entries.id AND own_rights.attribute = 'ACL'"
        "  AND own_rights.key = '[Entry Rights]'"
        " WHERE entries.parent = ? AND entries.folded_name >= ? ORDER BY entries.folded_name",
        container, next);
    EntryId last = 0;
    while (row.Next()) {
        const std::string_view foldedName = row.Text(kFoldedNameColumn);
        if (!foldedName.starts_with(prefix)) break;
        const auto id = row.Get<EntryId>(0);
        if (id == last) continue;  // Its next ACL value that protects its entry rights.
        last = id;
        ++passed;
        const Entry entry = directory.AsStanding(ReadEntry(row));
        if (!Selects(directory, entry, foldedName)) continue;

        const bool hasOwnRights = row.Get<bool>(kHasOwnRightsColumn);
        ObjectRights rights(directory, entry.id, inherited, hasOwnRights);
        const std::uint32_t entryRights = hasOwnRights ? rights.Get().ToEntry() : usualRights;
        if ((entryRights & kEntryBrowse) && !visit(entry, rights)) {
            next = foldedName;
            return false;
        }
    }
    if (passed > kMostEntriesKeptInCache) directory.GetStore().GiveBackCache();
    return true;
}

bool Listing::Selects(const Directory& directory, const Entry& entry,
                      std::string_view foldedName) const {
    if (!MatchesPattern(foldedName, namePattern)) return false;
    if (typePattern != kAnything && !MatchesPattern(FoldCase(entry.name.type), typePattern)) {
        return false;
    }
    return !objectClass || entry.objectClass->IsA(objectClass->name) ||
           (entry.IsAlias() && directory.Target(entry).objectClass->IsA(objectClass->name));
}

}  // namespace network
