/*
 * Builds the edits for date and time controls by steering which keys and clicks reach the default
 * handling. A spin field passes Up, Down and Tab to its parent, filters characters through Accepts
 * and shows the result of a step through ShowStepped. NEditDateTime converts between text and
 * number within the limits of its Kind. Two edits stand apart: one turns arrow keys into scroll
 * messages, the other takes digits.
 */
#include "controls/spin/fields.h"

#include <algorithm>

#include "framework/messages.h"
#include "platform/windows/input.h"
#include "resources/controls/spin_resources.h"

namespace {

constexpr int kCentury = 100;

bool IsDigit(char32_t character) {
    return character >= '0' && character <= '9';
}

/// Everything but the keys that end a dialog or turn its pages, and the mnemonics.
void AnswerDialogCode(TMessage& message) {
    const MSG* key = FromParam<const MSG>(message.lParam);
    // With no key in lParam, the question is a general one and the result stays as it was.
    if (!key || (key->message != WM_KEYDOWN && key->message != WM_CHAR)) return;
    const bool forDialog = key->wParam == VK_RETURN || key->wParam == VK_ESCAPE;
    // Tab is claimed so that it arrives as WM_KEYDOWN, which the field then hands to its parent.
    if (!forDialog) message.result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS;
}

}  // namespace

NSteppedValue::NSteppedValue(TWindowsObject* parent, int id, int spinId)
    : TEdit(parent, id), spinId(spinId) {
    OnMessage(WM_KEYDOWN, &NSteppedValue::WMKeyDown);
}

void NSteppedValue::WMKeyDown(TMessage& message) {
    if (message.wParam != VK_UP && message.wParam != VK_DOWN) return DefWndProc(message);
    const HWND parent = GetParent(Handle());
    const HWND spin = GetDlgItem(parent, spinId);
    // With the arrows missing or disabled the key is swallowed, so the keyboard cannot change what
    // the mouse could not.
    if (!spin || !IsWindowEnabled(spin)) return;
    SendMessage(parent, WM_VSCROLL, message.wParam == VK_UP ? SB_LINEUP : SB_LINEDOWN,
                MakeScrollParam(0, spin));
}

NSpinField::NSpinField(TWindowsObject* parent, int id, int characters)
    : TEdit(parent, id, "", Rect{}, characters + 1) {
    attr.style = (attr.style | ES_CENTER) & ~WS_BORDER;
    OnMessage(WM_GETDLGCODE, AnswerDialogCode);
    OnMessage(WM_KEYDOWN, &NSpinField::WMKeyDown);
    OnMessage(WM_CHAR, &NSpinField::WMChar);
    OnMessage(WM_SETFOCUS, [this](TMessage& message) {
        DefWndProc(message);
        SelectAll();
    });
    // A click would put the caret into a text that is too short to edit.
    OnMessage(WM_LBUTTONDOWN, [this] {
        Focus();
        SelectAll();
    });
}

void NSpinField::ShowStepped(std::string_view text) const {
    SetText(text);
    // Follows SetText, since setting an edit's text clears its modified flag.
    SetModified();
    if (HasFocus()) SelectAll();
}

void NSpinField::WMKeyDown(TMessage& message) {
    const bool isParents =
        message.wParam == VK_UP || message.wParam == VK_DOWN || message.wParam == VK_TAB;
    if (!isParents) return DefWndProc(message);
    Parent()->Send(WM_KEYDOWN, message.wParam, message.lParam);
}

void NSpinField::WMChar(TMessage& message) {
    // A refused character is dropped without a beep.
    if (Accepts(static_cast<char32_t>(message.wParam))) DefWndProc(message);
}

NEditDateTime::NEditDateTime(TWindowsObject* parent, int id, Kind kind)
    : NSpinField(parent, id, kind.digits), kind(kind) {
    OnMessage(WM_KILLFOCUS, &NEditDateTime::WMKillFocus);
}

bool NEditDateTime::Accepts(char32_t character) const {
    return character == VK_BACK || IsDigit(character);
}

bool NEditDateTime::IsYear() const {
    // Tells a year by its lower limit: 1980 is above 100, while months and days start at 1.
    return kind.first > kCentury;
}

std::optional<int> NEditDateTime::Number() const {
    const std::string text(Trim(Text()));
    if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
    const int number = static_cast<int>(LeadingInteger(text));
    if (!IsYear() || kind.digits > 2) return number;
    // Picks the one year with these two digits in the hundred years from `first`. From 1980, 80
    // gives 1980, 37 gives 2037, and 79 gives 2079, which IsInRange then rejects if the last year
    // is 2037.
    return kind.first + (number + kCentury - kind.first % kCentury) % kCentury;
}

std::string NEditDateTime::TextOf(int number) const {
    // 2005 becomes 5, and "05" with a leading zero.
    if (IsYear() && kind.digits == 2) number %= kCentury;
    return Format(kind.leadingZero ? "%02d" : "%d", number);
}

bool NEditDateTime::IsInRange() const {
    const std::optional<int> number = Number();
    return number && *number >= kind.first && *number <= kind.last;
}

void NEditDateTime::Step(int direction) {
    // An empty field counts as the first value, so a step up in an empty month shows 2, and a step
    // down wraps to 12.
    const int next = Number().value_or(kind.first) + direction;
    const bool fits = next >= kind.first && next <= kind.last;
    ShowStepped(TextOf(fits ? next : direction > 0 ? kind.first : kind.last));
}

void NEditDateTime::WMKillFocus(TMessage& message) {
    DefWndProc(message);
    // wParam is null when no window of this thread takes the focus; then nothing is checked. Of
    // the fields, only a year with a number out of range pulls the focus back.
    if (!message.wParam || !IsYear() || !Number() || IsInRange()) return;
    MessageBeep();
    Focus();
}

bool NEditDateTime::CanClose() {
    // Passes an empty field, and a number even if out of range.
    if (Trim(Text()).empty() || Number()) return true;
    MessageBeep();
    ShowMessage(str::kDateNeedsDigits, MB_OK);
    TakeAgain();
    return false;
}

void NEditDateTime::RefuseNumber() const {
    MessageBeep();
    if (IsYear() && kind.digits == 2) {
        // Shows the limits as they are typed: 80 and 37 for 1980 to 2037.
        ShowMessage({str::kShortYearOutOfRange, kind.first % kCentury, kind.last % kCentury},
                    MB_OK);
    } else {
        ShowMessage({str::kDatePartOutOfRange, kind.first, kind.last}, MB_OK);
    }
    TakeAgain();
}

void NEditDateTime::TakeAgain() const {
    Focus();
    // The field may have kept the focus under its message, and what is typed next replaces what
    // it refused.
    SelectAll();
}

NEditAMPM::NEditAMPM(TWindowsObject* parent, int id, std::string amText, std::string pmText)
    : NSpinField(parent, id, 1), amText(std::move(amText)), pmText(std::move(pmText)) {
    // The second of two quick clicks arrives as a double click, and without it that click would
    // not toggle.
    for (const unsigned press : {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}) {
        OnMessage(press, [this] {
            Focus();
            Toggle();
        });
    }
}

std::string NEditAMPM::Widest() const {
    const DeviceContext dc;
    return dc.TextExtent(amText).width > dc.TextExtent(pmText).width ? amText : pmText;
}

NEditDigitsOnly::NEditDigitsOnly(TWindowsObject* parent, int id, int textLength, TModule* module)
    : TEdit(parent, id, textLength, module) {
    OnMessage(WM_CHAR, [this](TMessage& message) {
        const auto character = static_cast<char32_t>(message.wParam);
        // Characters below the space, such as Backspace, go through so that editing keys work. A
        // space is dropped silently, anything else with a beep.
        if (character < ' ' || IsDigit(character)) return DefWndProc(message);
        if (character != ' ') MessageBeep();
    });
}

void NEditDigitsOnly::SetupWindow() {
    TEdit::SetupWindow();
    HoldNumber();
}
