#include "browser/search/search_filter.h"

#include <algorithm>
#include <limits>

#include "client/common/ds_constants.h"
#include "platform/system/text.h"
#include "resources/browser/search_dialog.h"

namespace qxtree {
namespace {

namespace op = search_dialog;
using enum FilterToken;
using Item = FilterCursor::Item;

constexpr std::string_view kObjectClass = "Object Class";

constexpr Syntax kComparable[] = {
    Syntax::kDistinguishedName, Syntax::kCaseExactString, Syntax::kCaseIgnoreString,
    Syntax::kPrintableString,   Syntax::kNumericString,   Syntax::kInteger,
    Syntax::kTelephoneNumber,   Syntax::kClassName,       Syntax::kCounter,
};

bool IsNumber(Syntax syntax) {
    return syntax == Syntax::kInteger || syntax == Syntax::kCounter || syntax == Syntax::kTime ||
           syntax == Syntax::kInterval;
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

std::string_view SkipBlanks(std::string_view text) {
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

/// Checked by IsAcceptableValue before.
DsValue ValueOf(Syntax syntax, const std::string& text) {
    if (!IsNumber(syntax)) return text;
    return static_cast<std::int32_t>(ParseInteger(SkipBlanks(text)).value_or(0));
}

}  // namespace

std::vector<int> OperatorsFor(Syntax syntax, std::uint16_t syntaxFlags) {
    std::vector<int> operators{op::kNotPresent, op::kPresent};
    if (std::ranges::count(kComparable, syntax) == 0) return operators;
    if (syntaxFlags & kSyntaxEquality)
        operators.insert(operators.end(), {op::kNotEqualTo, op::kEqualTo});
    if (syntaxFlags & kSyntaxOrdering) {
        operators.insert(operators.end(), {op::kLessOrEqual, op::kGreaterOrEqual});
    }
    return operators;
}

bool IsAcceptableValue(Syntax syntax, std::string_view value) {
    value = SkipBlanks(value);
    if (value.empty()) return false;
    if (syntax == Syntax::kCounter) {
        if (!std::ranges::all_of(value, IsDigit)) return false;
    } else if (IsNumber(syntax)) {
        const std::string_view digits = value.starts_with('-') ? value.substr(1) : value;
        if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return false;
    } else {
        return true;
    }
    const auto number = ParseInteger(value);
    return number && *number >= std::numeric_limits<std::int32_t>::min() &&
           *number <= std::numeric_limits<std::int32_t>::max();
}

std::vector<Item> FilterTokens(std::string_view className,
                               const std::optional<SearchCondition>& condition) {
    if (className.empty()) return {{kEnd}};
    std::vector<Item> tokens{{kOpen},
                             {kAttribute, std::string(kObjectClass), Syntax::kClassName},
                             {kEqual},
                             {kValue, std::string(className), Syntax::kClassName},
                             {kClose}};
    if (condition) {
        const auto& [attribute, syntax, chosen, value] = *condition;
        const bool negated = chosen == op::kNotEqualTo || chosen == op::kNotPresent;
        const bool presence = chosen == op::kPresent || chosen == op::kNotPresent;
        tokens.insert(tokens.end(), {{kAnd}, {kOpen}});
        if (negated) tokens.insert(tokens.end(), {{kNot}, {kOpen}});
        if (presence) tokens.push_back({kPresent});
        tokens.push_back({kAttribute, attribute, syntax});
        if (!presence) {
            const FilterToken relation = chosen == op::kGreaterOrEqual ? kGreaterOrEqual
                                         : chosen == op::kLessOrEqual  ? kLessOrEqual
                                                                       : kEqual;
            tokens.insert(tokens.end(), {{relation}, {kValue, ValueOf(syntax, value), syntax}});
        }
        tokens.push_back({kClose});
        if (negated) tokens.push_back({kClose});
    }
    tokens.push_back({kEnd});
    return tokens;
}

}  // namespace qxtree
