#pragma once

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "controls/lists/list_box_item_data.h"
#include "controls/lists/list_items.h"

/// A list that owns and draws an object for each entry. Whatever reads, searches or sorts its texts
/// sees the shown ones, with LBS_HASSTRINGS or without. WM_COPY copies them all.
///
/// The control has an owner-draw style, and its parent passes the owner-draw messages back to it,
/// as an NDialog does.
class QX_API NOwnerDrawListBox : public NListBoxItemData {
public:
    using Item = NOwnerDrawListBoxItem;

    NOwnerDrawListBox(TWindowsObject* parent, int id, TModule* module = nullptr);
    NOwnerDrawListBox(TWindowsObject* parent, int id, const Rect& bounds,
                      TModule* module = nullptr);
    ~NOwnerDrawListBox() override;

    // Each answers the new entry's index, or LB_ERR for an empty shown text or a bad index.
    // Inserting does not sort; -1 is the end.
    int AddString(std::string_view hidden, std::string_view shown, LPARAM data = 0,
                  SystemColor textColor = COLOR_WINDOWTEXT);
    int AddString(std::unique_ptr<Item> item);
    int InsertString(int index, std::string_view hidden, std::string_view shown, LPARAM data = 0,
                     SystemColor textColor = COLOR_WINDOWTEXT);
    int InsertString(std::unique_ptr<Item> item, int index);
    /// Puts them in one after another from the index on, at once, as InsertString would each;
    /// those with an empty shown text are left out. Answers the index of the first.
    int InsertStrings(std::vector<std::unique_ptr<Item>> added, int index);
    void ClearList() override;

    // For a bad index these answer null, an empty value or LB_ERR, and change nothing.
    Item* GetItem(int index) const;
    std::string GetHiddenString(int index) const;
    /// The caller's value.
    LPARAM GetItemData(int index) const;
    void SetItemData(int index, LPARAM data) const;
    std::optional<SystemColor> GetTextColor(int index) const;
    void SetTextColor(SystemColor color, int index) const;

    /// Without regard to case, from `start` itself to the end.
    int FindExactHiddenString(std::string_view text, int start = 0) const;

    /// Between the two, changes are not shown.
    void StopDraw();
    void StartDraw();
    bool IsDrawing() const { return drawing; }

    /// Lets the list scroll sideways over that width. It only grows, until ClearList.
    void TurnHorizontalScrollBarOn(int width) const;
    bool IsHorizontalScrollBarOn() const;

    /// Prints one entry, as a WM_DRAWITEM with a wParam of 0 does.
    void PrintItem(DeviceContext& printer, const Rect& line, int index);

protected:
    /// Draws a whole row, whether it is new or its selection or focus has changed.
    virtual void DrawEntire(DRAWITEMSTRUCT& row);
    virtual void Print(DRAWITEMSTRUCT& line);

    void WMDrawItem(TMessage& message) override;
    /// Shows an entry whose picture has changed.
    void PictureChanged(int index) const;

private:
    void BindHandlers();
    int Store(std::unique_ptr<Item> item, unsigned message, int index);
    /// Makes the rows tall enough for the entry's picture.
    void FitRow(int index, const Item& item) const;
    Item* ItemOf(LPARAM listData) const;
    int Find(const TMessage& request, bool (*matches)(std::string_view, std::string_view)) const;
    void LBGetText(TMessage& message) const;
    void WMCompareItem(TMessage& message) const;
    void WMCopy() const;

    /// By the list's own item data.
    std::unordered_map<LPARAM, std::unique_ptr<Item>> items;
    bool drawing = true;
};
