#pragma once

#include "controls/virtual_list/item_set.h"
#include "controls/virtual_list/viewport.h"

namespace qxgadget {

/// What stands behind one window of the class.
class VLBInstance {
public:
    explicit VLBInstance(HWND box);
    VLBInstance(const VLBInstance&) = delete;
    VLBInstance& operator=(const VLBInstance&) = delete;

    LRESULT Handle(unsigned message, WPARAM wParam, LPARAM lParam);

private:
    /// What choosing an item does to the selection.
    enum class Pick { kAlone, kRange, kAddedRange, kToggle, kCaretOnly };
    /// The left button, from its press to its release.
    struct Press {
        Point start;
        Point current;
        /// A press on a selected row waits for the release, since it may become a drag.
        VLBItem heldBack = kNoItem;
        Pick pick = Pick::kAlone;
    };

    static LRESULT Outcome(bool succeeded) { return succeeded ? 0 : kNoItem; }
    bool HasStyle(WindowStyle bits) const { return (style & bits) != 0; }
    bool SelectsMany() const { return HasStyle(LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }
    bool HasText() const { return !HasStyle(LBS_OWNERDRAWFIXED) || HasStyle(LBS_HASSTRINGS); }
    LRESULT TellOwner(unsigned message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void Notify(int code) const;

    // The window and its content: instance.cpp.
    std::optional<LRESULT> HandleWindow(unsigned message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleContent(unsigned message, WPARAM wParam, LPARAM lParam);
    std::optional<LRESULT> HandleItem(unsigned message, WPARAM wParam, LPARAM lParam);
    void Reset();
    bool Reload();
    VLBItem Find(unsigned message, WPARAM options, const VLBRequest& request) const;
    void MeasureRows();
    void Paint();
    void DrawRow(DeviceContext& dc, int row);
    unsigned StateOf(VLBItem item) const;

    // instance_selection.cpp.
    std::optional<LRESULT> HandleSelection(unsigned message, WPARAM wParam, LPARAM lParam);
    bool SetCurSel(WPARAM how, VLBItem item);
    bool SetSel(VLBItem item, bool selected);
    bool SetCaret(VLBItem item, bool reveal);
    void ClearSelection();
    void Choose(VLBItem item, Pick pick);
    void SelectRangeTo(VLBItem item);
    /// Scrolls until the item at that distance is in view, stopping at the list's ends.
    VLBItem RevealNeighbour(VLBItem item, int distance);
    VLBItem RevealEnd(bool last);

    // instance_input.cpp.
    std::optional<LRESULT> HandleInput(unsigned message, WPARAM wParam, LPARAM lParam);
    bool OfferKey(unsigned message, WPARAM key);
    void PressKey(WPARAM key);
    std::optional<VLBItem> RevealTargetOf(WPARAM key);
    Pick PickFor(bool shift, bool control) const;
    void ChooseAndNotify(VLBItem item, Pick pick);
    void RevealCaretInFrame() const;
    void PressMouse(Point point, WPARAM keys);
    void PressRightButton(Point point);
    void OpenLocalMenu();
    void DoubleClick(Point point);
    void MoveMouse(Point point);
    void Sweep();
    void ReleaseMouse();
    void EndPress();

    HWND box;
    HWND owner;
    int id;
    WindowStyle style;
    Page page;
    Viewport view;
    int redrawLevel = 1;

    ItemSet selection;
    /// Where ranges start; with single selection, the selected item.
    VLBItem anchor = kNoItem;
    VLBItem caret = kNoItem;
    VLBItem dropMark = kNoItem;
    /// After Shift+F8 the keys move only the caret, and the space bar selects.
    bool extendMode = false;
    std::optional<Press> press;
};

}  // namespace qxgadget
