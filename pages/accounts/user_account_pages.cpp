#include "pages/accounts/user_account_pages.h"

#include <ctime>

#include "framework/resources.h"
#include "platform/system/time.h"
#include "resources/pages_accounts/user_resources.h"

namespace qxpagesb {

void DeleteValues(AttrList& list) {
    if (!list.IsEmpty()) list.DeleteAll();
}

std::tm FirstTimeOrNow(const TimeList& list) {
    return list.IsEmpty() ? ToLocalTime(std::time(nullptr)) : list.GetItem(0)->LocalTime();
}

std::tm Moment(const NDateSpinControl& date, const NTimeSpinControl& time, const TimeList& list) {
    std::tm moment = FirstTimeOrNow(list);
    if (list.IsEmpty() || date.IsModified()) date.GetDate(moment);
    if (list.IsEmpty() || time.IsModified()) {
        std::tm clock{};
        time.GetTime(clock);
        moment.tm_hour = clock.tm_hour;
        moment.tm_min = clock.tm_min;
        moment.tm_sec = clock.tm_sec;
    }
    moment.tm_isdst = -1;
    return moment;
}

// Login restrictions

AccRstr::AccRstr(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, user_login::kTemplate, model),
      expiration(List<TimeList>("Login Expiration Time")),
      maximum(List<IntList>("Login Maximum Simultaneous")),
      disabled(this, user_login::kDisabled, List<BoolList>("Login Disabled")),
      expires(this, user_login::kExpires, FieldRights::Of(expiration), !expiration.IsEmpty()),
      expiryLabel(this, user_login::kExpiryLabel, expiration),
      expiryDate(this, user_login::kExpiryDate, FirstTimeOrNow(expiration), expiration),
      expiryTime(this, user_login::kExpiryTime, FirstTimeOrNow(expiration), expiration),
      limit(this, user_login::kLimitConnections, FieldRights::Of(maximum), !maximum.IsEmpty()),
      connectionsLabel(this, user_login::kConnectionsLabel, maximum),
      connections(this, user_login::kConnections, maximum, 1, 6),
      lastLoginLabel(this, user_login::kLastLoginLabel, List("Login Time")),
      lastLogin(this, user_login::kLastLogin, List("Login Time")) {
    connections.SetRange(1, 32000);
    connections.SetErrCaption(str::kMaximumConnectionsCaption);
    OnChild(user_login::kDisabled, BN_CLICKED, [this] {
        EnableAll(!disabled.IsChecked());
        SetChanged();
    });
    OnChild(user_login::kExpires, BN_CLICKED, [this] {
        EnableExpiry(true, expires.IsChecked());
        SetChanged();
    });
    OnChild(user_login::kLimitConnections, BN_CLICKED, [this] {
        EnableLimit(true, limit.IsChecked());
        SetChanged();
    });
}

// A disabled account's limits cannot be changed, but they show as they are stored until the
// user disables the account here.
void AccRstr::SetupWindow() {
    FieldPage::SetupWindow();
    const bool open = !disabled.IsChecked();
    expires.Enable(open);
    limit.Enable(open);
    EnableExpiry(open, expires.IsChecked());
    EnableLimit(open, limit.IsChecked());
}

void AccRstr::EnableAll(bool enable) {
    expires.Enable(enable);
    limit.Enable(enable);
    EnableExpiry(enable, enable && expires.IsChecked());
    EnableLimit(enable, enable && limit.IsChecked());
}

void AccRstr::EnableExpiry(bool enable, bool shown) {
    expiryLabel.Enable(enable && shown);
    expiryDate.Enable(enable && shown);
    expiryTime.Enable(enable && shown);
    if (shown) return;
    expiryDate.Clear();
    expiryTime.Clear();
}

void AccRstr::EnableLimit(bool enable, bool shown) {
    connectionsLabel.Enable(enable && shown);
    connections.Enable(enable && shown);
    if (!shown) connections.Clear();
}

// A field that is blank only because the account is disabled is not stored: its box is still
// checked, and what it holds stays as it was.
bool AccRstr::CanClose() {
    if (!connections.CheckError()) return false;
    if (expiryDate.IsEnabled() && (!expiryDate.CanClose() || !expiryTime.CanClose())) return false;
    if (!expires.IsChecked()) {
        DeleteValues(expiration);
    } else if (expiryDate.IsEnabled() && !expiryDate.IsEmpty() && !expiryTime.IsEmpty() &&
               (expiryDate.IsModified() || expiryTime.IsModified())) {
        expiration.Add(Time(Moment(expiryDate, expiryTime, expiration)));
    }
    if (!limit.IsChecked()) DeleteValues(maximum);
    return connections.CanClose() && disabled.CanClose();
}

// Intruder lockout

IntruderStatus::IntruderStatus(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, user_intruder::kTemplate, model),
      attempts(List<IntList>("Login Intruder Attempts")),
      resetTime(List<TimeList>("Login Intruder Reset Time")),
      locked(this, user_intruder::kLocked, List<BoolList>("Locked By Intruder")),
      attemptCount(this, user_intruder::kAttempts, attempts),
      resetAt(this, user_intruder::kResetTime, resetTime),
      address(this, user_intruder::kAddress, List("Login Intruder Address")) {
    OnChild(user_intruder::kLocked, BN_CLICKED, &IntruderStatus::HandleLock);
}

void IntruderStatus::SetupWindow() {
    FieldPage::SetupWindow();
    const bool mayClear = locked.IsChecked() && attempts.CanModify() && resetTime.CanModify();
    locked.Enable(mayClear);
}

void IntruderStatus::HandleLock() {
    SetChanged();
    if (locked.IsChecked()) return;
    locked.Enable(false);
    attemptCount.SetText("");
    resetAt.SetText("");
}

bool IntruderStatus::CanClose() {
    if (!locked.IsChecked() && GetChanged()) {
        DeleteValues(attempts);
        DeleteValues(resetTime);
    }
    return locked.CanClose();
}

// Account balance

AccBalance::AccBalance(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, user_balance::kTemplate, model),
      balanceList(List<IntList>("Account Balance")),
      minimum(List<IntList>("Minimum Account Balance")),
      balanceLabel(this, user_balance::kBalanceLabel, balanceList),
      balance(this, user_balance::kBalance, balanceList, 0, 11, IntEdit::Sign::kAllowed),
      unlimited(this, user_balance::kUnlimited, List<BoolList>("Allow Unlimited Credit"), true),
      limitLabel(this, user_balance::kLimitLabel, minimum),
      limit(this, user_balance::kLimit, minimum, 0, 11, IntEdit::Sign::kAllowed) {
    balance.SetErrCaption(str::kAccountBalanceCaption);
    limit.SetErrCaption(str::kLowBalanceCaption);
    OnChild(user_balance::kUnlimited, BN_CLICKED, [this] {
        SetChanged();
        EnableLimit();
    });
}

void AccBalance::SetupWindow() {
    FieldPage::SetupWindow();
    if (!balanceList.CanRead()) balance.Clear();
    EnableLimit();
}

void AccBalance::EnableLimit() {
    const bool enable = !unlimited.IsChecked();
    limitLabel.Enable(enable);
    limit.Enable(enable);
    if (!enable) limit.Clear();
}

bool AccBalance::CanClose() {
    if (!balance.CheckError() || !limit.CheckError()) return false;
    if (unlimited.IsChecked()) DeleteValues(minimum);
    return balance.CanClose() && limit.CanClose() && unlimited.CanClose();
}

}  // namespace qxpagesb
