#pragma once

#include "pagectl/fields/bound_controls.h"
#include "pagectl/pages/field_page.h"

namespace qxpagesb {

/// A container's rules against intruders: whether wrong passwords are counted, how many within
/// which time make an intruder, and whether and for how long the account is then locked. An
/// interval that is shown without its odd seconds is written back only when one of its fields is
/// typed in.
class IntruderLimit : public FieldPage {
public:
    IntruderLimit(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    /// The days, hours and minutes of an interval.
    struct IntervalEdits {
        IntervalEdits(IntruderLimit* page, int firstId, IntervalList& list,
                      const IntervalList::Interval& byDefault);

        void Enable(bool enable);
        void Clear();
        bool IsModified() const;
        void Store() const;

        IntervalList& list;
        IntEdit days;
        IntEdit hours;
        IntEdit minutes;
    };

    void EnableAll(bool on);
    void EnableDependents();
    void DisableDependents();
    void EnableAttempts(bool on);
    void EnableLockout(bool on);

    IntList& limit;
    DSCheckBox detect;
    DSCheckBox lockout;
    IntEdit attempts;
    IntervalEdits attemptInterval;
    IntervalEdits lockoutInterval;
    DSLStatic attemptsLabel;
    DSLStatic attemptIntervalLabel;
    DSLStatic attemptDaysLabel;
    DSLStatic attemptHoursLabel;
    DSLStatic attemptMinutesLabel;
    DSLStatic lockoutIntervalLabel;
    DSLStatic lockoutDaysLabel;
    DSLStatic lockoutHoursLabel;
    DSLStatic lockoutMinutesLabel;
};

}  // namespace qxpagesb
