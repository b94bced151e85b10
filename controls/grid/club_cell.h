#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/windows/drawing.h"

enum CELL_ITEM_TYPE { CELL_STRING = 1, CELL_BITMAP = 2, CELL_ICON = 3 };

/// One of the things that stand side by side in a grid's cell.
class QX_API NClubCellItem {
public:
    virtual ~NClubCellItem() = default;

    virtual CELL_ITEM_TYPE GetItemType() const = 0;
    /// 0 for an item that fits a line of text.
    virtual int Height() const = 0;
    virtual int Width(const DeviceContext& dc) const = 0;
    virtual void Paint(DeviceContext& dc, const Rect& area, bool selected) const = 0;
};

class QX_API NClubCellString : public NClubCellItem {
public:
    explicit NClubCellString(std::string_view text) : text(text) {}

    const std::string& GetString() const { return text; }
    CELL_ITEM_TYPE GetItemType() const override { return CELL_STRING; }
    int Height() const override { return 0; }
    int Width(const DeviceContext& dc) const override { return dc.TextExtent(text).width; }
    void Paint(DeviceContext& dc, const Rect& area, bool selected) const override;

private:
    std::string text;
};

/// In its text, "&" underlines the next character.
class QX_API NClubCellGrayString : public NClubCellString {
public:
    using NClubCellString::NClubCellString;

    void Paint(DeviceContext& dc, const Rect& area, bool selected) const override;
};

class QX_API NClubCellBitmap : public NClubCellItem {
public:
    explicit NClubCellBitmap(Bitmap bitmap) : bitmap(std::move(bitmap)) {}

    const Bitmap& GetBitmap() const { return bitmap; }
    CELL_ITEM_TYPE GetItemType() const override { return CELL_BITMAP; }
    int Height() const override;
    int Width(const DeviceContext&) const override { return bitmap.Extent().width; }
    void Paint(DeviceContext& dc, const Rect& area, bool selected) const override;

private:
    Bitmap bitmap;
};

class QX_API NClubCellIcon : public NClubCellBitmap {
public:
    using NClubCellBitmap::NClubCellBitmap;

    CELL_ITEM_TYPE GetItemType() const override { return CELL_ICON; }
};

struct NClubCell {
    void Paint(DeviceContext& dc, const Rect& area, bool selected) const;
    /// What the column needs to show the cell whole.
    int Width(const DeviceContext& dc) const;
    /// The same for a cell that holds only that text.
    static int TextWidth(const DeviceContext& dc, std::string_view text);
    /// As a cell that holds only that text.
    static void PaintText(DeviceContext& dc, std::string_view text, const Rect& area,
                          bool selected);

    std::vector<std::unique_ptr<NClubCellItem>> items;
};

struct NClubRow {
    int Height(int lineHeight) const;

    /// None until something is added to the row: until then its cells are empty, or formatted by
    /// the grid's CellText.
    std::vector<NClubCell> cells;
    bool selected = false;
    LPARAM data = 0;
};

struct NClubCol {
    static constexpr int kLeastWidth = 14;

    void DrawTitle(DeviceContext& dc, const Rect& area) const;

    std::string title;
    int width = 50;
};
