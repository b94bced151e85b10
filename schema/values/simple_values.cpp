#include "schema/values/simple_values.h"

#include <algorithm>
#include <limits>

#include "client/qxlocale/characters.h"
#include "client/qxlocale/locale.h"
#include "platform/system/time.h"

namespace {

constexpr char kTrue[] = "TRUE";
constexpr char kFalse[] = "FALSE";
constexpr char kUnformattedTime[] = "Time/Date";
constexpr std::time_t kLastMoment = std::numeric_limits<std::int32_t>::max();

}  // namespace

void BoolElem::SetString(std::string_view text) {
    Stored() = text == kTrue;
    AttrElem::SetString(text);
}

std::string BoolElem::Describe() const {
    return Value() ? kTrue : kFalse;
}

void IntElem::SetString(std::string_view text) {
    Stored() = QXAtoi(text);
    AttrElem::SetString(text);
}

std::string IntElem::Describe() const {
    return std::to_string(Value());
}

Time::Time(std::time_t moment)
    : ElemOf(static_cast<std::int32_t>(std::clamp<std::time_t>(moment, 0, kLastMoment))) {}

Time::Time(const std::tm& local) : Time(FromLocalTime(local)) {}

std::tm Time::LocalTime() const {
    return ToLocalTime(Value());
}

std::string Time::Describe() const {
    const std::string text = QXLStrftime("%c", LocalTime());
    return text.empty() ? kUnformattedTime : text;
}
