#pragma once

#include <optional>

#include "controls/virtual_list/protocol.h"
#include "platform/classes/control.h"

/// The object for a virtual list box, whose parent answers the requests of protocol.h. What the
/// program changes notifies nobody. Selection and caret belong to items, so scrolling leaves them.
class QX_API VirtualListBox : public TControl {
public:
    /// Create makes the window, and asks the parent for the rows' height; call Initialize then.
    VirtualListBox(TWindowsObject* parent, int id, WindowStyle style, const Rect& bounds = {});

    /// Asks for the count and shows the first page, with nothing selected.
    void Initialize() const { Send(VLBM_Initialize); }
    /// Asks for the count and the page again, after the owner's list has changed. Selected indexes
    /// stay as they are, except those that are now past the end.
    bool Reload() const { return Send(VLBM_Reload) != kNoItem; }
    /// Or kCountUnknown, or kNotInitialized.
    int GetCount() const { return static_cast<int>(Send(VLBM_GetCount)); }

    /// How many whole rows fit.
    int GetPageSize() const { return static_cast<int>(Send(VLBM_GetPageSize)); }
    VLBItem GetTopIndex() const { return Ask(VLBM_GetTopIndex); }
    /// As near to the top as the end of the list allows.
    bool SetTopIndex(VLBItem item) const { return Ask(VLBM_SetTopIndex, 0, item) != kNoItem; }
    /// None for an item that is out of view.
    std::optional<Rect> GetItemRect(VLBItem item) const;
    void SetItemHeight(int pixels) const { Send(VLBM_SetItemHeight, 0, pixels); }
    /// The width over which the rows scroll sideways.
    void SetHorizontalExtent(int pixels) const { Send(VLBM_SetHorizontalExtent, pixels); }

    /// Selects the item alone, gives it the caret and brings it into view.
    bool Select(VLBItem item) const { return Ask(VLBM_SetCurSel, VLB_FindItem, item) != kNoItem; }
    /// Selects what the owner answers to VLBR_FindString, which gets `options` as its wParam.
    VLBItem SelectString(std::string_view text, WPARAM options = 0) const;
    /// Adds to the selection or takes from it, without scrolling. An added item gets the caret.
    void SetSel(VLBItem item, bool selected = true) const { Send(VLBM_SetSel, selected, item); }
    void ClearSelection() const { SetSel(kNoItem, false); }
    bool IsSelected(VLBItem item) const { return Send(VLBM_IsSelected, item) > 0; }
    int GetSelCount() const { return static_cast<int>(Send(VLBM_GetSelCount)); }
    /// In ascending order.
    std::vector<VLBItem> GetSelItems() const;
    /// kNoItem when fewer are selected.
    VLBItem GetSelItem(int which) const { return Ask(VLBM_GetSelItem, 0, which); }
    /// Has the box send its parent LBN_SELCHANGE.
    void ReportSelection() const { Send(WM_COMMAND, 0, MakeLong(0, LBN_SELCHANGE)); }

    VLBItem GetCaretIndex() const { return Ask(VLBM_GetCaretIndex); }
    /// kNoItem takes the caret away.
    void SetCaretIndex(VLBItem item, bool bringIntoView = false) const {
        Send(VLBM_SetCaretIndex, bringIntoView, item);
    }
    /// Marks the item that would take a drop, or with kNoItem none.
    void DropHighlight(VLBItem item) const { Send(VLBM_DropHighlight, 0, item); }

private:
    LRESULT Ask(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return Handle() ? Send(message, wParam, lParam) : kNoItem;
    }
};
