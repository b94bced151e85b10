/*
 * Wraps a list box in calls that send it messages and, through Transfer, fills it from a buffer or
 * reads it back. Searches and insertions go through AskWithText to Ask, which answers LB_ERR
 * without a window, so that a missing list is not taken for entry 0. Setting the selection depends
 * on the window's style, since lists with single and multiple selection take different messages.
 */
#include "platform/classes/list_box.h"

TListBox::TListBox(TWindowsObject* parent, int id, TModule* module) : TControl(parent, id, module) {
    BaseOn(kListBoxClass);
}

TListBox::TListBox(TWindowsObject* parent, int id, const Rect& bounds, TModule* module)
    : TControl(parent, id, "", bounds, module) {
    BaseOn(kListBoxClass, LBS_NOTIFY | LBS_SORT | WS_BORDER | WS_VSCROLL);
}

int TListBox::AddString(std::string_view text) const {
    return AskWithText(LB_ADDSTRING, 0, text);
}

int TListBox::InsertString(std::string_view text, int index) const {
    return AskWithText(LB_INSERTSTRING, index, text);
}

void TListBox::ClearList() {
    Send(LB_RESETCONTENT);
}

std::string TListBox::GetString(int index) const {
    std::string text;
    // The lParam is a std::string to fill, not a character buffer, so no length is asked for
    // first. An object that answers LB_GETTEXT itself must keep to this.
    Send(LB_GETTEXT, index, ToParam(&text));
    return text;
}

std::vector<std::string> TListBox::GetStrings() const {
    std::vector<std::string> strings(GetCount());
    for (int index = 0; std::string & text : strings) text = GetString(index++);
    return strings;
}

int TListBox::FindString(std::string_view prefix, int after) const {
    return AskWithText(LB_FINDSTRING, after, prefix);
}

int TListBox::FindExactString(std::string_view text, int after) const {
    return AskWithText(LB_FINDSTRINGEXACT, after, text);
}

bool TListBox::HasMultipleSelection() const {
    return (GetWindowStyle(Handle()) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

void TListBox::SetSelIndex(int index) const {
    if (!HasMultipleSelection()) {
        Send(LB_SETCURSEL, index);
        return;
    }
    // LB_SETCURSEL is for single selection. Here all entries are cleared first, so that -1 leaves
    // none selected and 4 leaves entry 4 alone.
    SetSel(-1, false);
    if (index >= 0) SetSel(index);
}

int TListBox::SetSelString(std::string_view prefix, int after) const {
    const int index = FindString(prefix, after);
    // Without a match the old selection stays.
    if (index >= 0) SetSelIndex(index);
    return index;
}

std::vector<int> TListBox::GetSelIndexes() const {
    std::vector<int> indexes;
    Send(LB_GETSELITEMS, 0, ToParam(&indexes));
    return indexes;
}

std::vector<std::string> TListBox::GetSelStrings() const {
    std::vector<std::string> strings;
    for (const int index : GetSelIndexes()) strings.push_back(GetString(index));
    return strings;
}

void TListBox::SetTabStops(const std::vector<int>& stops) const {
    Send(LB_SETTABSTOPS, stops.size(), ToParam(stops.data()));
}

void TListBox::Transfer(TransferDirection direction) {
    if (!buffer) return;
    if (direction == TransferDirection::kFromControls) {
        *buffer = {GetStrings(), GetSelStrings()};
        return;
    }
    ClearList();
    for (const std::string& text : buffer->strings) AddString(text);
    // Selecting waits until all strings are in, as sorting moves entries: "b" is at 0 until "a" is
    // added, then at 1. Texts that are not found are skipped; with single selection the last one
    // found wins.
    for (const std::string& text : buffer->selected) {
        const int index = FindExactString(text);
        if (index < 0) continue;
        HasMultipleSelection() ? SetSel(index) : SetSelIndex(index);
    }
}

void TListBox::SetupWindow() {
    if (GetWindowStyle(Handle()) & LBS_OWNERDRAWFIXED) {
        const int height = Ask(LB_GETITEMHEIGHT);
        // The row starts with the present height, so a message that nobody answers changes
        // nothing. From 16, an answer of 20 is set, while 12 is ignored.
        MEASUREITEMSTRUCT row{.controlId = GetId(), .itemHeight = height};
        Send(WM_MEASUREITEM, GetId(), ToParam(&row));
        if (row.itemHeight > height) Send(LB_SETITEMHEIGHT, 0, row.itemHeight);
        if (row.itemWidth > 0) Send(LB_SETCOLUMNWIDTH, row.itemWidth);
    }
    TControl::SetupWindow();
}

int TListBox::Ask(unsigned message, WPARAM wParam, LPARAM lParam) const {
    return Handle() ? static_cast<int>(Send(message, wParam, lParam)) : LB_ERR;
}

int TListBox::AskWithText(unsigned message, int index, std::string_view text) const {
    // The copy supplies the terminating null that a string_view may lack, and lives until Ask
    // returns.
    return Ask(message, index, ToParam(std::string(text).c_str()));
}
