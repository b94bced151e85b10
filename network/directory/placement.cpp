/*
 * Decides whether a class of object may stand in a container, and settles the typed name it would
 * have. Both work from the expanded ObjectClass, so inherited containment and naming count.
 */
#include "network/directory/placement.h"

#include <algorithm>

#include "client/common/results.h"
#include "network/store/refusal.h"
#include "platform/system/text.h"

namespace network {

bool CanContain(const Entry& container, const ObjectClass& objectClass) {
    if (!container.IsContainer()) return false;
    if (objectClass.name == kAliasClass) return true;
    return std::ranges::any_of(objectClass.containment, [&](std::string_view allowed) {
        // Top in the list means the root entry alone. Most container classes descend from Top, so
        // IsA would let a Country into an Organization.
        return allowed == kTopClass ? container.id == kRootId : container.objectClass->IsA(allowed);
    });
}

NamePart TypedName(const ObjectClass& objectClass, const NamePart& name) {
    const auto naming = std::ranges::find_if(objectClass.naming, [&](std::string_view type) {
        // An untyped name takes the first naming attribute.
        return name.type.empty() || EqualsIgnoringCase(type, name.type);
    });
    Require(naming != objectClass.naming.end(), kErrIllegalName);
    Require(!name.value.empty() && !IsReservedName(name.value), kErrIllegalName);

    const AttributeDefinition& attribute = AttributeNamed(*naming);
    if (attribute.flags & kAttrSized) {
        const std::size_t length = CharacterCount(name.value);
        Require(length >= attribute.lower && length <= attribute.upper, kErrIllegalName);
    }
    return {std::string(*naming), name.value};
}

}  // namespace network
