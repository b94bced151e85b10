#pragma once

#include "network/directory/schema_data.h"
#include "platform/system/export.h"

namespace network {

// The classes and attributes that the directory's own rules speak of.
inline constexpr std::string_view kTopClass = "Top";
inline constexpr std::string_view kAliasClass = "Alias";
inline constexpr std::string_view kPartitionClass = "Partition";
inline constexpr std::string_view kObjectClass = "Object Class";
inline constexpr std::string_view kAcl = "ACL";
inline constexpr std::string_view kAliasedObjectName = "Aliased Object Name";
inline constexpr std::string_view kSecurityEquals = "Security Equals";
inline constexpr std::string_view kReplica = "Replica";

/// A class with everything that it inherits; its superclasses stand nearest first.
struct QX_API ObjectClass : ClassDefinition {
    /// These take names as the schema spells them.
    bool IsA(std::string_view className) const;
    bool Allows(std::string_view attribute) const;
    bool Requires(std::string_view attribute) const;

    bool IsContainer() const { return flags & kClassContainer; }

    /// Only what the class adds to its superclasses.
    const ClassDefinition* own = nullptr;
};

// Names are looked up without regard to case; null if there is none.
QX_API const ObjectClass* FindClass(std::string_view name);
QX_API const AttributeDefinition* FindAttribute(std::string_view name);

/// These refuse a name that the schema does not have.
QX_API const ObjectClass& ClassNamed(std::string_view name);
QX_API const AttributeDefinition& AttributeNamed(std::string_view name);

/// In the order of their names.
QX_API std::span<const ObjectClass> AllClasses();
QX_API std::span<const AttributeDefinition> AllAttributes();
/// In the order of their ids.
QX_API std::span<const SyntaxDefinition> AllSyntaxes();

}  // namespace network
