/*
 * Shows a date in three fields, ordered by the international settings, and keeps it as three
 * numbers, where a year of 0 means no date. Date sets the numbers and then the fields; ReadFields
 * goes the other way and adjusts the day's upper limit. FieldAtFault relies on that limit and
 * Settle on the numbers, so both need ReadFields to have run after a change.
 */
#include "controls/spin/date_spin_control.h"

#include <algorithm>

#include "platform/system/time.h"
#include "platform/windows/input.h"
#include "resources/controls/elements.h"

namespace {

constexpr int kFirstYear = 1980;
constexpr int kLastYear = 2037;
constexpr int kTmBaseYear = 1900;
constexpr int kMonths = 12;
constexpr int kLongestMonth = 31;

}  // namespace

NDateSpinControl::NDateSpinControl(TWindowsObject* parent, int id, std::uint16_t packedDate)
    : NSpinControl(parent, id) {
    Init(packedDate);
}

NDateSpinControl::NDateSpinControl(TWindowsObject* parent, int id, const Rect& bounds,
                                   std::uint16_t packedDate)
    : NSpinControl(parent, id, bounds) {
    Init(packedDate);
}

void NDateSpinControl::Init(std::uint16_t packedDate) {
    using Part = std::pair<NEditDateTime**, NEditDateTime::Kind>;
    std::array parts{Part{&monthField, {1, kMonths, 2, intl.monthLeadingZero}},
                     Part{&dayField, {1, kLongestMonth, 2, intl.dayLeadingZero}},
                     Part{&yearField, {kFirstYear, kLastYear, intl.fourDigitYear ? 4 : 2}}};
    if (intl.dateOrder == NInternational::DateOrder::kDayMonthYear) std::swap(parts[0], parts[1]);
    if (intl.dateOrder == NInternational::DateOrder::kYearMonthDay) {
        // Brings the year to the front and keeps month before day: month, day, year becomes year,
        // month, day.
        std::ranges::rotate(parts, parts.end() - 1);
    }
    *parts[0].first = &AddField<NEditDateTime>("", kFirstField, parts[0].second);
    *parts[1].first = &AddField<NEditDateTime>(intl.dateSeparator, kSecondField, parts[1].second);
    *parts[2].first = &AddField<NEditDateTime>(intl.dateSeparator, kThirdField, parts[2].second);

    // There is no window yet, so Date only stores the numbers and SetupWindow shows them later.
    if (packedDate) Date(UnpackDateTime({.date = packedDate}));
    OnMessage(WM_DSGETDATE, [this](TMessage& message) {
        if (message.lParam) GetDate(*FromParam<std::tm>(message.lParam));
    });
    OnMessage(WM_DSSETDATE, [this](TMessage& message) {
        if (message.lParam) Date(*FromParam<const std::tm>(message.lParam));
    });
}

std::string NDateSpinControl::GetClassName() const {
    return kDateSpinClass;
}

void NDateSpinControl::SetupWindow() {
    NSpinControl::SetupWindow();
    if (year) ShowValue();
}

void NDateSpinControl::Date(const std::tm& date) {
    day = date.tm_mday;
    month = date.tm_mon + 1;
    // A tm_year of 150 is 2050 and becomes 2037. The clamp also keeps a given year from being 0,
    // which would read as none.
    year = std::clamp(date.tm_year + kTmBaseYear, kFirstYear, kLastYear);
    if (!Handle()) return;
    ShowValue();
    MarkModified();
}

std::uint16_t NDateSpinControl::GetDate() const {
    if (!year) return 0;
    std::tm date{};
    GetDate(date);
    return PackDateTime(date).date;
}

// An empty control yields a day of 0, a month of -1 and a year of -1900; the packed form answers 0
// instead.
void NDateSpinControl::GetDate(std::tm& date) const {
    date.tm_mday = day;
    date.tm_mon = month - 1;
    date.tm_year = year - kTmBaseYear;
}

void NDateSpinControl::ShowValue() {
    Fill([this] {
        dayField->SetNumber(day);
        monthField->SetNumber(month);
        yearField->SetNumber(year);
    });
}

void NDateSpinControl::ReadFields() {
    day = dayField->Number().value_or(0);
    month = monthField->Number().value_or(0);
    year = yearField->Number().value_or(0);
    // Needs month and year read first, as LastDay uses them: February gives 29 in 2024 but 28 in
    // 2023.
    dayField->SetLast(LastDay());
}

// A month that is missing or out of range allows 31, so the day is not blamed for it. Without a
// year, 1980 stands in, a leap year, so 29 February stays possible.
int NDateSpinControl::LastDay() const {
    if (!monthField->IsInRange()) return kLongestMonth;
    return DaysInMonth(year ? year : kFirstYear, month);
}

const NEditDateTime* NDateSpinControl::FieldAtFault() const {
    // The day comes last because its limit depends on the other two.
    for (const NEditDateTime* field : {monthField, yearField, dayField}) {
        if (!field->IsInRange()) return field;
    }
    return nullptr;
}

// Lowers a day that the month lacks, such as 31 in April to 30. An empty day counts as 0 and
// passes.
void NDateSpinControl::Settle() {
    if (day <= LastDay()) return;
    dayField->SetNumber(LastDay());
    MessageBeep();
}
