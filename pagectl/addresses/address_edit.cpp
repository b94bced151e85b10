/*
 * Implements an edit that filters characters by the type of its field and judges the number typed.
 * There are two separate limits: a number above the capacity makes CanBeStored fail, while one
 * outside the usual range is only pointed out. Leaving the edit with an unusual number posts a
 * message to itself, and its handler checks again and shows the range.
 */
#include "pagectl/addresses/address_edit.h"

#include <charconv>

#include "framework/resources.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"
#include "resources/pagectl/addresses.h"

namespace {

/// Posted to itself, so that the box opens once the focus has moved on.
constexpr unsigned WM_QXEDITVALIDATE = WM_USER + 70;

// Empty text, or text that does not begin with a number, gives nothing. A number too long for a
// long becomes LONG_MAX, so that 99999999999 still compares as too large instead of passing for no
// number.
std::optional<long> NumberOf(std::string_view text) {
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) return LONG_MAX;
    if (error != std::errc{} || end == text.data()) return std::nullopt;
    return value;
}

}  // namespace

NAddressEdit::NAddressEdit(TWindowsObject* parent, const AddressField& field)
    : BaseQXEdit(parent, field.id, field.maxLength + 1), field(field) {
    OnMessage(WM_KILLFOCUS, &NAddressEdit::WMKillFocus);
    OnMessage(WM_QXEDITVALIDATE, &NAddressEdit::WMQXEditValidate);
}

bool NAddressEdit::Accepts(char32_t character) const {
    const bool isDigit = character >= '0' && character <= '9';
    switch (field.type) {
    case AddressField::Type::kHexadecimal:
        return isDigit || (character >= 'a' && character <= 'f') ||
               (character >= 'A' && character <= 'F');
    case AddressField::Type::kDecimal: return isDigit;
    case AddressField::Type::kText: return true;
    }
    return true;
}

int NAddressEdit::GetVal() const {
    return static_cast<int>(NumberOf(Text()).value_or(0));
}

bool NAddressEdit::CanBeStored() const {
    // Only decimal fields have a capacity to keep to, and whether a field may be empty is for the
    // dialog to decide.
    if (field.type != AddressField::Type::kDecimal || Text().empty()) return true;
    const std::optional<long> value = NumberOf(Text());
    return value && *value <= field.capacity;
}

bool NAddressEdit::IsUnusual() const {
    if (!field.usual || Text().empty()) return false;
    const long value = NumberOf(Text()).value_or(0);
    return value < field.usual->minimum || value > field.usual->maximum;
}

/// For another field. OK checks what it must itself, and Cancel needs no warning.
bool NAddressEdit::IsLeftFor(HWND next) const {
    // The handle is null when the focus goes to no window of this thread, and a window outside the
    // dialog is not another field.
    if (!next || !IsChild(GetParent(Handle()), next)) return false;
    const int id = GetDlgCtrlID(next);
    return id != IDOK && id != IDCANCEL;
}

void NAddressEdit::WMKillFocus(TMessage& message) {
    if (!reporting && IsUnusual() && IsLeftFor(static_cast<HWND>(message.wParam))) {
        Post(WM_QXEDITVALIDATE);
    }
    // Passed on in every case, since the edit control has its own work to do when it loses the
    // focus.
    DefWndProc(message);
}

void NAddressEdit::WMQXEditValidate() {
    // Checked anew, because the text can have changed while the message was waiting.
    if (IsUnusual()) ReportRange();
}

void NAddressEdit::ReportRange() {
    // A field with no usual range reports what it can store, from 0 to its capacity.
    const AddressField::Range range = field.usual.value_or(AddressField::Range{0, field.capacity});
    const std::string text =
        Format("%s[%d-%u]", ResourceString(str::kValidValuesAre), range.minimum, range.maximum);
    // The message box moves the focus, and the flag keeps that from posting another check.
    reporting = true;
    MessageBox(GetParent(Handle()), text, ResourceString(str::kCaption), MB_ICONSTOP);
    reporting = false;
    Focus();
    SelectAll();
}
