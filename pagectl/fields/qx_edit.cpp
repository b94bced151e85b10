/*
 * Filters the text of an edit at two points: WMChar tests each typed character, and CanClose tests
 * the whole text, which also catches what was pasted. Both ask the virtual Accepts, so a derived
 * edit changes the rule for both by overriding it. QXEdit adds the text loaded last, for telling
 * whether there is something to store, and passes the user's edits on to the page.
 */
#include "pagectl/fields/qx_edit.h"

#include "controls/details/mpew_dialog.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pagectl/field_strings.h"

namespace {

constexpr std::u32string_view kPrintablePunctuation = U" '()+,-./:=?";

bool IsAsciiDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

bool IsAsciiLetter(char32_t character) {
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z');
}

bool IsControl(char32_t character) {
    return character < U' ' || character == 0x7F;
}

/// What a text of several lines may hold besides what can be typed.
bool IsLayout(char32_t character) {
    return character == U'\r' || character == U'\n' || character == U'\t';
}

}  // namespace

BaseQXEdit::BaseQXEdit(TWindowsObject* parent, int id, int textLength, EditMode mode)
    : TEdit(parent, id, textLength), mode(mode) {
    OnMessage(WM_CHAR, &BaseQXEdit::WMChar);
}

bool BaseQXEdit::Accepts(char32_t character) const {
    switch (mode) {
    case EditMode::kAny: return true;
    case EditMode::kReadOnly: return false;
    case EditMode::kPrintable:
        return IsAsciiLetter(character) || IsAsciiDigit(character) ||
               kPrintablePunctuation.find(character) != kPrintablePunctuation.npos;
    case EditMode::kDigits: return IsAsciiDigit(character);
    }
    return false;
}

bool BaseQXEdit::CanClose() {
    // The user cannot correct such an edit, so a stored value that breaks the mode must not keep
    // the page open.
    if (!IsEnabled() || IsReadOnly()) return true;
    const bool severalLines = (GetWindowStyle(Handle()) & ES_MULTILINE) != 0;
    const std::string text = Text();
    // Advances by whole characters, since one may take several bytes.
    for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at)) {
        const char32_t character = CharacterAt(text, at);
        // Control characters never reach Accepts: a tab passes in an edit of several lines even
        // under kDigits, and fails in a single line even under kAny.
        const bool acceptable =
            IsControl(character) ? severalLines && IsLayout(character) : Accepts(character);
        if (acceptable) continue;
        ShowError(str::kInvalidEntry, str::kErrorCaption);
        Focus();
        SelectAll();
        return false;
    }
    return true;
}

void BaseQXEdit::SetupWindow() {
    TEdit::SetupWindow();
    if (mode == EditMode::kReadOnly) SetReadOnly();
    if (mode == EditMode::kDigits) HoldNumber();
    // Enter breaks a line of several, and does not choose the default button.
    const WindowStyle style = GetWindowStyle(Handle());
    if (style & ES_MULTILINE) SetWindowStyle(Handle(), style | ES_WANTRETURN);
}

void BaseQXEdit::WMChar(TMessage& message) {
    const auto character = static_cast<char32_t>(message.wParam);
    // Backspace and shortcuts such as Ctrl+V also arrive as WM_CHAR control characters, so they
    // must pass in each mode.
    if (IsControl(character) || Accepts(character)) return DefWndProc(message);
    MessageBeep();
}

QXEdit::QXEdit(TWindowsObject* parent, int id, int textLength, EditMode mode)
    : BaseQXEdit(parent, id, textLength, mode) {
    OnNotify(EN_CHANGE, [this] {
        // Text set by code raises EN_CHANGE too; the modified flag tells the user's edits apart.
        if (IsModified()) MarkPageChanged(*this);
    });
}

void QXEdit::Load(std::string_view text) {
    // Set before the text, so that a handler run by SetText already compares with the new value.
    loaded = text;
    SetText(text);
}

void QXEdit::Enter(std::string_view text) {
    SetText(text);
    // Follows SetText, which clears the flag. `loaded` keeps the old value, so isChanged reports
    // the new text as one to store.
    SetModified();
    MarkPageChanged(*this);
}

void MarkPageChanged(const TWindowsObject& control) {
    for (TWindowsObject* parent = control.Parent(); parent; parent = parent->Parent()) {
        auto* const page = dynamic_cast<MpewDialog*>(parent);
        if (page) return page->SetChanged();
    }
}
