#pragma once

#include "platform/classes/control.h"

/// What a list box is filled from at set-up, and what it hands back on OK.
struct TListBoxData {
    std::vector<std::string> strings;
    std::vector<std::string> selected;
};

/// Every call is a message to the window, so an object that answers LB_GETTEXT or LB_FINDSTRING
/// itself is heard. An index of -1 (LB_ERR) stands for no entry.
class QX_API TListBox : public TControl {
public:
    TListBox(TWindowsObject* parent, int id, TModule* module = nullptr);
    /// Sorted and notifying, with a border and a scroll bar, unless `attr` is changed.
    TListBox(TWindowsObject* parent, int id, const Rect& bounds, TModule* module = nullptr);

    /// Each answers the new entry's index. Inserting does not sort; -1 is the end.
    int AddString(std::string_view text) const;
    int InsertString(std::string_view text, int index) const;
    /// For an owner-drawn list without strings.
    int AddItem(LPARAM data) const { return Ask(LB_ADDSTRING, 0, data); }
    int InsertItem(LPARAM data, int index) const { return Ask(LB_INSERTSTRING, index, data); }
    /// Answers how many are left.
    int DeleteString(int index) const { return Ask(LB_DELETESTRING, index); }
    virtual void ClearList();

    int GetCount() const { return static_cast<int>(Send(LB_GETCOUNT)); }
    /// Empty for a bad index.
    std::string GetString(int index) const;
    std::vector<std::string> GetStrings() const;
    /// LB_ERR for a bad index.
    LPARAM GetItemData(int index) const { return Handle() ? Send(LB_GETITEMDATA, index) : LB_ERR; }
    void SetItemData(int index, LPARAM data) const { Send(LB_SETITEMDATA, index, data); }

    /// Without regard to case, from behind `after` to the end and then from the top.
    int FindString(std::string_view prefix, int after = -1) const;
    int FindExactString(std::string_view text, int after = -1) const;

    bool HasMultipleSelection() const;
    /// With multiple selection, the caret's entry.
    int GetSelIndex() const { return Ask(LB_GETCURSEL); }
    std::string GetSelString() const { return GetString(GetSelIndex()); }
    /// Selects that entry alone, or with -1 none, in any kind of list.
    void SetSelIndex(int index) const;
    /// Selects what FindString finds, if anything, and answers its index.
    int SetSelString(std::string_view prefix, int after = -1) const;

    // These suit any kind of list, too.
    int GetSelCount() const { return static_cast<int>(Send(LB_GETSELCOUNT)); }
    std::vector<int> GetSelIndexes() const;
    std::vector<std::string> GetSelStrings() const;
    bool IsSelected(int index) const { return Send(LB_GETSEL, index) > 0; }
    /// For multiple selection; -1 stands for all entries.
    void SetSel(int index, bool selected = true) const { Send(LB_SETSEL, selected, index); }

    int GetCaretIndex() const { return Ask(LB_GETCARETINDEX); }
    void SetCaretIndex(int index) const { Send(LB_SETCARETINDEX, index); }
    int GetTopIndex() const { return Ask(LB_GETTOPINDEX); }
    void SetTopIndex(int index) const { Send(LB_SETTOPINDEX, index); }
    void SetHorizontalExtent(int pixels) const { Send(LB_SETHORIZONTALEXTENT, pixels); }
    /// In quarters of a character's width.
    void SetTabStops(const std::vector<int>& stops) const;

    /// Null for none.
    void SetTransferBuffer(TListBoxData* data) { buffer = data; }
    void Transfer(TransferDirection direction) override;

protected:
    /// A template's list was measured before it had this object. So an owner-drawn one with fixed
    /// rows is sent WM_MEASUREITEM here, and its rows grow to the answer.
    void SetupWindow() override;

private:
    int Ask(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    int AskWithText(unsigned message, int index, std::string_view text) const;

    TListBoxData* buffer = nullptr;
};
