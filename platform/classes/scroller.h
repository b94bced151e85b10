#pragma once

#include "platform/windows/window.h"

class TWindow;

/// Keeps a window's position in units of its own, such as rows and columns, and works its scroll
/// bars. The window paints from that position.
class QX_API TScroller {
public:
    explicit TScroller(TWindow& window) : window(window) {}
    virtual ~TScroller() = default;

    Point Position() const { return position; }
    /// The greatest position.
    Point Range() const { return range; }
    void SetRange(Point last);
    /// How far a page step goes.
    void SetPageSize(Size units);

    /// Goes as far as the range allows, and has repainted the window when it returns.
    virtual void ScrollTo(Point target);
    /// Answer a scroll bar's SB_ code.
    virtual void HScroll(WPARAM code, int thumb);
    virtual void VScroll(WPARAM code, int thumb);

private:
    void UpdateBars() const;

    TWindow& window;
    Point position;
    Point range;
    Size page{1, 1};
};
