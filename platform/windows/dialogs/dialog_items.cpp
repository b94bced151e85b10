// The controls of a dialog, by id.

#include <cstdint>
#include <utility>

#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/dialog.h"

// The first child with the id wins where several share it; 0 means that none has it.
HWND GetDlgItem(HWND dialog, int id) {
    for (const HWND child : GetChildWindows(dialog)) {
        if (GetDlgCtrlID(child) == id) return child;
    }
    return 0;
}

LRESULT SendDlgItemMessage(HWND dialog, int id, unsigned message, WPARAM wParam, LPARAM lParam) {
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

std::string GetDlgItemText(HWND dialog, int id) {
    return GetWindowText(GetDlgItem(dialog, id));
}

void SetDlgItemText(HWND dialog, int id, std::string_view text) {
    SetWindowText(GetDlgItem(dialog, id), text);
}

std::optional<int> GetDlgItemInt(HWND dialog, int id, bool isSigned) {
    const auto value = ParseInteger(GetDlgItemText(dialog, id));
    if (!value) return std::nullopt;
    // The range is checked before the value is narrowed, so nothing wraps round: 40000 passes only
    // as unsigned, -1 only as signed, and 70000 as neither.
    const bool fits =
        isSigned ? std::in_range<std::int16_t>(*value) : std::in_range<std::uint16_t>(*value);
    return fits ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

void SetDlgItemInt(HWND dialog, int id, long value) {
    SetDlgItemText(dialog, id, std::to_string(value));
}

void CheckDlgButton(HWND dialog, int id, int state) {
    SendDlgItemMessage(dialog, id, BM_SETCHECK, state);
}

int IsDlgButtonChecked(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessage(dialog, id, BM_GETCHECK));
}

// Both ends of the range are included. With 10, 12 and 11, the buttons 10 to 12 get the states 0,
// 1 and 0; a `checked` outside the range clears them all.
void CheckRadioButton(HWND dialog, int first, int last, int checked) {
    for (int id = first; id <= last; ++id) CheckDlgButton(dialog, id, id == checked);
}
