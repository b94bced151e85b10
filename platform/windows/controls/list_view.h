#pragma once

#include "platform/windows/controls/list_entries.h"
#include "platform/windows/window.h"

namespace windows {

/// Where the entries of a list box lie in its client area, and how far it is scrolled.
class ListView {
public:
    /// The vertical bar is only worked if the style has WS_VSCROLL; otherwise it is left to
    /// whoever subclasses the list.
    ListView(HWND window, WindowStyle style, const ListEntries& entries);

    int HeightOf(int index) const;
    /// Also for the place behind the last entry.
    Rect RectOf(int index) const;
    /// For a point outside the entries, an index before the first or behind the last in view.
    int IndexAt(Point point) const;
    /// How many entries a page step moves; with columns, how many make one.
    int RowsInView() const;
    bool HasColumns() const { return (style & LBS_MULTICOLUMN) != 0; }

    int Top() const { return top; }
    void SetTop(int index);
    void Reveal(int index);
    /// Answers WM_VSCROLL or WM_HSCROLL.
    void Scroll(unsigned message, WPARAM code, int thumb);

    /// After any change of the entries, of the size or of the fields below. It leaves the range
    /// of a bar that is already shown to the next paint, so that filling stays quick.
    void Refresh();
    void UpdateBars();

    int rowHeight = 1;
    int columnWidth = 1;
    int horizontalExtent = 0;

private:
    Size Area() const { return GetClientRect(window).Extent(); }
    /// The first entry in view when `last` is at the bottom.
    int TopEndingWith(int last) const;
    int LastTop() const { return TopEndingWith(entries.Count() - 1); }
    int ColumnsInView() const { return std::max(1, Area().width / columnWidth); }
    ScrollRange RangeOf(ScrollBarKind bar) const;
    int PositionOf(ScrollBarKind bar) const;
    bool Works(ScrollBarKind bar) const;

    HWND window;
    WindowStyle style;
    const ListEntries& entries;
    int top = 0;
    int left = 0;
    /// By ScrollBarKind.
    bool barInUse[2];
};

}  // namespace windows
