#include "pages/accounts/intruder_limit.h"

#include "pages/accounts/user_account_pages.h"
#include "resources/pages_accounts/intruder.h"

namespace qxpagesb {
namespace {

using namespace intruder_limits;

/// At most three digits, as the network's limits are.
constexpr int kTextLength = 4;
constexpr std::int32_t kDefaultLimit = 7;
constexpr IntervalList::Interval kDefaultAttemptInterval{.minutes = 30};
constexpr IntervalList::Interval kDefaultLockoutInterval{.minutes = 15};

IntervalList::Interval Shown(const IntervalList& list, const IntervalList::Interval& byDefault) {
    return list.IsEmpty() ? byDefault : list.GetInterval();
}

}  // namespace

IntruderLimit::IntervalEdits::IntervalEdits(IntruderLimit* page, int firstId, IntervalList& list,
                                            const IntervalList::Interval& byDefault)
    : list(list),
      days(page, firstId, FieldRights::Of(list), Shown(list, byDefault).days, kTextLength),
      hours(page, firstId + 2, FieldRights::Of(list), Shown(list, byDefault).hours, kTextLength),
      minutes(page, firstId + 4, FieldRights::Of(list), Shown(list, byDefault).minutes,
              kTextLength) {}

void IntruderLimit::IntervalEdits::Enable(bool enable) {
    days.Enable(enable);
    hours.Enable(enable);
    minutes.Enable(enable);
}

void IntruderLimit::IntervalEdits::Clear() {
    days.SetText("");
    hours.SetText("");
    minutes.SetText("");
}

bool IntruderLimit::IntervalEdits::IsModified() const {
    return days.IsModified() || hours.IsModified() || minutes.IsModified();
}

// A blank field counts as none.
void IntruderLimit::IntervalEdits::Store() const {
    if (!list.CanModify() || !IsModified()) return;
    list.SetInterval({.days = days.GetVal(), .hours = hours.GetVal(), .minutes = minutes.GetVal()});
}

IntruderLimit::IntruderLimit(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, kTemplate, model),
      limit(List<IntList>("Login Intruder Limit")),
      detect(this, kDetect, List<BoolList>("Detect Intruder")),
      lockout(this, kLockout, List<BoolList>("Lockout After Detection")),
      attempts(this, kAttempts, limit, kDefaultLimit, kTextLength),
      attemptInterval(this, kAttemptDays, List<IntervalList>("Intruder Attempt Reset Interval"),
                      kDefaultAttemptInterval),
      lockoutInterval(this, kLockoutDays, List<IntervalList>("Intruder Lockout Reset Interval"),
                      kDefaultLockoutInterval),
      attemptsLabel(this, kAttemptsLabel, limit),
      attemptIntervalLabel(this, kAttemptIntervalLabel, attemptInterval.list),
      attemptDaysLabel(this, kAttemptDaysLabel, attemptInterval.list),
      attemptHoursLabel(this, kAttemptHoursLabel, attemptInterval.list),
      attemptMinutesLabel(this, kAttemptMinutesLabel, attemptInterval.list),
      lockoutIntervalLabel(this, kLockoutIntervalLabel, lockoutInterval.list),
      lockoutDaysLabel(this, kLockoutDaysLabel, lockoutInterval.list),
      lockoutHoursLabel(this, kLockoutHoursLabel, lockoutInterval.list),
      lockoutMinutesLabel(this, kLockoutMinutesLabel, lockoutInterval.list) {
    OnChild(kDetect, BN_CLICKED, [this] { EnableAll(detect.IsChecked()); });
    OnChild(kLockout, BN_CLICKED, [this] { EnableLockout(lockout.IsChecked()); });
}

// Emptying the fields of what is switched off is no change of the user's.
void IntruderLimit::SetupWindow() {
    FieldPage::SetupWindow();
    EnableAll(detect.IsChecked());
    SetChanged(false);
}

void IntruderLimit::EnableAll(bool on) {
    lockout.Enable(on);
    on ? EnableDependents() : DisableDependents();
}

void IntruderLimit::EnableDependents() {
    EnableAttempts(true);
    EnableLockout(lockout.IsChecked());
}

void IntruderLimit::DisableDependents() {
    EnableAttempts(false);
    EnableLockout(false);
}

// A field that is switched off shows nothing; one switched on again shows its value again.
void IntruderLimit::EnableAttempts(bool on) {
    for (const DSLStatic* label : {&attemptsLabel, &attemptIntervalLabel, &attemptDaysLabel,
                                   &attemptHoursLabel, &attemptMinutesLabel}) {
        label->Enable(on);
    }
    if (!on) {
        attempts.SetText("");
        attemptInterval.Clear();
    }
    attempts.Enable(on);
    attemptInterval.Enable(on);
}

void IntruderLimit::EnableLockout(bool on) {
    for (const DSLStatic* label :
         {&lockoutIntervalLabel, &lockoutDaysLabel, &lockoutHoursLabel, &lockoutMinutesLabel}) {
        label->Enable(on);
    }
    if (!on) lockoutInterval.Clear();
    lockoutInterval.Enable(on);
}

bool IntruderLimit::CanClose() {
    if (!attempts.CanClose()) return false;
    attemptInterval.Store();
    lockoutInterval.Store();
    if (!detect.IsChecked()) {
        DeleteValues(limit);
        DeleteValues(attemptInterval.list);
        DeleteValues(lockoutInterval.list);
    }
    if (!lockout.IsChecked()) DeleteValues(lockoutInterval.list);
    return detect.CanClose() && lockout.CanClose();
}

}  // namespace qxpagesb
