// The tree as a whole, and looking things up in it.

#include "network/directory/directory.h"

#include <algorithm>
#include <ranges>

#include "client/common/results.h"
#include "network/directory/rights.h"
#include "network/directory/tables.h"
#include "network/directory/value_codec.h"
#include "network/store/kept_answers.h"
#include "network/store/store.h"
#include "platform/system/text.h"
#include "platform/system/time.h"

namespace network {
namespace {

// A missing row is no error here; callers that need one pass the result through Existing.
std::optional<Entry> FirstEntry(Query row) {
    if (!row.Next()) return std::nullopt;
    return ReadEntry(row);
}

Entry Existing(std::optional<Entry> entry) {
    Require(entry.has_value(), kErrNoSuchEntry);
    return std::move(*entry);
}

/// Enough for the names that the calls of one window spell again and again: the user's own, the
/// server's and their containers.
constexpr std::size_t kMostChildrenKept = 256;

/// The children last looked up by their folded names, with whether each was there.
struct KeptChildren : KeptAnswers<KeptChildren, std::pair<EntryId, std::string>,
                                  std::optional<Entry>, kMostChildrenKept> {};

// Gives the entry as it is stored. Find lays what is standing over it afterwards, so the kept
// answers hold nothing that lasts only for a scope.
std::optional<Entry> FindChild(Store& store, EntryId parent, const NamePart& part) {
    const std::string folded = FoldCase(part.value);
    const std::optional<Entry>& child = KeptChildren::Find(store, std::pair{parent, folded}, [&] {
        return FirstEntry(store.Select("SELECT " ENTRY_COLUMNS
                                       " FROM entries WHERE parent = ? AND folded_name = ?",
                                       parent, folded));
    });
    // The type is compared after the lookup and is not part of the key, so "Sales" and "OU=Sales"
    // share one kept answer. If the child is an OU, "O=Sales" finds nothing.
    if (child && !part.type.empty() && !EqualsIgnoringCase(part.type, child->name.type)) return {};
    return child;
}

// "Object Class" is worked out from the entry, not read from its stored values: its own class, the
// classes above that, and the partition class while it is a partition root.
std::vector<DsValue> ClassValues(const Entry& entry) {
    std::vector<DsValue> values{std::string(entry.objectClass->name)};
    for (const std::string_view name : entry.objectClass->superClasses) {
        values.emplace_back(std::string(name));
    }
    if (entry.isPartitionRoot) values.emplace_back(std::string(kPartitionClass));
    return values;
}

}  // namespace

void Directory::CreateTree(std::string_view treeName) {
    store.Execute("INSERT INTO tree VALUES (?)", treeName);
    // The root has no parent and an empty folded name, and is a partition root from the start,
    // which PartitionOf relies on to end its climb.
    store.Execute(
        "INSERT INTO entries (id, parent, folded_name, naming, name, class, modified,"
        " partition_root) VALUES (?, ?, '', '', ?, ?, ?, TRUE)",
        kRootId, kNoEntry, kRootName, kTopClass, CurrentTime());
    Put(kRootId, kAcl,
        Object_ACL_T{std::string(kEntryRightsName), std::string(kPublicName), kEntryBrowse});
}

std::string Directory::TreeName() const {
    return store.SelectOne<std::string>("SELECT name FROM tree").value_or("");
}

std::vector<const ObjectClass*> Directory::Classes() const {
    std::vector<const ObjectClass*> classes;
    for (const ObjectClass& objectClass : AllClasses()) {
        if (HasClass(objectClass)) classes.push_back(&objectClass);
    }
    return classes;
}

// The table lists what the tree lacks, so an empty one means that it has the whole schema.
bool Directory::HasClass(const ObjectClass& objectClass) const {
    return !store.Exists("SELECT 1 FROM omitted_classes WHERE name = ?", objectClass.name);
}

void Directory::OmitClass(std::string_view name) {
    // ClassNamed turns the name into the schema's own spelling, which is what HasClass looks for.
    store.Execute("INSERT OR IGNORE INTO omitted_classes VALUES (?)", ClassNamed(name).name);
}

std::optional<Entry> Directory::Find(EntryId id) const {
    return AsStanding(
        FirstEntry(store.Select("SELECT " ENTRY_COLUMNS " FROM entries WHERE id = ?", id)));
}

std::optional<Entry> Directory::AsStanding(std::optional<Entry> entry) const {
    if (!entry) return entry;
    return AsStanding(std::move(*entry));
}

// Replaces just the partition flag; standing values are looked up in Values. An entry without a
// standing flag comes back unchanged.
Entry Directory::AsStanding(Entry entry) const {
    if (!standing) return entry;
    const auto root = standing->partitionRoots.find(entry.id);
    if (root != standing->partitionRoots.end()) entry.isPartitionRoot = root->second;
    return entry;
}

std::optional<Entry> Directory::Find(const Name& name, Aliases aliases) const {
    if (name.IsRoot()) return Find(kRootId);
    std::optional<Entry> entry;
    // The parts run from the object up to the top, so they are taken in reverse. For
    // "Ann.Sales.North" this finds North below the root, Sales below North and Ann below Sales.
    for (const NamePart& part : name.Parts() | std::views::reverse) {
        // Each entry goes through Target before the search goes below it, which follows aliases in
        // the middle of a name whatever `aliases` says. The last entry is not followed until the
        // loop is over.
        entry = FindChild(store, entry ? Target(*entry).id : kRootId, part);
        if (!entry) return std::nullopt;
    }
    return AsStanding(aliases == Aliases::kFollow ? Target(*entry) : entry);
}

Entry Directory::Get(EntryId id) const {
    return Existing(Find(id));
}

Entry Directory::Get(const Name& name, Aliases aliases) const {
    return Existing(Find(name, aliases));
}

// Follows one step, since Get by ID does not follow aliases. An alias without a target is refused,
// so even Find can throw here instead of returning nothing.
Entry Directory::Target(const Entry& entry) const {
    if (!entry.IsAlias()) return entry;
    const std::vector<EntryId> targets = References(entry.id, kAliasedObjectName);
    Require(!targets.empty(), kErrNoSuchEntry);
    return Get(targets.front());
}

// Climbs from the object to the root and collects the parts in the order in which a name holds
// them. The root itself gives a name without parts.
Name Directory::NameOf(EntryId id) const {
    std::vector<NamePart> parts;
    while (id != kRootId) {
        Entry entry = Get(id);
        parts.push_back(std::move(entry.name));
        // Parent links that form a loop would never reach the root; this limit ends the climb.
        Require(parts.size() <= kMaxDnCharacters, kErrDamagedDatabase);
        id = entry.parent;
    }
    return Name(std::move(parts));
}

// Each turn records the ID and steps to its parent, and the loop ends at an ID that has no row, as
// the root's parent has none. An unknown ID therefore gives an empty list and no refusal.
std::vector<EntryId> Directory::Lineage(EntryId id) const {
    std::vector<EntryId> lineage;
    while (auto parent = store.SelectOne<EntryId>("SELECT parent FROM entries WHERE id = ?", id)) {
        lineage.push_back(std::exchange(id, *parent));
        Require(lineage.size() <= kMaxDnCharacters, kErrDamagedDatabase);
    }
    return lineage;
}

std::vector<Entry> Directory::Children(EntryId container) const {
    std::vector<Entry> children;
    // Sorting by the folded name makes the order independent of case.
    Query row = store.Select(
        "SELECT " ENTRY_COLUMNS " FROM entries WHERE parent = ? ORDER BY folded_name", container);
    while (row.Next()) children.push_back(AsStanding(ReadEntry(row)));
    return children;
}

// The two bracketed names have fixed IDs and are recognised before the text is parsed as a name.
// The name of an alias gives the ID of its target, since Find follows it.
std::optional<EntryId> Directory::FindId(std::string_view fullName) const {
    if (EqualsIgnoringCase(fullName, kPublicName)) return kPublicId;
    if (EqualsIgnoringCase(fullName, kInheritanceMaskName)) return kInheritanceMaskId;
    const std::optional<Entry> entry = Find(Name::Parse(fullName));
    return entry ? std::optional(entry->id) : std::nullopt;
}

EntryId Directory::IdOf(std::string_view fullName) const {
    const std::optional<EntryId> id = FindId(fullName);
    Require(id.has_value(), kErrNoSuchEntry);
    return *id;
}

// The reverse of FindId. The two special IDs are answered first, since NameOf would go looking for
// their entries.
std::string Directory::FullName(EntryId id, NameForm form) const {
    if (id == kPublicId) return std::string(kPublicName);
    if (id == kInheritanceMaskId) return std::string(kInheritanceMaskName);
    return NameOf(id).Text(form);
}

// Values come from one of three places: the entry's class, what is standing, or the store. The
// first that applies gives the whole answer; they are not mixed.
std::vector<DsValue> Directory::Values(EntryId id, std::string_view attribute,
                                       NameForm form) const {
    const AttributeDefinition& definition = AttributeNamed(attribute);
    if (definition.name == kObjectClass) return ClassValues(Get(id));

    std::vector<DsValue> values;
    if (standing) {
        const auto stands = standing->values.find({id, std::string(definition.name)});
        // A standing list replaces the stored one even when it is empty, which then reads as an
        // attribute without values.
        if (stands != standing->values.end()) {
            values = stands->second;
            for (DsValue& value : values) {
                std::string* name = ObjectNameIn(value, definition.syntax);
                if (!name || form == NameForm::kTypeless) continue;
                // Standing values hold names as text, so another form is made by finding the
                // object. A name that no longer finds one stays as it was put.
                if (const std::optional<EntryId> named = FindId(*name))
                    *name = FullName(*named, form);
            }
            return values;
        }
    }
    Query row = store.Select(
        "SELECT reference, data FROM attribute_values WHERE entry = ? AND attribute = ?"
        " ORDER BY id",
        id, definition.name);
    while (row.Next()) {
        DsValue& value = values.emplace_back(DecodeValue(row.Text(1), definition.syntax));
        // The name is spelled from the referenced ID at each reading, so it follows an object that
        // has been renamed or moved.
        if (std::string* name = ObjectNameIn(value, definition.syntax)) {
            *name = FullName(row.Get<EntryId>(0), form);
        }
    }
    return values;
}

std::vector<EntryId> Directory::References(EntryId id, std::string_view attribute) const {
    // The bare `reference` in the condition leaves out values whose reference is zero or null,
    // which name no object.
    return store.SelectAll<EntryId>(
        "SELECT reference FROM attribute_values WHERE entry = ? AND attribute = ? AND reference"
        " ORDER BY id",
        id, AttributeNamed(attribute).name);
}

std::vector<EntryId> Directory::Referrers(EntryId id, std::string_view attribute) const {
    const AttributeDefinition& definition = AttributeNamed(attribute);
    // INDEXED BY makes SQLite refuse the statement if it cannot use that index, so a change to the
    // index must keep this query in mind. DISTINCT gives an object once even if several of its
    // values name this one.
    std::vector<EntryId> referrers = store.SelectAll<EntryId>(
        "SELECT DISTINCT entry FROM attribute_values INDEXED BY referrers"
        " WHERE reference = ? AND reference <> 0 AND attribute = ?",
        id, definition.name);
    if (!standing) return referrers;
    // What is standing overrides the stored answer object by object. If the store gives 5 and 8,
    // while 5 has an empty standing list and 9 has one that names this object, the result is 8 and
    // 9.
    for (const auto& [key, values] : standing->values) {
        if (key.second != definition.name) continue;
        const bool refers = std::ranges::any_of(values, [&](DsValue value) {
            const std::string* name = ObjectNameIn(value, definition.syntax);
            return name && FindId(*name) == id;
        });
        // Taken out first in either case, so that an object which still refers is not listed
        // twice.
        std::erase(referrers, key.first);
        if (refers) referrers.push_back(key.first);
    }
    return referrers;
}

std::vector<Attribute> Directory::Read(const Entry& entry, std::span<const std::string> attributes,
                                       NameForm form, const Rights* known) const {
    std::optional<Rights> worked;
    // The rights are worked out only if the caller did not bring them; `worked` then holds them
    // for as long as the reference is used.
    const Rights& rights = known ? *known : worked.emplace(*this, caller.id, entry.id);
    std::vector<Attribute> found;
    for (const std::string& name : attributes) {
        const AttributeDefinition* attribute = FindAttribute(name);
        // An attribute that is unknown or may not be read is left out without a refusal, so the
        // result does not tell which it was.
        if (!attribute || !rights.MaySee(*attribute, kAttrRead)) continue;
        // Compares the schema's name, so an attribute asked for twice in different spellings is
        // given once.
        if (std::ranges::count(found, attribute->name, &Attribute::name)) continue;

        std::vector<DsValue> values = Values(entry.id, attribute->name, form);
        if (values.empty()) continue;
        // Comes after the check for emptiness, so that a stream which exists is still reported,
        // with an empty value in place of its contents.
        if (attribute->syntax == Syntax::kStream) values = {Octet_String_T()};
        if (attribute->name == entry.name.type) {
            // The object's own name stands before its other names.
            const auto own = std::ranges::find(values, DsValue(entry.name.value));
            // Moves the own name to the front and keeps the others in order: B, C, A with A as the
            // own name becomes A, B, C.
            if (own != values.end()) std::rotate(values.begin(), own, own + 1);
        }
        found.push_back({std::string(attribute->name), std::move(values)});
    }
    return found;
}

std::vector<std::string> Directory::AllowedAttributes(const Entry& entry) const {
    std::vector<std::string> names;
    // Skips names that are already listed, as the naming attribute may be among the class's own.
    // The order of first mention is kept.
    const auto add = [&](const ClassDefinition::Names& more) {
        for (const std::string_view name : more) {
            if (!std::ranges::count(names, name)) names.emplace_back(name);
        }
    };
    // The root has no naming attribute.
    if (entry.id != kRootId) add({entry.name.type});
    add(entry.objectClass->mandatory);
    add(entry.objectClass->optional);
    if (entry.isPartitionRoot) {
        add(ClassNamed(kPartitionClass).mandatory);
        add(ClassNamed(kPartitionClass).optional);
    }
    return names;
}

void Directory::CreatePartition(EntryId root, EntryId server) {
    constexpr std::uint32_t kFirstReplica = 1;
    // Comes first, since it refuses an object that is no container before a replica is recorded.
    SetPartitionRoot(root, true);
    Set(root, kReplica, {Replica_Pointer_T{FullName(server), kReplicaMaster, kFirstReplica}});
}

void Directory::SetPartitionRoot(EntryId container, bool isRoot) {
    Require(Get(container).IsContainer(), kErrEntryNotContainer);
    // The tree's root has to stay a partition root, or PartitionOf could climb past it.
    Require(isRoot || container != kRootId, kErrInvalidRequest);
    if (standing) {
        standing->partitionRoots[container] = isRoot;
    } else {
        store.Execute("UPDATE entries SET partition_root = ? WHERE id = ?", isRoot, container);
    }
    // Becoming a partition root takes nothing away. Ceasing to be one also removes the attributes
    // that the object had only through the partition class.
    if (isRoot) return;
    const ObjectClass& partition = ClassNamed(kPartitionClass);
    const ObjectClass& own = *Get(container).objectClass;
    for (const auto* names : {&partition.mandatory, &partition.optional}) {
        for (const std::string_view name : *names) {
            // What the object's own class allows stays, even if the partition class names it too.
            if (own.Allows(name)) continue;
            if (standing) {
                // The empty list hides the stored values while it stands, to the same effect as
                // the deletion below.
                standing->values[{container, std::string(name)}] = {};
            } else {
                store.Execute("DELETE FROM attribute_values WHERE entry = ? AND attribute = ?",
                              container, name);
            }
        }
    }
}

// An object that is itself a partition root is its own answer. Otherwise the climb ends at the
// tree's root at the latest, and standing flags count, since Get applies them.
EntryId Directory::PartitionOf(EntryId id) const {
    Entry entry = Get(id);
    while (!entry.isPartitionRoot) entry = Get(entry.parent);
    return entry.id;
}

}  // namespace network
