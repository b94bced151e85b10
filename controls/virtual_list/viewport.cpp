#include "controls/virtual_list/viewport.h"

#include <algorithm>

#include "platform/windows/window.h"

namespace qxgadget {
namespace {

constexpr int kSidewaysStep = 20;

}  // namespace

void Viewport::SetRowHeight(int pixels) {
    rowHeight = std::max(1, pixels);
    Fit();
}

void Viewport::SetHorizontalExtent(int pixels) {
    // Owners set it while they draw, so an extent that changes nothing seen must not cause
    // another paint: rows are drawn as wide as the window at least, and no bar comes or goes.
    const int width = GetClientRect(box).Width();
    const bool seen = std::max(pixels, width) != std::max(extent, width);
    extent = pixels;
    if (seen) Fit();
}

Rect Viewport::RectOf(int row) const {
    const int width = std::max(extent, GetClientRect(box).Width());
    return Rect::At({-left, row * rowHeight}, {width, rowHeight});
}

void Viewport::Fit() {
    // A window that is minimized keeps its place in the list.
    if (const Rect client = GetClientRect(box); !client.IsEmpty()) {
        page.Resize(client.Height(), rowHeight);
    }
    left = std::min(left, LastLeft());
    Refresh();
}

void Viewport::Refresh() {
    InvalidateRect(box, {}, false);
    UpdateBars();
}

void Viewport::Invalidate(VLBItem item) const {
    if (const auto row = page.RowOf(item)) InvalidateRect(box, RectOf(*row), false);
}

int Viewport::Scroll(int rows) {
    const int moved = page.Scroll(rows);
    if (moved == 0) return 0;
    ScrollWindow(box, 0, -moved * rowHeight);
    UpdateBars();
    return moved;
}

bool Viewport::ShowAtTop(VLBItem item) {
    if (const auto row = page.RowOf(item)) {
        Scroll(*row);
        return true;
    }
    if (!page.LoadFrom(item)) return false;
    Refresh();
    return true;
}

bool Viewport::Reveal(VLBItem item) {
    const auto row = page.RowOf(item);
    if (!row) return ShowAtTop(item);
    if (*row >= page.Lines()) Scroll(1);
    return true;
}

void Viewport::VScroll(WPARAM code, int thumb) {
    const int rows = std::max(1, page.Lines() - 1);
    switch (code) {
    case SB_LINEUP: Scroll(-1); break;
    case SB_LINEDOWN: Scroll(1); break;
    case SB_PAGEUP: Scroll(-rows); break;
    case SB_PAGEDOWN: Scroll(rows); break;
    // The list moves when the thumb is released, not while it is dragged: each page it passed
    // would be asked for.
    case SB_THUMBPOSITION: MoveThumb(thumb); break;
    case SB_TOP:
    case SB_BOTTOM:
        if (code == SB_TOP ? page.LoadFirst() : page.LoadLast()) Refresh();
        break;
    }
}

void Viewport::MoveThumb(int thumb) {
    if (page.IsByData()) {
        if (page.LoadPosition(thumb)) Refresh();
        return;
    }
    const int top = std::clamp(thumb, 0, page.LastTop());
    if (std::abs(top - page.Top()) < page.Lines()) {
        Scroll(top - page.Top());
    } else {
        ShowAtTop(top);
    }
}

void Viewport::HScroll(WPARAM code, int thumb) {
    const int width = GetClientRect(box).Width();
    int wanted = left;
    switch (code) {
    case SB_LINEUP: wanted -= kSidewaysStep; break;
    case SB_LINEDOWN: wanted += kSidewaysStep; break;
    case SB_PAGEUP: wanted -= width; break;
    case SB_PAGEDOWN: wanted += width; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: wanted = thumb; break;
    case SB_TOP: wanted = 0; break;
    case SB_BOTTOM: wanted = extent; break;
    }
    left = std::clamp(wanted, 0, LastLeft());
    Refresh();
}

int Viewport::LastLeft() const {
    return std::max(0, extent - GetClientRect(box).Width());
}

int Viewport::Thumb() const {
    if (!page.IsByData()) return page.Top();
    if (page.Count() == kCountUnknown) return kLastPosition / 2;
    if (page.Top() >= page.LastTop()) return kLastPosition;
    return static_cast<int>(LPARAM{page.Top()} * kLastPosition / (page.LastTop() + 1));
}

void Viewport::UpdateBars() {
    // A bar that comes or goes changes the window's size, and so brings us here again.
    ScrollRange range{.max = page.LastTop(), .page = page.Lines()};
    if (page.IsByData() && (range.max > 0 || page.Count() == kCountUnknown)) {
        range = {.max = kLastPosition};
    }
    const bool stays = GetWindowStyle(box) & LBS_DISABLENOSCROLL;
    range.staysWhenEmpty = stays;
    SetScrollRange(box, SB_VERT, range);
    SetScrollPos(box, SB_VERT, Thumb());
    SetScrollRange(box, SB_HORZ,
                   {.max = LastLeft(),
                    .page = GetClientRect(box).Width(),
                    .staysWhenEmpty = stays && (GetWindowStyle(box) & WS_HSCROLL)});
    SetScrollPos(box, SB_HORZ, left);
}

}  // namespace qxgadget
