#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/qxnet/context.h"

/// The naming, mandatory and optional attributes of the class and of its superclasses, in the
/// order of the class's definition. A name may stand more than once.
QX_API DsResult ReadAttributesOfClass(ContextHandle context, std::string_view className,
                                      std::vector<std::string>& attributes);
/// The same as a set.
QX_API DsResult ReadAttributesOfClass(ContextHandle context, std::string_view className,
                                      std::set<std::string>& attributes);
