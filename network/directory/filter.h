#pragma once

#include <memory>

#include "network/directory/stored_value.h"
#include "network/directory/subordinate_values.h"

namespace network {

class ObjectRights;
class Rights;

/// A condition on an object's attributes.
struct Filter {
    enum class Kind { kAnd, kOr, kNot, kPresent, kEqual, kAtLeast, kAtMost, kApproximate };

    /// As it stands, it matches every object.
    Kind kind = Kind::kAnd;
    std::string attribute;
    DsValue value;
    std::vector<Filter> operands;
};

/// A filter that was checked against the schema, with the objects that it names looked up.
class Matcher {
public:
    Matcher(const Directory& directory, const Filter& filter);

    /// The subordinates of `container` are offered next, in the order of their names from the
    /// folded name `from` on: their compared values are read along with them.
    void ReadAlong(EntryId container, std::string_view from);

    /// An attribute that may not be compared counts as one without values.
    bool Matches(const Entry& entry, ObjectRights& rights);

private:
    bool HasMatchingValue(const Entry& entry);
    bool IsMatching(const StoredValue& candidate) const;
    bool MatchesValue(const StoredValue& candidate) const;
    bool MatchesAcl(const StoredValue& candidate) const;

    const Directory& directory;
    const Filter& filter;
    const AttributeDefinition* attribute = nullptr;
    const ObjectClass* wantedClass = nullptr;
    StoredValue wanted;
    std::vector<Matcher> operands;
    EntryId container = kNoEntry;
    std::unique_ptr<SubordinateValues> subordinates;
};

/// In the pattern, "*" stands for any text.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace network
