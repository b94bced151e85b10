#pragma once

// Where an object may stand, and under which name.

#include "network/directory/entry.h"

namespace network {

QX_API bool CanContain(const Entry& container, const ObjectClass& objectClass);

/// The name with the type that the class is named by. Refuses one that the class cannot have.
NamePart TypedName(const ObjectClass& objectClass, const NamePart& name);

}  // namespace network
