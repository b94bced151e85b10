#pragma once

// The pages of a user's account state: its login restrictions, the intruder lockout and the
// accounting balance.

#include "pagectl/fields/bound_controls.h"
#include "pagectl/pages/field_page.h"

namespace qxpagesb {

/// Empties a list that has values, so that the attribute is removed when the object is written.
void DeleteValues(AttrList& list);
/// The list's first moment, or else now, in local time.
std::tm FirstTimeOrNow(const TimeList& list);
/// The date of the one control with the time of day of the other. What the user left as it was
/// comes from the list's first moment: a date that the control cannot show whole is kept.
std::tm Moment(const NDateSpinControl& date, const NTimeSpinControl& time, const TimeList& list);

/// Whether the account is disabled, when it expires and how many connections it may have at once.
class AccRstr : public FieldPage {
public:
    AccRstr(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void EnableAll(bool enable);
    /// The fields are blank unless they are `shown`.
    void EnableExpiry(bool enable, bool shown);
    void EnableLimit(bool enable, bool shown);

    TimeList& expiration;
    IntList& maximum;
    DSCheckBox disabled;
    DSCheckBox expires;
    DSLStatic expiryLabel;
    DSDateSpinner expiryDate;
    DSTimeSpinner expiryTime;
    DSCheckBox limit;
    DSLStatic connectionsLabel;
    IntEdit connections;
    DSLStatic lastLoginLabel;
    DSRStatic lastLogin;
};

/// Whether intruder detection has locked the account. A lock can be cleared here, not set.
class IntruderStatus : public FieldPage {
public:
    IntruderStatus(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void HandleLock();

    IntList& attempts;
    TimeList& resetTime;
    DSCheckBox locked;
    DSRStatic attemptCount;
    DSRStatic resetAt;
    DSRStatic address;
};

/// The accounting balance, and how far below zero it may go.
class AccBalance : public FieldPage {
public:
    AccBalance(TWindowsObject* window, NModelDSDetails& model);

    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void EnableLimit();

    IntList& balanceList;
    IntList& minimum;
    DSLStatic balanceLabel;
    IntEdit balance;
    DSCheckBox unlimited;
    DSLStatic limitLabel;
    IntEdit limit;
};

}  // namespace qxpagesb
