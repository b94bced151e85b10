#pragma once

#include "network/directory/rights.h"
#include "network/directory/stored_value.h"

namespace network {

class Store;

/// Changes the values of one object, as far as the schema and the caller's rights allow.
class EntryEditor {
public:
    /// For an object that is just being made, whose attributes take no rights of their own.
    EntryEditor(const Directory& directory, const Entry& entry);
    EntryEditor(const Directory& directory, const Entry& entry, Rights rights);

    void Apply(const Change& change);
    /// Stores an ACL value, unless there is one for that trustee and attribute.
    void Grant(EntryId trustee, std::string_view attribute, std::uint32_t granted);
    /// Refuses what the changes have left of the object if it lacks its name or a mandatory value.
    void Finish();

private:
    const AttributeDefinition& Allowed(std::string_view name) const;
    std::vector<StoredValue> Prepare(const AttributeDefinition& attribute, const Change& change);
    void CheckRights(const AttributeDefinition& attribute, const Change& change,
                     const std::vector<StoredValue>& values) const;
    void CheckTargets(const AttributeDefinition& attribute,
                      const std::vector<StoredValue>& values) const;
    /// Refuses a member of a class that the object's class does not take.
    void CheckMembers(const std::vector<StoredValue>& values) const;
    bool CountsAsPresent(const AttributeDefinition& attribute) const;
    bool Has(std::string_view attribute) const;
    bool TryInsert(std::string_view attribute, const StoredValue& value);
    void Add(const AttributeDefinition& attribute, const StoredValue& value);
    void Overwrite(const AttributeDefinition& attribute, const StoredValue& value);
    bool Erase(const AttributeDefinition& attribute, const StoredValue& value);
    bool Clear(const AttributeDefinition& attribute);

    const Directory& directory;
    Store& store;
    const Entry& entry;
    std::optional<Rights> rights;
    std::vector<std::string_view> changed;
};

}  // namespace network
