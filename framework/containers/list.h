#pragma once

#include <memory>
#include <vector>

/// A list that owns its elements, which may be of derived classes and never move.
template <typename T>
using NList = std::vector<std::unique_ptr<T>>;

/// A list of elements that others own.
template <typename T>
using NXList = std::vector<T*>;
