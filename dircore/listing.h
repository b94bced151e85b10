#pragma once

#include <functional>
#include <string>
#include <vector>

#include "client/qxnet/buffer.h"

/// Is given an object's own name.
using SubordinateVisitor = std::function<void(const std::string& name, const DsObjectInfo& info)>;

/// Visits the objects of a container whose names fit the pattern, in the directory's order. An
/// empty pattern fits all. A long listing spins the pointer; no message is shown.
QX_API DsResult ForEachSubordinate(ContextHandle context, std::string_view container,
                                   std::string_view pattern, const SubordinateVisitor& visit);

/// Appends the full names of the objects of the class that a search from `base` finds, below it or
/// in its whole subtree. A long search spins the pointer; no message is shown.
QX_API DsResult FindObjectsOfClass(ContextHandle context, std::string_view base, bool subtree,
                                   std::string_view className, std::vector<std::string>& found);
