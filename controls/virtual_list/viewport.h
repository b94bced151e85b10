#pragma once

#include "controls/virtual_list/page.h"

namespace qxgadget {

/// Where the page's rows are in the window. It keeps the pixels and the scroll bars in step with
/// the page.
class Viewport {
public:
    Viewport(HWND box, Page& page) : box(box), page(page) {}

    int RowHeight() const { return rowHeight; }
    void SetRowHeight(int pixels);
    int HorizontalExtent() const { return extent; }
    void SetHorizontalExtent(int pixels);
    Rect RectOf(int row) const;
    /// Also of a point above or below the rows.
    int RowAt(Point point) const { return point.y < 0 ? -1 : point.y / rowHeight; }

    /// After the window's size has changed.
    void Fit();
    /// After the page was loaded anew.
    void Refresh();
    void Invalidate(VLBItem item) const;

    /// Down is positive. Answers how far it got.
    int Scroll(int rows);
    /// Each fails if the owner does not have the item.
    bool ShowAtTop(VLBItem item);
    /// An item that is out of view goes to the top.
    bool Reveal(VLBItem item);

    void VScroll(WPARAM code, int thumb);
    void HScroll(WPARAM code, int thumb);

private:
    void MoveThumb(int thumb);
    int Thumb() const;
    int LastLeft() const;
    void UpdateBars();

    HWND box;
    Page& page;
    int rowHeight = 1;
    int extent = 0;
    /// How far the rows are scrolled sideways.
    int left = 0;
};

}  // namespace qxgadget
