#include "controls/spin/time_spin_control.h"

#include "platform/system/time.h"
#include "resources/controls/elements.h"

namespace {

constexpr int kNoon = 12;
constexpr int kLastHour = 23;
constexpr NEditDateTime::Kind kSixty{0, 59};

}  // namespace

NTimeSpinControl::NTimeSpinControl(TWindowsObject* parent, int id, std::uint16_t packedTime)
    : NSpinControl(parent, id) {
    Init(packedTime);
}

NTimeSpinControl::NTimeSpinControl(TWindowsObject* parent, int id, const Rect& bounds,
                                   std::uint16_t packedTime)
    : NSpinControl(parent, id, bounds) {
    Init(packedTime);
}

void NTimeSpinControl::Init(std::uint16_t packedTime) {
    const NEditDateTime::Kind hours{.first = intl.twelveHours ? 1 : 0,
                                    .last = intl.twelveHours ? kNoon : kLastHour,
                                    .leadingZero = intl.hourLeadingZero};
    hourField = &AddField<NEditDateTime>("", kFirstField, hours);
    minuteField = &AddField<NEditDateTime>(intl.timeSeparator, kSecondField, kSixty);
    secondField = &AddField<NEditDateTime>(intl.timeSeparator, kThirdField, kSixty);
    if (intl.twelveHours)
        ampmField = &AddField<NEditAMPM>("", kAmPmField, intl.amText, intl.pmText);

    Time(UnpackDateTime({.time = packedTime}));
    OnMessage(WM_TSGETTIME, [this](TMessage& message) {
        if (message.lParam) GetTime(*FromParam<std::tm>(message.lParam));
    });
    OnMessage(WM_TSSETTIME, [this](TMessage& message) {
        if (message.lParam) Time(*FromParam<const std::tm>(message.lParam));
    });
}

std::string NTimeSpinControl::GetClassName() const {
    return kTimeSpinClass;
}

void NTimeSpinControl::SetupWindow() {
    NSpinControl::SetupWindow();
    ShowValue();
}

void NTimeSpinControl::Time(const std::tm& time) {
    hour = time.tm_hour;
    minute = time.tm_min;
    second = time.tm_sec;
    if (!Handle()) return;
    ShowValue();
    MarkModified();
}

std::uint16_t NTimeSpinControl::GetTime() const {
    std::tm time{};
    GetTime(time);
    return PackDateTime(time).time;
}

void NTimeSpinControl::GetTime(std::tm& time) const {
    time.tm_hour = hour;
    time.tm_min = minute;
    time.tm_sec = second;
}

void NTimeSpinControl::ShowValue() {
    Fill([this] {
        if (ampmField) ampmField->SetAfternoon(hour >= kNoon);
        hourField->SetNumber(ampmField ? (hour + kNoon - 1) % kNoon + 1 : hour);
        minuteField->SetNumber(minute);
        secondField->SetNumber(second);
    });
}

void NTimeSpinControl::ReadFields() {
    // A time typed into an empty control is taken as the morning's: the field says so, so that
    // what is stored is what is shown.
    if (ampmField && ampmField->IsEmpty() && !hourField->IsEmpty()) ampmField->SetAfternoon(false);
    hour = hourField->Number().value_or(0);
    if (ampmField) hour = hour % kNoon + (ampmField->IsAfternoon() ? kNoon : 0);
    minute = minuteField->Number().value_or(0);
    second = secondField->Number().value_or(0);
}

const NEditDateTime* NTimeSpinControl::FieldAtFault() const {
    for (const NEditDateTime* field : {hourField, minuteField, secondField}) {
        if (field->Number() && !field->IsInRange()) return field;
    }
    return nullptr;
}

void NTimeSpinControl::StepField(NSpinField& field, int direction) {
    field.Step(direction);
    const int crossing = direction > 0 ? kNoon : kNoon - 1;
    if (ampmField && &field == hourField && hourField->Number() == crossing) ampmField->Toggle();
}
