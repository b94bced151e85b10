#include "pages/accounts/user_password_page.h"

#include <cstring>

#include "framework/messages.h"
#include "framework/resources.h"
#include "pages/accounts/user_account_pages.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/models/model_ds_details.h"

namespace qxpagesb {
namespace {

using namespace user_password;

constexpr int kSecondsPerDay = 86400;
constexpr int kDefaultInterval = 40;
constexpr int kPasswordLength = 128;

int IntervalDays(const IntList& list) {
    return list.IsEmpty() ? kDefaultInterval : list.Get() / kSecondsPerDay;
}

std::tm InitialExpiry(const TimeList& list, int days) {
    if (!list.IsEmpty()) return list.GetItem(0)->LocalTime();
    return TimeList::AddDays(FirstTimeOrNow(list), days);
}

}  // namespace

PassRstr::PassRstr(TWindowsObject* window, NModelDSDetails& model)
    : FieldPage(window, kTemplate, model),
      minimumList(List<IntList>("Password Minimum Length")),
      intervalList(List<IntList>("Password Expiration Interval")),
      expiryList(List<TimeList>("Password Expiration Time")),
      graceList(List<IntList>("Login Grace Limit")),
      remainingList(List<IntList>("Login Grace Remaining")),
      accountDisabled(List<BoolList>("Login Disabled").Get()),
      allowChange(this, kAllowChange, List<BoolList>("Password Allow Change"), true),
      required(this, kRequired, List<BoolList>("Password Required")),
      minimumLabel(this, kMinimumLabel, minimumList),
      minimum(this, kMinimum, minimumList, 5, 5),
      periodic(this, kPeriodic, FieldRights::Of(intervalList),
               !intervalList.IsEmpty() || !expiryList.IsEmpty()),
      intervalLabel(this, kIntervalLabel, intervalList),
      intervalDays(this, kInterval, FieldRights::Of(intervalList), IntervalDays(intervalList), 5),
      expiryLabel(this, kExpiryLabel, expiryList),
      expiryDate(this, kExpiryDate, InitialExpiry(expiryList, IntervalDays(intervalList)),
                 expiryList),
      expiryTime(this, kExpiryTime, InitialExpiry(expiryList, IntervalDays(intervalList)),
                 expiryList),
      unique(this, kUnique, List<BoolList>("Password Unique Required")),
      limitGrace(this, kLimitGrace, FieldRights::Of(graceList), !graceList.IsEmpty()),
      graceLabel(this, kGraceLabel, graceList),
      grace(this, kGrace, graceList, 6, 5),
      remainingLabel(this, kRemainingLabel, remainingList),
      remaining(this, kRemaining, remainingList, 6, 5) {
    minimum.SetRange(1, kPasswordLength);
    minimum.SetErrCaption(str::kMinimumLengthCaption);
    intervalDays.SetRange(1, 365);
    intervalDays.SetErrCaption(str::kDaysBetweenChangesCaption);
    grace.SetRange(1, 200);
    grace.SetErrCaption(str::kGraceLoginsCaption);
    remaining.SetRange(1, 200);
    remaining.SetErrCaption(str::kRemainingGraceCaption);
    OnChild(kRequired, BN_CLICKED, &PassRstr::HandleRequired);
    for (const int box : {kAllowChange, kPeriodic, kLimitGrace, kUnique}) {
        OnChild(box, BN_CLICKED, &PassRstr::HandleRule);
    }
    OnChild(kInterval, EN_KILLFOCUS, &PassRstr::ShowExpiryFromInterval);
    OnCommand(kChange, &PassRstr::HandleChangePassword);
}

void PassRstr::SetupWindow() {
    FieldPage::SetupWindow();
    live = !accountDisabled;
    EnableAll(live);
    if (accountDisabled) {
        allowChange.Enable(false);
        required.Enable(false);
    }
    if (Model().ObjectTitle() == NModelDSDetails::kTemplateName) ShowItem(kChange, false);
}

// A disabled account's rules cannot be changed, but they are shown as they are stored: only a
// rule that is switched off shows blank.
void PassRstr::EnableAll(bool enable) {
    const bool allow = allowChange.IsChecked();
    const bool shown = enable || accountDisabled;
    const bool periodicShown = shown && allow && periodic.IsChecked();
    const bool graceShown = periodicShown && limitGrace.IsChecked();
    periodic.Enable(enable && allow);
    limitGrace.Enable(enable && allow && periodic.IsChecked());
    EnableMinimum(enable, shown && required.IsChecked());
    EnablePeriodic(enable, periodicShown);
    EnableGrace(enable, graceShown);
    const bool mayChange = Model().IsSupervisor() || (allow && Model().IsSelf());
    EnableItem(kChange, !accountDisabled && mayChange);
}

void PassRstr::EnableMinimum(bool enable, bool shown) {
    minimumLabel.Enable(enable && shown);
    minimum.Enable(enable && shown);
    if (!shown) minimum.Clear();
}

void PassRstr::EnablePeriodic(bool enable, bool shown) {
    const bool open = enable && shown;
    unique.Enable(open);
    intervalLabel.Enable(open);
    intervalDays.Enable(open);
    expiryLabel.Enable(open);
    expiryDate.Enable(open);
    expiryTime.Enable(open);
    if (shown) return;
    intervalDays.Clear();
    expiryDate.Clear();
    expiryTime.Clear();
}

void PassRstr::EnableGrace(bool enable, bool shown) {
    const bool open = enable && shown;
    graceLabel.Enable(open);
    grace.Enable(open);
    remainingLabel.Enable(open);
    remaining.Enable(open);
    if (shown) return;
    grace.Clear();
    remaining.Clear();
}

void PassRstr::HandleRequired() {
    SetChanged();
    live = required.IsChecked();
    EnableAll(live);
}

void PassRstr::HandleRule() {
    SetChanged();
    EnableAll(live);
}

void PassRstr::ShowExpiryFromInterval() {
    if (!intervalDays.IsModified() || !intervalDays.IsEnabled()) return;
    const std::tm expiry = TimeList::AddDays(FirstTimeOrNow(TimeList{}), intervalDays.GetVal());
    expiryDate.Date(expiry);
    expiryTime.Time(expiry);
    expiryShifted = true;
}

void PassRstr::HandleChangePassword() {
    ChangePassword(this, Model()).Execute();
    if (TWindowsObject* const window = Parent()) window->Focus();
}

// A field that is blank and disabled while its box stays checked, as when a password is no longer
// required, keeps its stored value: only a box that the user unchecked removes one.
bool PassRstr::CanClose() {
    for (const IntEdit* edit : {&minimum, &intervalDays, &grace, &remaining}) {
        if (!edit->CheckError()) return false;
    }
    if (expiryDate.IsEnabled() && (!expiryDate.CanClose() || !expiryTime.CanClose())) return false;

    if (intervalDays.IsEnabled() && intervalList.CanModify()) {
        const int seconds = intervalDays.GetVal() * kSecondsPerDay;
        if (intervalList.IsEmpty() || intervalList.Get() != seconds) intervalList.Set(seconds);
    }
    if (!minimum.CanClose() || !grace.CanClose() || !remaining.CanClose()) return false;
    if (unique.IsEnabled()) unique.CanClose();

    if (!periodic.IsChecked()) {
        DeleteValues(intervalList);
        DeleteValues(expiryList);
        DeleteValues(List("Password Unique Required"));
    } else if (expiryDate.IsEnabled() && !expiryDate.IsEmpty() && !expiryTime.IsEmpty() &&
               (expiryShifted || expiryDate.IsModified() || expiryTime.IsModified())) {
        expiryList.Add(Time(Moment(expiryDate, expiryTime, expiryList)));
    }
    if (!limitGrace.IsChecked()) {
        DeleteValues(graceList);
        DeleteValues(remainingList);
    }
    if (!required.IsChecked()) DeleteValues(minimumList);
    return required.CanClose() && allowChange.CanClose();
}

// Changing the password

void SecretTexts::Wipe() {
    for (std::string& text : texts) {
        text.resize(text.capacity());
        explicit_bzero(text.data(), text.size());
        text.clear();
    }
}

ChangePassword::ChangePassword(TWindowsObject* parent, NModelDSDetails& model)
    : NDialog(parent, change_password::kTemplate),
      model(model),
      oldPassword(this, change_password::kOld, kPasswordLength + 1),
      newPassword(this, change_password::kNew, kPasswordLength + 1),
      retyped(this, change_password::kRetyped, kPasswordLength + 1) {
    BindHelp(change_password::kHelp, help::kChangePassword);
}

void ChangePassword::SetupWindow() {
    NDialog::SetupWindow();
    const bool self = model.IsSelf();
    oldPassword.Enable(self);
    EnableItem(change_password::kOldLabel, self);
    (self ? oldPassword : newPassword).Focus();
    if (self) EnableItem(IDOK, false);
}

void ChangePassword::WMCommand(TMessage& message) {
    const bool edited = message.Control() && message.Notification() == EN_CHANGE;
    NDialog::WMCommand(message);
    if (!edited || !Handle()) return;
    if (oldPassword.IsModified() || (newPassword.IsModified() && retyped.IsModified())) {
        EnableItem(IDOK);
    }
}

bool ChangePassword::CanClose() {
    SecretTexts texts(3);
    texts[0] = oldPassword.Text();
    texts[1] = newPassword.Text();
    texts[2] = retyped.Text();
    if (texts[1] != texts[2]) {
        ShowError(str::kRetypePassword, str::kConsoleName);
        newPassword.Focus();
        return false;
    }
    const WaitCursor wait;
    return model.ChangePassword(texts[0], texts[1]);
}

}  // namespace qxpagesb
