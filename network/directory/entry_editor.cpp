/*
 * Checks and carries out changes to one object's values, kept as rows of attribute_values that are
 * told apart by entry, attribute, reference and key. Each change goes through Apply, which settles
 * schema, value form, rights and targets before it writes. Finish comes last and judges the values
 * as the whole series leaves them, so a mandatory value may be missing in between. An editor
 * without rights stands for an object that is being made, and both steps treat it differently. A
 * refusal can come after rows were written, and nothing here takes those back.
 */
#include "network/directory/entry_editor.h"

#include <algorithm>
#include <set>

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/directory/value_codec.h"
#include "network/store/store.h"
#include "platform/system/time.h"

namespace network {
namespace {

// Tells changes that store values from those that take them away. The latter skip the checks on
// limits, duplicates, single values and targets, so a value that would fail these can still be
// removed.
bool Adds(ChangeType type) {
    return type == ChangeType::kAddAttribute || type == ChangeType::kAddValue ||
           type == ChangeType::kOverwriteValue;
}

constexpr std::string_view kMember = "Member";

/// What the members of a routing group and of a distribution list may be. A group takes any.
struct MemberRule {
    std::string_view ofClass;
    std::span<const std::string_view> memberClasses;
};

constexpr std::string_view kRoutingGroupMembers[] = {"Messaging Server"};
constexpr std::string_view kListMembers[] = {"User",
                                             "External Entity",
                                             "Group",
                                             "List",
                                             "Organization",
                                             "Organizational Role",
                                             "Organizational Unit"};

// The object's class is looked up here by its exact name, while its members are tested with IsA,
// so a class derived from a listed member class is accepted too.
constexpr MemberRule kMemberRules[] = {
    {"Message Routing Group", kRoutingGroupMembers},
    {"List", kListMembers},
};

// Compares reference and key but not data: two ACL values for the same trustee and attribute are
// duplicates even if their rights differ. The set holds views into `values`, which outlives it.
bool AreDistinct(const std::vector<StoredValue>& values) {
    if (values.size() < 2) return true;
    std::set<std::pair<EntryId, std::string_view>> seen;
    return std::ranges::all_of(values, [&](const StoredValue& value) {
        return seen.emplace(value.reference, value.key).second;
    });
}

}  // namespace

// Leaves `rights` empty, which CheckRights and Finish take as the sign of a new object. Directory
// and entry are held by reference and must outlive the editor.
EntryEditor::EntryEditor(const Directory& directory, const Entry& entry)
    : directory(directory), store(directory.GetStore()), entry(entry) {}

EntryEditor::EntryEditor(const Directory& directory, const Entry& entry, Rights rights)
    : directory(directory), store(directory.GetStore()), entry(entry), rights(std::move(rights)) {}

void EntryEditor::Apply(const Change& change) {
    const AttributeDefinition& attribute = Allowed(change.attribute);
    const std::vector<StoredValue> values = Prepare(attribute, change);
    CheckRights(attribute, change, values);
    // Has to come before the writing below: CheckTargets lets pass what is already stored, and
    // after the insert each new value would be.
    if (Adds(change.type)) CheckTargets(attribute, values);
    // The view is of the definition's name, not of the string in `change`, so Finish can read it
    // after the change is gone.
    changed.push_back(attribute.name);

    switch (change.type) {
    case ChangeType::kAddAttribute:
        // Adding an attribute differs from adding values only in this demand that there be none
        // yet; the values are then stored by the next case.
        Require(!CountsAsPresent(attribute), kErrAttributeAlreadyExists);
        [[fallthrough]];
    case ChangeType::kAddValue:
        for (const StoredValue& value : values) Add(attribute, value);
        return;
    case ChangeType::kOverwriteValue:
        for (const StoredValue& value : values) Overwrite(attribute, value);
        return;
    case ChangeType::kRemoveValue:
        // Removing insists that each value was there, whereas clearing, below, accepts that it was
        // not. The same difference holds between removing and clearing a whole attribute.
        for (const StoredValue& value : values) Require(Erase(attribute, value), kErrNoSuchValue);
        return;
    case ChangeType::kClearValue:
        for (const StoredValue& value : values) Erase(attribute, value);
        return;
    case ChangeType::kRemoveAttribute: return Require(Clear(attribute), kErrNoSuchAttribute);
    case ChangeType::kClearAttribute: Clear(attribute); return;
    }
    // Every case above returns, so a type gets here only if it is none of the listed ones.
    Refuse(kErrInvalidRequest);
}

// Goes past the checks of Apply and leaves `changed` alone, so a grant by itself does not make
// Finish update the modification time.
void EntryEditor::Grant(EntryId trustee, std::string_view attribute, std::uint32_t granted) {
    const std::string name(attribute);
    TryInsert(kAcl, {trustee, name, EncodeValue(Object_ACL_T{name, "", granted})});
}

void EntryEditor::Finish() {
    const bool isNew = !rights;
    for (const std::string_view name : entry.objectClass->mandatory) {
        // A new object must have all its mandatory attributes, an existing one only those that
        // were touched: a change to one attribute is not refused because another was already
        // missing. The object class is passed over, since Allowed never lets it be written as a
        // value.
        if (name == kObjectClass || !(isNew || std::ranges::count(changed, name))) continue;
        Require(Has(name), kErrMissingMandatory);
    }
    if (isNew || changed.empty()) return;

    // The naming attribute may lose other values, but one must still match the object's name. An
    // object named "Anna" with the values "Anna" and "Ann" can drop "Ann", but not "Anna".
    if (std::ranges::count(changed, entry.name.type)) {
        const Syntax syntax = AttributeNamed(entry.name.type).syntax;
        Require(store.Exists(
                    "SELECT 1 FROM attribute_values WHERE entry = ? AND attribute = ? AND key = ?",
                    entry.id, entry.name.type, ComparableText(entry.name.value, syntax)),
                kErrNamingValueRemoved);
    }
    store.Execute("UPDATE entries SET modified = ? WHERE id = ?", CurrentTime(), entry.id);
}

// An attribute is allowed by the object's class, by being the one that names the object, or, on a
// partition root, by the partition class. The object class itself is refused even where the class
// lists it.
const AttributeDefinition& EntryEditor::Allowed(std::string_view name) const {
    const AttributeDefinition& attribute = AttributeNamed(name);
    const bool isAllowed =
        entry.objectClass->Allows(attribute.name) || attribute.name == entry.name.type ||
        (entry.isPartitionRoot && ClassNamed(kPartitionClass).Allows(attribute.name));
    Require(isAllowed && attribute.name != kObjectClass, kErrIllegalAttribute);
    return attribute;
}

std::vector<StoredValue> EntryEditor::Prepare(const AttributeDefinition& attribute,
                                              const Change& change) {
    std::vector<StoredValue> values;
    for (const DsValue& value : change.values) {
        try {
            values.push_back(ToStored(directory, attribute, value));
        } catch (const Refusal& refusal) {
            // A value that names a removed object went with that object.
            if (Adds(change.type) || refusal.Code() != kErrSyntaxViolation) throw;
            // A stored value of this kind cannot exist any more, so removing it fails as not
            // found, while for the clearing changes it is left out of the result and the rest go
            // on.
            Require(change.type != ChangeType::kRemoveValue, kErrNoSuchValue);
        }
        if (Adds(change.type)) CheckLimits(attribute, value);
    }
    if (!Adds(change.type)) return values;
    Require(AreDistinct(values), kErrDuplicateValue);
    // Counts just the values of this change; Add looks at what is already stored.
    Require(values.size() <= 1 || !(attribute.flags & kAttrSingleValued), kErrSingleValued);
    return values;
}

// The order of the tests matters. The system passes everything, server-only attributes are closed
// to all others even on a new object, and the maker of a new object is then let through before
// server-written attributes and the rights held are looked at.
void EntryEditor::CheckRights(const AttributeDefinition& attribute, const Change& change,
                              const std::vector<StoredValue>& values) const {
    const EntryId caller = directory.GetCaller().id;
    if (caller == kSystemId) return;
    Require(!(attribute.flags & kAttrServerOnly), kErrNoAccess);
    if (!rights) return;
    Require(!(attribute.flags & kAttrServerWritten), kErrNoAccess);

    const std::uint32_t held = rights->ToAttribute(attribute.name);
    if (held & kAttrWrite) return;
    // These changes drop stored values that the change need not list. Overwriting belongs here for
    // a single-valued attribute, because Overwrite clears it first.
    const bool dropsOthers =
        change.type == ChangeType::kRemoveAttribute || change.type == ChangeType::kClearAttribute ||
        (change.type == ChangeType::kOverwriteValue && (attribute.flags & kAttrSingleValued));
    // Also true of an empty list, so removing a whole attribute without naming values would pass
    // on this test alone; `dropsOthers` is what stops it.
    const bool namesOnlyCaller = std::ranges::all_of(
        values, [&](const StoredValue& value) { return value.reference == caller; });
    // Without the write right, the self right lets callers add or remove values that refer to
    // themselves and nothing else.
    Require((held & kAttrSelf) && namesOnlyCaller && !dropsOthers, kErrNoAccess);
}

void EntryEditor::CheckTargets(const AttributeDefinition& attribute,
                               const std::vector<StoredValue>& values) const {
    if (attribute.name == kMember) return CheckMembers(values);
    if (attribute.name != kSecurityEquals) return;
    // Whoever hands out an object's rights must be in charge of that object.
    const std::vector<EntryId> present = directory.References(entry.id, kSecurityEquals);
    for (const StoredValue& value : values) {
        // An equivalence the object already has gives it nothing new, so repeating it takes no
        // right over the other object.
        if (std::ranges::count(present, value.reference)) continue;
        directory.RequireRights(value.reference, kAcl, kAttrWrite);
    }
}

void EntryEditor::CheckMembers(const std::vector<StoredValue>& values) const {
    const auto rule =
        std::ranges::find(kMemberRules, entry.objectClass->name, &MemberRule::ofClass);
    // A class without a rule takes members of any class.
    if (rule == std::end(kMemberRules)) return;
    for (const StoredValue& value : values) {
        const ObjectClass& member = *directory.Get(value.reference).objectClass;
        Require(std::ranges::any_of(rule->memberClasses,
                                    [&](std::string_view name) { return member.IsA(name); }),
                kErrSyntaxViolation);
    }
}

// To its maker, a new object has no ACL as long as that holds only what the making granted.
bool EntryEditor::CountsAsPresent(const AttributeDefinition& attribute) const {
    if (attribute.name != kAcl) return Has(attribute.name);
    // A row for the caller under the entry rights name is overlooked, but any other ACL row makes
    // the attribute present. The overlooked row still holds its place, so adding a value with the
    // same trustee and name is refused as a duplicate.
    return store.Exists(
        "SELECT 1 FROM attribute_values WHERE entry = ? AND attribute = 'ACL'"
        " AND NOT (reference = ? AND key = ?)",
        entry.id, directory.GetCaller().id, kEntryRightsName);
}

bool EntryEditor::Has(std::string_view attribute) const {
    return store.Exists("SELECT 1 FROM attribute_values WHERE entry = ? AND attribute = ?",
                        entry.id, attribute);
}

// Answers false, and leaves the stored row as it is, if the insert runs into an existing value.
// Add, Overwrite and Grant each make something different of that.
bool EntryEditor::TryInsert(std::string_view attribute, const StoredValue& value) {
    return store.Execute(
        "INSERT OR IGNORE INTO attribute_values (entry, attribute, reference, key, data)"
        " VALUES (?, ?, ?, ?, ?)",
        entry.id, attribute, value.reference, value.key, Blob{value.data});
}

void EntryEditor::Add(const AttributeDefinition& attribute, const StoredValue& value) {
    // Must be read before the insert, after which the attribute always has a value. Trying the
    // insert first makes a repeated value a duplicate, and a different second value a breach of
    // the single-value rule.
    const bool isFull = (attribute.flags & kAttrSingleValued) && Has(attribute.name);
    Require(TryInsert(attribute.name, value), kErrDuplicateValue);
    Require(!isFull, kErrSingleValued);
}

void EntryEditor::Overwrite(const AttributeDefinition& attribute, const StoredValue& value) {
    if (attribute.flags & kAttrSingleValued) Clear(attribute);
    // In a multi-valued attribute the other values stay. If reference and key are already there,
    // the data alone is replaced, as when a trustee's ACL value for an attribute gets other
    // rights.
    if (TryInsert(attribute.name, value)) return;
    store.Execute(
        "UPDATE attribute_values SET data = ?"
        " WHERE entry = ? AND attribute = ? AND reference = ? AND key = ?",
        Blob{value.data}, entry.id, attribute.name, value.reference, value.key);
}

// An ACL value must match in its rights too: if they differ, somebody else has changed them.
bool EntryEditor::Erase(const AttributeDefinition& attribute, const StoredValue& value) {
    // For other attributes reference and key decide, so a difference in data does not keep a value
    // from being removed.
    return store.Execute(
        "DELETE FROM attribute_values WHERE entry = ? AND attribute = ? AND reference = ?"
        " AND key = ? AND (attribute <> 'ACL' OR data = ?)",
        entry.id, attribute.name, value.reference, value.key, Blob{value.data});
}

bool EntryEditor::Clear(const AttributeDefinition& attribute) {
    return store.Execute("DELETE FROM attribute_values WHERE entry = ? AND attribute = ?", entry.id,
                         attribute.name);
}

}  // namespace network
