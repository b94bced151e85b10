/*
 * Tests objects against a filter by building a tree of matchers in the filter's shape.
 * Construction resolves attributes and classes and converts the wanted values once, so a bad
 * filter is refused before any object is looked at. ReadAlong may then be called to fetch the
 * values of a container's subordinates in bulk; without it, Matches queries object by object. Each
 * matcher refers to its part of the filter, which must outlive it.
 */
#include "network/directory/filter.h"

#include <algorithm>

#include "client/common/results.h"
#include "network/directory/directory.h"
#include "network/directory/rights.h"
#include "network/directory/value_codec.h"
#include "network/store/store.h"

namespace network {
namespace {

using Kind = Filter::Kind;

constexpr std::string_view kAnyAttribute = "*";

// Distinguished names are left out because their values are matched by the object they refer to,
// not by pattern or order.
bool IsText(Syntax syntax) {
    return syntax != Syntax::kDistinguishedName && HasSyntax(std::string(), syntax);
}

bool IsNumber(Syntax syntax) {
    return HasSyntax(0, syntax);
}

}  // namespace

Matcher::Matcher(const Directory& directory, const Filter& filter)
    : directory(directory), filter(filter) {
    for (const Filter& operand : filter.operands) operands.emplace_back(directory, operand);
    // `attribute` stays null for these kinds, which is how ReadAlong knows that they have no
    // values of their own to read.
    if (filter.kind == Kind::kAnd || filter.kind == Kind::kOr || filter.kind == Kind::kNot) return;

    attribute = &AttributeNamed(filter.attribute);
    if (filter.kind == Kind::kPresent) return;
    if (filter.kind == Kind::kAtLeast || filter.kind == Kind::kAtMost) {
        Require(IsText(attribute->syntax) || IsNumber(attribute->syntax), kErrSyntaxViolation);
    }

    DsValue value = filter.value;
    auto* acl = std::get_if<Object_ACL_T>(&value);
    // Changes only the copy that is converted. The filter keeps its "*", by which MatchesAcl
    // recognises that any attribute will do.
    if (acl && acl->attribute == kAnyAttribute) acl->attribute = kAllAttributesName;
    wanted = ToStored(directory, *attribute, value);
    if (attribute->name == kObjectClass) wantedClass = &ClassNamed(std::get<std::string>(value));
}

void Matcher::ReadAlong(EntryId subordinatesOf, std::string_view from) {
    for (Matcher& operand : operands) operand.ReadAlong(subordinatesOf, from);
    // An object's class comes with its entry, so there are no values to read ahead for it.
    if (!attribute || attribute->name == kObjectClass) return;
    container = subordinatesOf;
    // Only an ACL, or a number that is ordered, is compared by more than its key.
    const bool withData = attribute->syntax == Syntax::kObjectAcl ||
                          ((filter.kind == Kind::kAtLeast || filter.kind == Kind::kAtMost) &&
                           !IsText(attribute->syntax));
    subordinates =
        std::make_unique<SubordinateValues>(directory, container, attribute->name, from, withData);
}

bool Matcher::Matches(const Entry& entry, ObjectRights& rights) {
    const auto holds = [&](Matcher& operand) { return operand.Matches(entry, rights); };
    // Without operands, "and" and "not" hold and "or" does not. With several, "not" holds only if
    // every one of them fails.
    if (filter.kind == Kind::kAnd) return std::ranges::all_of(operands, holds);
    if (filter.kind == Kind::kOr) return std::ranges::any_of(operands, holds);
    if (filter.kind == Kind::kNot) return std::ranges::none_of(operands, holds);

    if (attribute->name == kObjectClass) {
        // No class is wanted when the filter asks merely whether the attribute is present, and
        // every object has a class.
        return !wantedClass || entry.objectClass->IsA(wantedClass->name) ||
               (entry.isPartitionRoot && wantedClass->name == kPartitionClass);
    }
    if (!HasMatchingValue(entry)) return false;
    // Whoever may browse an object knows its name.
    if (attribute->name == entry.name.type && filter.kind != Kind::kPresent &&
        MatchesValue({.key = ComparableText(entry.name.value, attribute->syntax)})) {
        return true;
    }
    // Rights are asked for last, so an object without a matching value never needs them. A match
    // on a value other than the object's name takes the compare right; lacking it, the answer is
    // false, which a "not" around it turns into true.
    return rights.Get().MaySee(*attribute, kAttrCompare);
}

bool Matcher::HasMatchingValue(const Entry& entry) {
    const auto isMatching = [this](const StoredValue& candidate) { return IsMatching(candidate); };
    // The values read along cover one container's subordinates. An object from elsewhere, such as
    // one whose parent differs, is queried by itself.
    if (subordinates && entry.parent == container) {
        return std::ranges::any_of(subordinates->Of(entry.id), isMatching);
    }
    Query row = directory.GetStore().Select(
        "SELECT reference, key, data FROM attribute_values WHERE entry = ? AND attribute = ?",
        entry.id, attribute->name);
    while (row.Next()) {
        if (isMatching({row.Get<EntryId>(0), row.Get<std::string>(1), row.Get<std::string>(2)})) {
            return true;
        }
    }
    return false;
}

// For an ACL value the reference is the trustee, so both trustee and value have to agree.
bool Matcher::IsMatching(const StoredValue& candidate) const {
    if (filter.kind == Kind::kPresent) return true;
    return candidate.reference == wanted.reference && MatchesValue(candidate);
}

bool Matcher::MatchesValue(const StoredValue& candidate) const {
    const Syntax syntax = attribute->syntax;
    if (syntax == Syntax::kObjectAcl) return MatchesAcl(candidate);
    // Equal and approximate differ for ACL values alone, which were dealt with above. In text, "*"
    // in the wanted key works as a wildcard.
    if (filter.kind == Kind::kEqual || filter.kind == Kind::kApproximate) {
        return IsText(syntax) ? MatchesPattern(candidate.key, wanted.key)
                              : candidate.key == wanted.key;
    }
    // Text is ordered by its key, numbers by their decoded data, which is why ReadAlong has to
    // fetch the data for an ordered number.
    const std::strong_ordering order =
        IsText(syntax) ? candidate.key <=> wanted.key
                       : std::get<std::int32_t>(DecodeValue(candidate.data, syntax)) <=>
                             std::get<std::int32_t>(filter.value);
    return filter.kind == Kind::kAtLeast ? order >= 0 : order <= 0;
}

bool Matcher::MatchesAcl(const StoredValue& candidate) const {
    const auto& sought = std::get<Object_ACL_T>(filter.value);
    if (sought.attribute != kAnyAttribute && candidate.key != wanted.key) return false;
    const auto acl = std::get<Object_ACL_T>(DecodeValue(candidate.data, Syntax::kObjectAcl));
    // Equal wants exactly the sought rights, other kinds at least those. If 0x3 is sought and 0x7
    // is held, equal fails, while 0x7 & 0x3 gives 0x3 and passes.
    return (filter.kind == Kind::kEqual ? acl.rights : acl.rights & sought.rights) == sought.rights;
}

// Compares characters as they are, so callers must fold the case of both sides first. For "a*b*c"
// and "axxbyyc", the start "a" is cut off, "b" is found in "xxbyyc", and the remaining "yyc" ends
// with "c".
bool MatchesPattern(std::string_view text, std::string_view pattern) {
    std::size_t star = pattern.find('*');
    if (star == pattern.npos) return text == pattern;
    if (!text.starts_with(pattern.substr(0, star))) return false;
    text.remove_prefix(star);
    pattern.remove_prefix(star + 1);

    while ((star = pattern.find('*')) != pattern.npos) {
        // Taking the earliest find leaves the most text for the later pieces, so there is no need
        // to go back and try another. What matched is cut off and cannot serve twice: "ab*ba" does
        // not match "aba".
        const std::size_t found = text.find(pattern.substr(0, star));
        if (found == text.npos) return false;
        text.remove_prefix(found + star);
        pattern.remove_prefix(star + 1);
    }
    return text.ends_with(pattern);
}

}  // namespace network
