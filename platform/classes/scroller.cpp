/*
 * Keeps a scroll position in units for a window and its two bars. HScroll and VScroll turn a
 * scroll code into a target, and ScrollTo clamps it, stores it, moves the bars and repaints.
 */
#include "platform/classes/scroller.h"

#include "platform/classes/window.h"

namespace {

// The answer may lie out of range: at 5 with a page of 10, SB_PAGEUP gives -5, which ScrollTo
// makes 0. Other codes, such as SB_ENDSCROLL, keep the position.
int Target(WPARAM code, int position, int page, int last, int thumb) {
    switch (code) {
    case SB_LINEUP: return position - 1;
    case SB_LINEDOWN: return position + 1;
    case SB_PAGEUP: return position - page;
    case SB_PAGEDOWN: return position + page;
    case SB_TOP: return 0;
    case SB_BOTTOM: return last;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return thumb;
    default: return position;
    }
}

}  // namespace

void TScroller::SetRange(Point last) {
    // A negative end would break std::clamp in ScrollTo, whose upper bound must not be below 0.
    range = {std::max(last.x, 0), std::max(last.y, 0)};
    UpdateBars();
    // At 80 with a new end of 50, this moves to 50.
    if (position.x > range.x || position.y > range.y) ScrollTo(position);
}

void TScroller::SetPageSize(Size units) {
    page = {std::max(units.width, 1), std::max(units.height, 1)};
    UpdateBars();
}

void TScroller::ScrollTo(Point target) {
    target = {std::clamp(target.x, 0, range.x), std::clamp(target.y, 0, range.y)};
    if (target == position) return;
    position = target;
    UpdateBars();
    window.Invalidate();
    // Paints at once, so that the contents keep up while the thumb is dragged.
    UpdateWindow(window.Handle());
}

void TScroller::HScroll(WPARAM code, int thumb) {
    ScrollTo({Target(code, position.x, page.width, range.x, thumb), position.y});
}

void TScroller::VScroll(WPARAM code, int thumb) {
    ScrollTo({position.x, Target(code, position.y, page.height, range.y, thumb)});
}

void TScroller::UpdateBars() const {
    const HWND handle = window.Handle();
    // The ranges come first, as a bar limits its position to the range in force.
    SetScrollRange(handle, SB_HORZ, {0, range.x, page.width});
    SetScrollRange(handle, SB_VERT, {0, range.y, page.height});
    SetScrollPos(handle, SB_HORZ, position.x);
    SetScrollPos(handle, SB_VERT, position.y);
}
