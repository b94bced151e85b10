#pragma once

// What the search dialog asks of the directory: the class, and at most one condition on one
// property.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/qxnet/search.h"

namespace qxtree {

struct SearchCondition {
    std::string attribute;
    Syntax syntax = Syntax::kUnknown;
    /// One of the operators of search_dialog.h.
    int op = 0;
    std::string value;
};

/// The operators that a property of the syntax offers, in the order in which they are listed.
QX_API std::vector<int> OperatorsFor(Syntax syntax, std::uint16_t syntaxFlags);

/// Whether the text will do as the value of a comparison. Numbers have to fit 32 bits.
QX_API bool IsAcceptableValue(Syntax syntax, std::string_view value);

/// (Object Class equal to the class) and the condition; an empty class matches every object. The
/// tokens end with FilterToken::kEnd.
QX_API std::vector<FilterCursor::Item> FilterTokens(
    std::string_view className, const std::optional<SearchCondition>& condition);

}  // namespace qxtree
