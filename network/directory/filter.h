#pragma once

#include "network/directory/stored_value.h"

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

    /// An attribute that may not be compared counts as one without values.
    bool Matches(const Entry& entry, ObjectRights& rights) const;

private:
    bool HasMatchingValue(const Entry& entry) const;
    bool MatchesValue(const StoredValue& candidate) const;
    bool MatchesAcl(const StoredValue& candidate) const;

    const Directory& directory;
    const Filter& filter;
    const AttributeDefinition* attribute = nullptr;
    const ObjectClass* wantedClass = nullptr;
    StoredValue wanted;
    std::vector<Matcher> operands;
};

/// In the pattern, "*" stands for any text.
bool MatchesPattern(std::string_view text, std::string_view pattern);

}  // namespace network
