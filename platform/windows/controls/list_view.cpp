/*
 * Translates between entry indices and places in the client area, and keeps the scroll bars in
 * step. There are three layouts: rows of one height, rows with heights of their own, and columns
 * filled from top to bottom. The vertical position is the index of an entry, while the sideways
 * one is in pixels and counts only without columns. Changes to either end in a refresh, which
 * clamps them and invalidates the window.
 */
#include "platform/windows/controls/list_view.h"

namespace windows {
namespace {

constexpr int kSidewaysStep = 20;

}  // namespace

ListView::ListView(HWND window, WindowStyle style, const ListEntries& entries)
    : window(window),
      style(style),
      entries(entries),
      barInUse{(style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0} {}

int ListView::HeightOf(int index) const {
    return entries.Has(index) && entries[index].height > 0 ? entries[index].height : rowHeight;
}

// With 10 rows to a column and top 20, entry 37 lies in column 3 - 2 = 1 at row 7. Entries before
// the top get negative coordinates.
Rect ListView::RectOf(int index) const {
    if (HasColumns()) {
        const int rows = RowsInView();
        return Rect::At({(index / rows - top / rows) * columnWidth, index % rows * rowHeight},
                        {columnWidth, rowHeight});
    }
    int y = (index - top) * rowHeight;
    if (style & LBS_OWNERDRAWVARIABLE) {
        y = 0;
        for (int above = top; above < index; ++above) y += HeightOf(above);
        for (int below = index; below < top; ++below) y -= HeightOf(below);
    }
    return Rect::At({-left, y}, {std::max(Area().width, horizontalExtent), HeightOf(index)});
}

int ListView::IndexAt(Point point) const {
    if (HasColumns()) {
        const int rows = RowsInView();
        // Division rounds towards 0, so a point just left of the area would otherwise fall into
        // the first column.
        const int column = point.x < 0 ? -1 : point.x / columnWidth;
        return top + column * rows + std::clamp(point.y / rowHeight, 0, rows - 1);
    }
    if (point.y < 0) return top - 1;
    int index = top;
    // `y` is the lower edge of `index`. With rows of 20, top 5 and a point at 45, the edges 20 and
    // 40 are passed and the answer is 7. Places behind the last entry count with the usual height,
    // so the answer may lie beyond the list.
    for (int y = HeightOf(index); y <= std::min(point.y, Area().height); y += HeightOf(index)) {
        ++index;
    }
    return index;
}

int ListView::RowsInView() const {
    // At least 1, because callers divide by it.
    return std::max(1, Area().height / HeightOf(top));
}

int ListView::TopEndingWith(int last) const {
    if (last < 0) return 0;
    // Whole columns only: for last 37, 10 rows and 2 columns in view, this gives (3 - 2 + 1) * 10
    // = 20.
    if (HasColumns()) return std::max(0, last / RowsInView() - ColumnsInView() + 1) * RowsInView();
    if (!(style & LBS_OWNERDRAWVARIABLE)) return std::max(0, last - RowsInView() + 1);
    int first = last;
    // Goes up as long as the entry above fits whole. The last entry stays even if it is higher
    // than the area.
    for (int room = Area().height - HeightOf(last); first > 0 && room >= HeightOf(first - 1);) {
        room -= HeightOf(--first);
    }
    return first;
}

void ListView::SetTop(int index) {
    top = index;
    Refresh();
}

void ListView::Reveal(int index) {
    // Moves no further than needed: with 10 rows in view and top 0, revealing entry 12 makes the
    // top 3, and entry 5 moves nothing.
    if (entries.Has(index)) top = std::clamp(top, TopEndingWith(index), index);
    Refresh();
}

void ListView::Scroll(unsigned message, WPARAM code, int thumb) {
    const ScrollBarKind bar = message == WM_VSCROLL ? SB_VERT : SB_HORZ;
    const bool inPixels = bar == SB_HORZ && !HasColumns();
    const ScrollRange range = RangeOf(bar);
    const int line = inPixels ? kSidewaysStep : 1;
    // Counted in pixels, in columns or in entries, depending on the bar and the layout. It may run
    // past either end here, since Refresh clamps it.
    int position = PositionOf(bar);
    switch (code) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= range.page; break;
    case SB_PAGEDOWN: position += range.page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: position = thumb; break;
    case SB_TOP: position = 0; break;
    case SB_BOTTOM: position = range.max; break;
    }
    if (inPixels) {
        left = position;
    } else if (HasColumns() == (bar == SB_HORZ)) {
        top = HasColumns() ? position * RowsInView() : position;
    }
    Refresh();
    // Refresh alone would leave the thumb of a shown bar where it was until the next paint.
    UpdateBars();
}

void ListView::Refresh() {
    top = std::clamp(top, 0, LastTop());
    // The top must be the first entry of a column, or the columns would break at other entries
    // after each scroll.
    if (HasColumns()) top -= top % RowsInView();
    left = std::clamp(left, 0, std::max(0, horizontalExtent - Area().width));
    InvalidateRect(window, {}, false);
    const auto appearsOrGoes = [this](ScrollBarKind bar) {
        return Works(bar) && (RangeOf(bar).max > 0) != barInUse[bar];
    };
    if (appearsOrGoes(SB_VERT) || appearsOrGoes(SB_HORZ)) UpdateBars();
}

void ListView::UpdateBars() {
    for (const ScrollBarKind bar : {SB_VERT, SB_HORZ}) {
        const ScrollRange range = RangeOf(bar);
        // A bar that was in use and has nothing left to scroll still passes once, so that its
        // range is set to 0.
        if (!Works(bar) || (range.max == 0 && !barInUse[bar])) continue;
        barInUse[bar] = range.max > 0;
        SetScrollRange(window, bar, range);
        SetScrollPos(window, bar, PositionOf(bar));
        if (style & LBS_DISABLENOSCROLL) ShowScrollBar(window, bar, true);
    }
}

ScrollRange ListView::RangeOf(ScrollBarKind bar) const {
    // The maximum is the last position that the top can take, not the number of entries.
    if (bar == SB_VERT) return {.max = HasColumns() ? 0 : LastTop(), .page = RowsInView()};
    if (HasColumns()) return {.max = LastTop() / RowsInView(), .page = ColumnsInView()};
    return {.max = std::max(0, horizontalExtent - Area().width), .page = Area().width};
}

int ListView::PositionOf(ScrollBarKind bar) const {
    if (bar == SB_VERT) return top;
    return HasColumns() ? top / RowsInView() : left;
}

bool ListView::Works(ScrollBarKind bar) const {
    return bar == SB_HORZ || (style & WS_VSCROLL) != 0;
}

}  // namespace windows
