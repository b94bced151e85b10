#include "schema/lists/typed_lists.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "dircore/names.h"
#include "framework/resources.h"
#include "platform/system/time.h"
#include "schema/models/model_ds_details.h"

namespace {

using namespace std::chrono;

/// An object's own name as its naming attribute holds it.
std::string WithoutEscapes(std::string_view name) {
    std::string plain;
    for (std::size_t at = 0; at < name.size(); ++at) {
        if (name[at] == '\\' && at + 1 < name.size()) ++at;
        plain += name[at];
    }
    return plain;
}

}  // namespace

IntervalList::Interval IntervalList::GetInterval() const {
    const seconds total(Get());
    return {.days = static_cast<int>(total / days(1)),
            .hours = static_cast<int>(total % days(1) / hours(1)),
            .minutes = static_cast<int>(total % hours(1) / minutes(1))};
}

void IntervalList::SetInterval(const Interval& interval) {
    const seconds total = days(interval.days) + hours(interval.hours) + minutes(interval.minutes);
    constexpr seconds::rep kLongest = std::numeric_limits<std::int32_t>::max();
    Set(static_cast<std::int32_t>(std::min(total.count(), kLongest)));
}

std::tm TimeList::AddDays(const std::tm& local, int count) {
    return ToLocalTime(FromLocalTime(local) + seconds(days(count)).count());
}

bool NameList::IsOwnName(std::string_view text) const {
    if (!HasModel()) return false;
    // Through an alias the title is the alias's name, while the values are the object's own.
    const NModelDSDetails& model = Model();
    const std::string own =
        model.IsAlias() ? MakeShortName(NModelDSDetails::GetRealObjectName(model.ObjectName()))
                        : model.ObjectTitle();
    return EqualsIgnoringCase(text, WithoutEscapes(own));
}

std::unique_ptr<AttrElem> NameList::MakeElem(const DsValue& value) const {
    const auto* text = std::get_if<std::string>(&value);
    return text ? ParseElem(*text) : nullptr;
}

std::unique_ptr<AttrElem> NameList::ParseElem(std::string_view text) const {
    return IsOwnName(text) ? nullptr : StrList::ParseElem(text);
}

void CiList::Fetched(const DsValue& value) {
    const auto* texts = std::get_if<std::vector<std::string>>(&value);
    if (!texts) return AttrList::Fetched(value);
    for (const std::string& text : *texts) AttrList::Fetched(text);
}

DsResult CiList::PutDifferences(Buf_T& request) const {
    if (GetSyntax() != Syntax::kCaseIgnoreList) return AttrList::PutDifferences(request);

    const std::vector<std::string> texts = Strings();
    if (std::ranges::equal(AsRead(), texts, {}, &AttrElem::GetString)) return kSuccess;
    DsResult result = kSuccess;
    if (!AsRead().empty()) {
        result = DSPutChange(request, ChangeType::kRemoveAttribute, Name(), GetSyntax());
    }
    if (result != kSuccess || texts.empty()) return result;
    const DsValue value = texts;
    return DSPutChange(request, ChangeType::kAddAttribute, Name(), GetSyntax(), {&value, 1});
}

bool EmailList::Add(std::string_view address, std::uint32_t type) {
    return AddValue(EMail_Address_T{type, std::string(address)});
}

bool PathList::CheckError() const {
    std::vector<std::string> volumes;
    for (std::size_t index = 0; index < Count(); ++index) volumes.push_back(Get(index).volumeName);
    return ReportMissingObjects(volumes, ResourceString(str::kCaption));
}
