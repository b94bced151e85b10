#pragma once

#include <vector>

#include "client/qxnet/context.h"

/// A property to which rights can be given.
struct NPropNameListItem {
    std::string displayName;
    std::string name;
};

using PropertyList = std::vector<NPropNameListItem>;

namespace qxdirkit {

/// The properties of a class, or without one all that the schema has. Those of the servers alone
/// are left out, and so is any whose display name is taken.
DsResult ReadProperties(ContextHandle context, std::string_view className,
                        PropertyList& properties);

}  // namespace qxdirkit
