/*
 * Converts search criteria to the text of a template file and back. WriteCriteriaFile puts out six
 * fields whether or not there is a condition; ReadCriteriaFile splits the text with Fields and
 * accepts shorter files, filling in what is absent. Both use "None" as the property that means no
 * condition.
 */
#include "browser/search/criteria_file.h"

#include <vector>

#include "dircore/names.h"
#include "platform/system/text.h"

namespace qxtree {
namespace {

constexpr std::string_view kFieldEnd = "$\r\n";
constexpr std::string_view kNoProperty = "None";
constexpr int kNoOperator = -1;
constexpr std::size_t kLeastFields = 4;

std::vector<std::string_view> Fields(std::string_view contents) {
    // Without a NUL, find answers npos and the whole text is kept.
    contents = contents.substr(0, contents.find('\0'));
    std::vector<std::string_view> fields;
    // "[Root]$", CR LF, "1$", CR LF gives the two fields "[Root]" and "1", with no empty third
    // one. The views point into the caller's text and last only as long as it does.
    for (std::size_t end; (end = contents.find(kFieldEnd)) != contents.npos;) {
        fields.push_back(contents.substr(0, end));
        contents.remove_prefix(end + kFieldEnd.size());
    }
    // A file that a hand has ended early still gives its last field.
    if (!contents.empty()) fields.push_back(contents);
    return fields;
}

// A blank field and -1, which the writer puts for no operator, both read as none.
std::optional<int> Operator(std::string_view field) {
    if (Trim(field).empty()) return std::nullopt;
    const auto number = static_cast<int>(LeadingInteger(field));
    return number == kNoOperator ? std::nullopt : std::optional(number);
}

}  // namespace

std::string WriteCriteriaFile(const SearchCriteria& criteria) {
    // Without a condition, an operator or value still held in the criteria is not written: the
    // last fields are then "None", "-1" and an empty one.
    const bool hasCondition = criteria.property != kNoProperty && !criteria.property.empty();
    const std::string fields[] = {
        NameOrRoot(criteria.start),
        criteria.subtree ? "1" : "0",
        criteria.className,
        hasCondition ? criteria.property : std::string(kNoProperty),
        std::to_string(hasCondition ? criteria.op.value_or(kNoOperator) : kNoOperator),
        hasCondition ? criteria.value : "",
    };
    std::string contents;
    for (const std::string& field : fields) contents.append(field).append(kFieldEnd);
    contents.push_back('\0');
    return contents;
}

std::optional<SearchCriteria> ReadCriteriaFile(std::string_view contents) {
    const std::vector<std::string_view> fields = Fields(contents);
    if (fields.size() < kLeastFields) return std::nullopt;
    // The operator and the value may be absent; they then read as empty.
    const auto field = [&](std::size_t index) {
        return std::string(index < fields.size() ? fields[index] : "");
    };
    SearchCriteria criteria{.start = NameOrRoot(fields[0]),
                            .subtree = fields[1].starts_with('1'),
                            .className = field(2),
                            .property = field(3).empty() ? std::string(kNoProperty) : field(3)};
    if (criteria.property == kNoProperty) return criteria;
    criteria.op = Operator(field(4));
    // A value without an operator is dropped, as nothing could be compared with it.
    if (criteria.op) criteria.value = field(5);
    return criteria;
}

}  // namespace qxtree
