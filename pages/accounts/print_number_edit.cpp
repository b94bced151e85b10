#include "pages/accounts/print_number_edit.h"

#include <charconv>

#include "framework/messages.h"
#include "platform/windows/dialog.h"
#include "resources/pages_accounts/print_jobs.h"

namespace {

/// Posted to itself, so that the box opens once the focus has moved on.
constexpr unsigned WM_QXEDITVALIDATE = 0x464;

}  // namespace

MyIntEdit::MyIntEdit(TWindowsObject* parent, int id, int digits, std::uint16_t maximum,
                     std::uint16_t minimum)
    : BaseQXEdit(parent, id, digits + 1, EditMode::kDigits), maximum(maximum), minimum(minimum) {
    OnMessage(WM_KILLFOCUS, &MyIntEdit::WMKillFocus);
    OnMessage(WM_QXEDITVALIDATE, &MyIntEdit::WMQXEditValidate);
}

std::optional<unsigned> MyIntEdit::GetVal() const {
    const std::string text = Text();
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

void MyIntEdit::Show(unsigned value) {
    SetText(std::to_string(value));
    SetVal(value);
}

bool MyIntEdit::IsValid() const {
    const std::optional<unsigned> value = GetVal();
    return value && *value >= minimum && *value <= maximum;
}

void MyIntEdit::ReportRange() {
    reporting = true;
    ShowMessage({str::kNumberOutOfRange, unsigned{minimum}, unsigned{maximum}}, MB_OK);
    reporting = false;
    Focus();
    SelectAll();
}

void MyIntEdit::WMKillFocus(TMessage& message) {
    const HWND next = static_cast<HWND>(message.wParam);
    // OK checks the field itself, and Cancel needs no warning.
    const int nextId = next ? GetDlgCtrlID(next) : 0;
    const bool leftForField = next && IsChild(GetParent(Handle()), next) && nextId != IDCANCEL &&
                              nextId != print_job_editor::kOk;
    if (!reporting && leftForField && !IsValid()) {
        if (!GetVal()) Show(lastGood);
        Post(WM_QXEDITVALIDATE);
    } else if (IsValid()) {
        lastGood = *GetVal();
    }
    DefWndProc(message);
}

void MyIntEdit::WMQXEditValidate() {
    ReportRange();
}
