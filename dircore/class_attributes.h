#pragma once

#include <set>
#include <string>
#include <string_view>

#include "client/qxnet/context.h"

/// The naming, mandatory and optional attributes of the class and of its superclasses.
QX_API DsResult ReadAttributesOfClass(ContextHandle context, std::string_view className,
                                      std::set<std::string>& attributes);
