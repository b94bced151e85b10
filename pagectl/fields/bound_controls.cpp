/*
 * Moves values between attribute lists and the controls of a page: SetupWindow shows a value and
 * CanClose writes it back. For check boxes and numbers, a missing read right leaves the value
 * unshown, and a missing modify right disables the control and stops the store. A control built
 * from bare rights has no list, so its CanClose stores nothing and the page must fetch the value.
 */
#include "pagectl/fields/bound_controls.h"

#include "framework/messages.h"
#include "platform/system/text.h"
#include "resources/pagectl/field_strings.h"

DSCheckBox::DSCheckBox(TWindowsObject* page, int id, BoolList& list, bool byDefault)
    : TCheckBox(page, id), list(&list), rights(FieldRights::Of(list)), initial(byDefault) {
    OnNotify(BN_CLICKED, [this] { MarkPageChanged(*this); });
}

DSCheckBox::DSCheckBox(TWindowsObject* page, int id, FieldRights rights, bool checked)
    : TCheckBox(page, id), rights(rights), initial(checked) {
    OnNotify(BN_CLICKED, [this] { MarkPageChanged(*this); });
}

void DSCheckBox::SetupWindow() {
    TCheckBox::SetupWindow();
    // Taken from the list again, so that rights it was given after the constructor ran count.
    if (list) rights = FieldRights::Of(*list);
    const bool value = list && !list->IsEmpty() ? list->Get() : initial;
    Check(rights.read && value);
    if (!rights.modify) TCheckBox::Enable(false);
}

bool DSCheckBox::CanClose() {
    if (!list || !rights.modify) return true;
    const bool value = IsChecked();
    // An empty list has nothing to compare with, so even an unticked box is then stored, as false.
    if (!list->IsEmpty() && list->Get() == value) return true;
    list->Set(value);
    return true;
}

IntEdit::IntEdit(TWindowsObject* page, int id, IntList& list, std::int32_t byDefault,
                 int textLength, Sign sign)
    : QXEdit(page, id, textLength),
      list(&list),
      rights(FieldRights::Of(list)),
      initial(list.IsEmpty() ? byDefault : list.Get()),
      sign(sign) {}

IntEdit::IntEdit(TWindowsObject* page, int id, FieldRights rights, std::int32_t value,
                 int textLength, Sign sign)
    : QXEdit(page, id, textLength), rights(rights), initial(value), sign(sign) {}

void IntEdit::SetRange(std::int32_t least, std::int32_t most) {
    minimum = least;
    maximum = most;
}

void IntEdit::Enable(bool enable) {
    const bool wasEnabled = IsEnabled();
    QXEdit::Enable(enable && rights.modify);
    // Loads only on the step from disabled to enabled; enabling an enabled edit again must not
    // wipe what the user typed.
    if (!wasEnabled && IsEnabled() && rights.read) Load(std::to_string(initial));
}

bool IntEdit::Accepts(char32_t character) const {
    return (character >= U'0' && character <= U'9') ||
           (character == U'-' && sign == Sign::kAllowed);
}

std::optional<std::int32_t> IntEdit::Number() const {
    const std::optional<std::int64_t> number = ParseInteger(Trim(Text()));
    // Parsed in 64 bits so that the range can be tested before the cast: 3000000000 parses but
    // exceeds INT32_MAX, and so counts as no number.
    if (!number || *number < INT32_MIN || *number > INT32_MAX) return std::nullopt;
    if (*number < 0 && sign == Sign::kNone) return std::nullopt;
    return static_cast<std::int32_t>(*number);
}

bool IntEdit::CheckError() const {
    if (!IsEnabled()) return true;
    const std::optional<std::int32_t> number = Number();
    // With a range of 1 to 10, 12 is reported as out of range, while 3000000000, for which Number
    // has no answer, is reported as an invalid entry.
    if (number && *number >= minimum && *number <= maximum) return true;
    if (number) {
        ShowError({str::kValueOutOfRange, minimum, maximum}, errorCaption);
    } else {
        ShowError(str::kInvalidEntry, errorCaption);
    }
    Focus();
    SelectAll();
    return false;
}

bool IntEdit::CanClose() {
    if (!IsEnabled()) return true;
    if (!CheckError()) return false;
    if (!list || !rights.modify) return true;
    // CheckError has passed, so a 0 here was typed and is not GetVal's fallback.
    const std::int32_t value = GetVal();
    if (!list->IsEmpty() && list->Get() == value) return true;
    list->Set(value);
    return true;
}

void IntEdit::SetupWindow() {
    QXEdit::SetupWindow();
    HoldNumber();
    if (rights.read) Load(std::to_string(initial));
    if (!rights.modify) QXEdit::Enable(false);
}

void DSRStatic::SetupWindow() {
    TStatic::SetupWindow();
    if (!list.IsEmpty()) SetText(list.GetString(0));
}

void DSLStatic::SetupWindow() {
    TStatic::SetupWindow();
    if (!list.CanModify()) TStatic::Enable(false);
}
