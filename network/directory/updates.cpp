// The directory's operations that add, change, move and remove objects.

#include <algorithm>

#include "client/common/results.h"
#include "network/directory/default_trustees.h"
#include "network/directory/directory.h"
#include "network/directory/entry_editor.h"
#include "network/directory/placement.h"
#include "network/directory/removals.h"
#include "network/partitions/partitions.h"
#include "network/store/store.h"
#include "platform/system/text.h"
#include "platform/system/time.h"

namespace network {
namespace {

/// How many characters the container's name adds to those of its subordinates.
std::size_t SuffixLength(const Directory& directory, EntryId container) {
    std::size_t length = 0;
    const Name name = directory.NameOf(container);
    for (const NamePart& part : name.Parts()) length += 1 + CharacterCount(part.value);
    return length;
}

/// How many characters the longest name below the object has before the object's own.
std::size_t PrefixLength(Store& store, EntryId id) {
    return *store.SelectOne<std::size_t>(
        "WITH RECURSIVE below (id, length) AS (VALUES (?, 0) UNION ALL"
        " SELECT entries.id, length + 1 + length(name) FROM below JOIN entries ON parent = "
        "below.id)"
        " SELECT max(length) FROM below",
        id);
}

void RequireFreeName(Store& store, EntryId container, const NamePart& name, EntryId owner) {
    Require(!store.Exists("SELECT 1 FROM entries WHERE parent = ? AND folded_name = ? AND id <> ?",
                          container, FoldCase(name.value), owner),
            kErrEntryAlreadyExists);
}

void CountSubordinates(Store& store, EntryId container, std::int64_t more) {
    store.Execute("UPDATE entries SET subordinates = subordinates + ? WHERE id = ?", more,
                  container);
}

/// The class whose containment and naming a new alias takes.
const ObjectClass& AliasedClass(const Directory& directory, const NewEntry& alias) {
    for (const auto& [name, values] : alias.attributes) {
        if (!EqualsIgnoringCase(name, kAliasedObjectName) || values.empty()) continue;
        const StoredValue target = ToStored(directory, AttributeNamed(name), values.front());
        return *directory.Get(target.reference).objectClass;
    }
    Refuse(kErrMissingMandatory);
}

Entry InsertEntry(Store& store, EntryId container, const ObjectClass& objectClass, NamePart name) {
    RequireFreeName(store, container, name, kNoEntry);
    const std::int64_t id = store.Insert(
        "INSERT INTO entries (parent, folded_name, naming, name, class, modified)"
        " VALUES (?, ?, ?, ?, ?, ?)",
        container, FoldCase(name.value), name.type, name.value, objectClass.name, CurrentTime());
    return {static_cast<EntryId>(id), container, std::move(name), &objectClass};
}

bool HasPartitionBelow(Store& store, EntryId id) {
    return store.Exists(
        "WITH RECURSIVE below (id, is_root) AS (VALUES (?, FALSE) UNION ALL"
        " SELECT entries.id, partition_root FROM below JOIN entries ON parent = below.id)"
        " SELECT 1 FROM below WHERE is_root",
        id);
}

bool HoldsMasterReplica(const Directory& directory, EntryId server) {
    const std::string name = directory.FullName(server);
    for (const EntryId partition : directory.Referrers(server, kReplica)) {
        for (const DsValue& value : directory.Values(partition, kReplica)) {
            const auto& replica = std::get<Replica_Pointer_T>(value);
            if (replica.serverName == name && replica.Type() == kReplicaMaster) return true;
        }
    }
    return false;
}

struct Destination {
    EntryId container;
    NamePart name;
    bool keepOldName;
    int tooLongCode;
};

void Relocate(Directory& directory, const Entry& entry, const Destination& to) {
    Store& store = directory.GetStore();
    const NamePart name =
        TypedName(*directory.Target(entry).objectClass,
                  {to.name.type.empty() ? entry.name.type : to.name.type, to.name.value});
    RequireFreeName(store, to.container, name, entry.id);
    const std::size_t longest = PrefixLength(store, entry.id) + CharacterCount(name.value) +
                                SuffixLength(directory, to.container);
    Require(longest <= kMaxDnCharacters, to.tooLongCode);

    store.Execute(
        "UPDATE entries SET parent = ?, folded_name = ?, naming = ?, name = ? WHERE id = ?",
        to.container, FoldCase(name.value), name.type, name.value, entry.id);
    CountSubordinates(store, entry.parent, -1);
    CountSubordinates(store, to.container, 1);

    std::vector<Change> changes{{ChangeType::kOverwriteValue, name.type, {name.value}}};
    if (!to.keepOldName) {
        changes.insert(changes.begin(),
                       {ChangeType::kClearValue, entry.name.type, {entry.name.value}});
    }
    const auto system = directory.ActAs(kSystemId);
    directory.Modify(entry.id, changes);
}

void Erase(Directory& directory, const Entry& entry) {
    for (const EntryId alias : directory.Referrers(entry.id, kAliasedObjectName)) {
        Erase(directory, directory.Get(alias));
    }
    Store& store = directory.GetStore();
    store.Execute("DELETE FROM attribute_values WHERE entry = ?", entry.id);
    store.Execute("DELETE FROM attribute_values WHERE reference = ? AND reference <> 0", entry.id);
    store.Execute("DELETE FROM entries WHERE id = ?", entry.id);
    CountSubordinates(store, entry.parent, -1);
    Removals::Removed(store, 0, entry.id);
}

}  // namespace

EntryId Directory::Add(const Name& name, std::string_view className,
                       std::vector<Attribute> attributes) {
    Require(!name.IsRoot(), kErrIllegalName);
    const NewEntry entry{name.Leaf(), std::move(attributes)};
    return AddAll(Get(name.Parent()).id, className, std::span(&entry, 1)).front();
}

EntryId Directory::Add(std::string_view fullName, std::string_view className,
                       std::vector<Attribute> attributes) {
    return Add(Name::Parse(fullName), className, std::move(attributes));
}

std::vector<EntryId> Directory::AddAll(EntryId container, std::string_view className,
                                       std::span<const NewEntry> entries) {
    const ObjectClass& objectClass = ClassNamed(className);
    Require(HasClass(objectClass), kErrNoSuchClass);
    Require(objectClass.flags & kClassEffective, kErrNotEffectiveClass);
    const Entry parent = Get(container);
    const std::uint32_t rights = EffectiveRights(caller.id, container, kEntryRightsName);
    Require(rights & kEntryCreate, kErrNoAccess);
    const std::size_t suffixLength = SuffixLength(*this, container);

    std::vector<EntryId> ids;
    for (const NewEntry& request : entries) {
        const ObjectClass& placedAs =
            objectClass.name == kAliasClass ? AliasedClass(*this, request) : objectClass;
        Require(CanContain(parent, placedAs), kErrIllegalContainment);
        Require(CharacterCount(request.name.value) + suffixLength <= kMaxDnCharacters,
                kErrDnTooLong);
        const Entry entry =
            InsertEntry(store, container, objectClass, TypedName(placedAs, request.name));

        EntryEditor editor(*this, entry);
        for (const auto& [name, values] : request.attributes) {
            editor.Apply({ChangeType::kAddValue, name, values});
        }
        editor.Apply({ChangeType::kOverwriteValue, entry.name.type, {entry.name.value}});
        GrantDefaultRights(editor, entry);
        if (!(rights & kEntrySupervisor)) {
            editor.Grant(caller.id, kEntryRightsName, kEntrySupervisor);
        }
        editor.Finish();
        ids.push_back(entry.id);
    }
    CountSubordinates(store, container, std::ssize(entries));
    return ids;
}

void Directory::Modify(EntryId id, std::span<const Change> changes) {
    const Entry entry = Get(id);
    EntryEditor editor(*this, entry, Rights(*this, caller.id, id));
    for (const Change& change : changes) editor.Apply(change);
    editor.Finish();
}

void Directory::Set(EntryId id, std::string_view attribute, std::vector<DsValue> values) {
    if (standing) {
        standing->values[{id, std::string(AttributeNamed(attribute).name)}] = std::move(values);
        return;
    }
    const auto system = ActAs(kSystemId);
    const Change changes[] = {{ChangeType::kClearAttribute, std::string(attribute)},
                              {ChangeType::kAddValue, std::string(attribute), std::move(values)}};
    Modify(id, changes);
}

void Directory::Put(EntryId id, std::string_view attribute, DsValue value) {
    const auto system = ActAs(kSystemId);
    Modify(id, {ChangeType::kOverwriteValue, std::string(attribute), {std::move(value)}});
}

void Directory::Rename(EntryId id, const NamePart& newName, bool keepOldName) {
    const Entry entry = Get(id);
    Require(id != kRootId, kErrInvalidRequest);
    RequireRights(id, kEntryRightsName, kEntryRename);
    Relocate(*this, entry, {entry.parent, newName, keepOldName, kErrDnTooLong});
}

void Directory::Move(EntryId id, EntryId container, const NamePart& newName) {
    const Entry entry = Get(id);
    Require(!std::ranges::count(Lineage(container), id), kErrInvalidRequest);
    Require(container != entry.parent, kErrRenameNotAllowed);
    RequireRights(id, kEntryRightsName, kEntryDelete);
    RequireRights(container, kEntryRightsName, kEntryCreate);
    Require(CanContain(Get(container), *Target(entry).objectClass), kErrIllegalContainment);
    if (entry.subordinates > 0) {
        Require(entry.isPartitionRoot, kErrNotPartitionRoot);
        Require(!HasPartitionBelow(store, id), kErrNotLeafPartition);
    }
    if (entry.isPartitionRoot) Require(!IsPartitionBusy(store, id), kErrPartitionBusy);
    Relocate(*this, entry, {container, newName, false, kErrIllegalName});
}

void Directory::Remove(EntryId id) {
    const Entry entry = Get(id);
    RequireRights(id, kEntryRightsName, kEntryDelete);
    Require(entry.subordinates == 0, kErrEntryIsNotLeaf);
    Require(!entry.isPartitionRoot, kErrPartitionRoot);
    Require(!HoldsMasterReplica(*this, id), kErrCrucialReplica);
    Erase(*this, entry);
}

}  // namespace network
