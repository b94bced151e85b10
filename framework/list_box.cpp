#include "framework/list_box.h"

#include <algorithm>

#include "client/qxlocale/characters.h"
#include "platform/system/time.h"
#include "platform/windows/dialog.h"
#include "platform/windows/drawing.h"
#include "platform/windows/input.h"

namespace {

constexpr char32_t kLastAsciiGraphic = U'~';
constexpr char32_t kLastControlCharacter = 145;
/// What the list leaves on each side of an entry's text.
constexpr int kTextMargins = 2 * 3;
/// Longer than a user leaves between the letters of one name.
constexpr std::uint64_t kTypingPauseMilliseconds = 1000;

bool CanBeTyped(char32_t character) {
    return (character >= U' ' && character <= kLastAsciiGraphic) ||
           character > kLastControlCharacter || QXIsAlnum(character);
}

/// Page Up and Page Down, End, Home and the arrows.
bool MovesCaret(WPARAM key) {
    return key >= VK_PRIOR && key <= VK_DOWN;
}

/// The character if the text is that one, typed more than once; otherwise empty.
std::string_view RepeatedCharacter(std::string_view text) {
    const std::string_view first = FirstCharacters(text, 1);
    if (first.empty() || text.size() == first.size() || text.size() % first.size() != 0) return {};
    for (std::size_t offset = 0; offset < text.size(); offset += first.size()) {
        if (text.substr(offset, first.size()) != first) return {};
    }
    return first;
}

bool BelongsToDialog(const MSG* message) {
    if (!message) return false;
    if (message->message == WM_CHAR) return message->wParam == VK_ESCAPE;
    if (message->message == WM_SYSKEYDOWN || message->message == WM_SYSCHAR) return true;
    const WPARAM key = message->wParam;
    return key == VK_ESCAPE || key == VK_PRIOR || key == VK_NEXT;
}

}  // namespace

NListBox::NListBox(TWindowsObject* parent, int id, TModule* module) : TListBox(parent, id, module) {
    BindTypeAhead();
}

NListBox::NListBox(TWindowsObject* parent, int id, const Rect& bounds, TModule* module)
    : TListBox(parent, id, bounds, module) {
    BindTypeAhead();
}

void NListBox::BindTypeAhead() {
    OnMessage(WM_CHAR, &NListBox::WMChar);
    OnMessage(WM_GETDLGCODE, &NListBox::WMGetDlgCode);
    OnMessage(WM_KEYDOWN, &NListBox::WMKeyDown);
    OnMessage(WM_KILLFOCUS, &NListBox::WMKillFocus);
}

void NListBox::ClearList() {
    typed.clear();
    TListBox::ClearList();
    SetHorizontalExtent(0);
}

void NListBox::Fill(const std::vector<std::string>& texts) {
    ClearList();
    Add(texts);
}

void NListBox::Add(const std::vector<std::string>& texts) {
    const DeviceContext dc(Handle());
    auto widest = static_cast<int>(Send(LB_GETHORIZONTALEXTENT));
    for (const std::string& text : texts) {
        AddString(text);
        widest = std::max(widest, dc.TextExtent(text).width + kTextMargins);
    }
    SetHorizontalExtent(widest);
}

void NListBox::WMChar(TMessage& message) {
    const auto character = static_cast<char32_t>(message.wParam);
    const HWND parent = GetParent(Handle());
    if (character == VK_RETURN) {
        typed.clear();
        SendMessage(parent, kListReturnMessage, GetId());
    } else if (character == VK_TAB) {
        SendMessage(parent, WM_NEXTDLGCTL, IsKeyDown(VK_SHIFT));
    } else if (CanBeTyped(character)) {
        const std::uint64_t now = GetTickCount();
        if (now - std::exchange(typedAt, now) > kTypingPauseMilliseconds) typed.clear();
        typed += ToUtf8(character);
        SelectTyped();
    } else {
        DefWndProc(message);
    }
}

void NListBox::SelectTyped() const {
    const int caret = std::max(GetCaretIndex(), 0);
    const std::string_view repeated = RepeatedCharacter(typed);
    const int found = repeated.empty() ? FindString(typed, caret - 1) : FindString(repeated, caret);
    if (found == LB_ERR) return;
    if (GetSelIndexes() == std::vector{found}) {
        // The caret may lie elsewhere, and the next letter goes on from the entry found.
        SetCaretIndex(found);
        return;
    }
    SetSelIndex(found);
    // The dialog's buttons follow the selection, however the user has made it.
    SendMessage(GetParent(Handle()), WM_COMMAND, GetId(), MakeLong(Handle(), LBN_SELCHANGE));
}

void NListBox::WMGetDlgCode(TMessage& message) {
    message.result = DLGC_WANTARROWS | DLGC_WANTCHARS;
    if (!BelongsToDialog(FromParam<const MSG>(message.lParam))) {
        message.result |= DLGC_WANTTAB | DLGC_WANTMESSAGE;
    }
}

void NListBox::WMKeyDown(TMessage& message) {
    if (MovesCaret(message.wParam)) typed.clear();
    DefWndProc(message);
}

void NListBox::WMKillFocus(TMessage& message) {
    typed.clear();
    DefWndProc(message);
}
