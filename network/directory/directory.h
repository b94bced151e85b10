#pragma once

#include <map>
#include <optional>
#include <span>

#include "network/directory/entry.h"
#include "platform/system/scope_guard.h"

namespace network {

class Rights;
class Store;

/// Who the directory acts for.
struct Caller {
    EntryId id = kPublicId;
    /// The full name as it was at login; the root for a caller who has not logged in.
    Name loginName;
};

/// What to do when a name ends at an alias. One in the middle of a name is always followed.
enum class Aliases { kFollow, kKeep };

/// The tree of objects. Every operation runs inside its caller's transaction, and throws a Refusal
/// when a rule is broken. Other topics' tables may say `REFERENCES entries ON DELETE CASCADE`.
class QX_API Directory {
public:
    explicit Directory(Store& store) : store(store) {}

    Store& GetStore() const { return store; }

    /// Makes the root, which everybody may browse.
    void CreateTree(std::string_view treeName);
    std::string TreeName() const;

    /// The classes of this tree, which may lack some of the schema's.
    std::vector<const ObjectClass*> Classes() const;
    bool HasClass(const ObjectClass& objectClass) const;
    void OmitClass(std::string_view name);

    // Who is asking.

    const Caller& GetCaller() const { return caller; }
    void SetCaller(Caller who) { caller = std::move(who); }
    /// Until the result goes out of scope.
    ScopedValue<Caller> ActAs(EntryId id) { return {caller, Caller{id}}; }

    // Looking things up, as a server does: no right is needed.

    std::optional<Entry> Find(EntryId id) const;
    std::optional<Entry> Find(const Name& name, Aliases aliases = Aliases::kFollow) const;
    /// These refuse with kErrNoSuchEntry.
    Entry Get(EntryId id) const;
    Entry Get(const Name& name, Aliases aliases = Aliases::kFollow) const;
    /// The object that an alias stands for; any other object itself.
    Entry Target(const Entry& entry) const;
    Name NameOf(EntryId id) const;
    /// The object, then each container above it up to the root.
    std::vector<EntryId> Lineage(EntryId id) const;
    /// The direct subordinates, by name.
    std::vector<Entry> Children(EntryId container) const;

    /// Between full names and IDs, "[Public]" and "[Inheritance Mask]" included.
    std::optional<EntryId> FindId(std::string_view fullName) const;
    EntryId IdOf(std::string_view fullName) const;
    std::string FullName(EntryId id, NameForm form = NameForm::kTypeless) const;

    /// In the order in which they were added. A stream's value holds its contents.
    std::vector<DsValue> Values(EntryId id, std::string_view attribute,
                                NameForm form = NameForm::kTypeless) const;
    /// The first value, if there is one.
    template <typename T>
    std::optional<T> Value(EntryId id, std::string_view attribute) const {
        std::vector<DsValue> values = Values(id, attribute);
        if (values.empty()) return std::nullopt;
        return std::get<T>(std::move(values.front()));
    }
    /// The objects that the attribute's values name, and the objects whose attribute names this
    /// one.
    std::vector<EntryId> References(EntryId id, std::string_view attribute) const;
    std::vector<EntryId> Referrers(EntryId id, std::string_view attribute) const;

    // Rights.

    /// Everybody whose rights the subject has: itself, the containers above it, the root, what its
    /// "Security Equals" names, and "[Public]".
    std::vector<EntryId> SecurityEquivalents(EntryId subject) const;
    /// The subject's rights to the object, kept for as long as nothing is written, undone or
    /// committed by another program: a page that reads thousands of files asks the same of the
    /// same few objects for each.
    Rights RightsOf(EntryId subject, EntryId object) const;
    /// To an attribute, kEntryRightsName or kAllAttributesName; implied rights are spelled out.
    std::uint32_t EffectiveRights(EntryId subject, EntryId object, std::string_view what) const;
    /// Refuses with kErrNoAccess unless the caller has all of these rights.
    void RequireRights(EntryId object, std::string_view what, std::uint32_t rights) const;

    // What the caller asks for, as far as the caller's rights go.

    /// Those of the attributes that have values and may be read. Streams come without contents.
    /// `rights` are the caller's to the object, if they are known already.
    std::vector<Attribute> Read(const Entry& entry, std::span<const std::string> attributes,
                                NameForm form = NameForm::kTypeless,
                                const Rights* rights = nullptr) const;
    /// The names of all attributes that the object may have.
    std::vector<std::string> AllowedAttributes(const Entry& entry) const;

    /// Supplies the naming attribute, "Object Class" and the class's default trustees.
    EntryId Add(const Name& name, std::string_view className, std::vector<Attribute> attributes);
    EntryId Add(std::string_view fullName, std::string_view className,
                std::vector<Attribute> attributes = {});
    /// Adds many objects of one class, looking at the container and the caller's rights only once.
    std::vector<EntryId> AddAll(EntryId container, std::string_view className,
                                std::span<const NewEntry> entries);
    /// Applies the changes in order.
    void Modify(EntryId id, std::span<const Change> changes);
    void Modify(EntryId id, const Change& change) { Modify(id, std::span(&change, 1)); }
    void Rename(EntryId id, const NamePart& newName, bool keepOldName);
    void Move(EntryId id, EntryId container, const NamePart& newName);
    /// Its aliases and all values that name it go with it.
    void Remove(EntryId id);

    // What servers record. The schema is enforced, but no right is needed.

    /// Replaces the attribute's values; none removes it.
    void Set(EntryId id, std::string_view attribute, std::vector<DsValue> values);
    /// Adds a value, or replaces an equal one or a single-valued attribute's only one.
    void Put(EntryId id, std::string_view attribute, DsValue value);

    /// Makes a container the root of a partition whose master replica lies on `server`.
    void CreatePartition(EntryId root, EntryId server);
    void SetPartitionRoot(EntryId container, bool isRoot);
    /// The root of the partition that holds the object.
    EntryId PartitionOf(EntryId id) const;

    // What has come due by the clock, as a call that only reads sees it where the write that would
    // store it could not be had.

    /// Values and partition roots that stand in place of the stored ones.
    struct Standing {
        std::map<std::pair<EntryId, std::string>, std::vector<DsValue>> values;
        std::map<EntryId, bool> partitionRoots;
    };
    /// Until the result goes out of scope, Set and SetPartitionRoot go into `standing` and store
    /// nothing, and every look sees what they put there.
    ScopedValue<Standing*> Stand(Standing& standing) { return {this->standing, &standing}; }
    /// The entry read from the store as every look sees it meanwhile.
    Entry AsStanding(Entry entry) const;

private:
    std::optional<Entry> AsStanding(std::optional<Entry> entry) const;

    Store& store;
    Caller caller;
    Standing* standing = nullptr;
};

}  // namespace network
