#pragma once

#include <optional>

#include "network/directory/entry.h"

namespace network {

class Directory;

/// A value as the database holds it. Two are equal if reference and key are.
struct StoredValue {
    EntryId reference = kNoEntry;
    std::string key;
    std::string data;
};

/// Finds the object that the value names, through any alias, and spells names of the schema as the
/// schema does. Refuses a value that is not of the attribute's syntax or names nothing.
StoredValue ToStored(const Directory& directory, const AttributeDefinition& attribute,
                     DsValue value);

/// Refuses a value that is too small or too large for the attribute, or has characters that its
/// syntax does not.
void CheckLimits(const AttributeDefinition& attribute, const DsValue& value);

/// What is left of a text of that syntax when the differences that do not count are taken out.
std::string ComparableText(std::string_view text, Syntax syntax);

/// The name of an attribute as the schema spells it, or kEntryRightsName or kAllAttributesName.
std::optional<std::string_view> ProtectedName(std::string_view name);

}  // namespace network
