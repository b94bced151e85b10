/*
 * Lays out one page and its title. The page builds both of its intervals with one helper, which
 * finds the edits by counting from the first number, so the layout depends on the numbering in the
 * header.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_accounts/intruder.h"

using namespace res;

namespace intruder_limits {
namespace {

// One edit of a fixed five characters, used for the attempt count and for the interval parts.
Element Number(int id) {
    return Edit{id}.Chars(5).Fixed();
}

/// The days, hours and minutes of an interval, each after its label.
Element Interval(int daysLabel, int hoursLabel, int minutesLabel, int first) {
    // The labels' numbers are passed in, but the edits' are derived: from kAttemptDays, 406, come
    // 406, 408 and 410, and from kLockoutDays, 414, come 414, 416 and 418. Renumbering an edit
    // alone would leave this row with the wrong control.
    return Row{Label{daysLabel, "Days:"},
               Number(first),
               Label{hoursLabel, "Hours:"},
               Number(first + 2),
               Label{minutesLabel, "Minutes:"},
               Number(first + 4),
               Space{}};
}

// The indents show what depends on what: everything else sits under Detect Intruders, and the
// lockout interval sits under its own check box as well.
const Page kPage{
    kTemplate, [] {
        return Column{
            CheckBox{kDetect, "&Detect Intruders"},
            Indent{Column{
                "Intruder Detection Limits:",
                Indent{Column{
                    Form{{Label{kAttemptsLabel, "Incorrect Login &Attempts:"}, Number(kAttempts)}},
                    Label{kAttemptIntervalLabel, "I&ntruder Attempt Reset Interval:"},
                    Indent{Interval(kAttemptDaysLabel, kAttemptHoursLabel, kAttemptMinutesLabel,
                                    kAttemptDays)},
                }},
                CheckBox{kLockout, "&Lock Account After Detection"},
                Indent{Column{
                    Label{kLockoutIntervalLabel, "In&truder Lockout Reset Interval:"},
                    Indent{Interval(kLockoutDaysLabel, kLockoutHoursLabel, kLockoutMinutesLabel,
                                    kLockoutDays)},
                }},
            }},
            Space{},
        };
    }};

const Strings kStrings{
    {str::kIntruderDetectionPage, "Intruder Detection"},
};

}  // namespace
}  // namespace intruder_limits
