#pragma once

// A search template file: six fields of text, each ended by "$" CR LF, and then a NUL.

#include <optional>
#include <string>
#include <string_view>

#include "platform/system/export.h"

namespace qxtree {

struct SearchCriteria {
    /// A full name, or "[Root]".
    std::string start;
    bool subtree = false;
    /// The directory's names, not those that the user sees.
    std::string className;
    /// "None" for no condition.
    std::string property;
    /// The number of the operator's text; none without a condition.
    std::optional<int> op;
    std::string value;
};

/// The bytes of the file.
QX_API std::string WriteCriteriaFile(const SearchCriteria& criteria);
/// None unless the file holds at least a start, the subtree flag, a class and a property. A field
/// ends only at "$" CR LF, so that it may hold either.
QX_API std::optional<SearchCriteria> ReadCriteriaFile(std::string_view contents);

}  // namespace qxtree
