/*
 * Makes scroll bars of the standard class, whose direction comes from the template or from the
 * bounds.
 */
#include "platform/classes/scroll_bar.h"

TScrollBar::TScrollBar(TWindowsObject* parent, int id, TModule* module)
    : TControl(parent, id, module) {
    BaseOn(kScrollBarClass);
}

TScrollBar::TScrollBar(TWindowsObject* parent, int id, const Rect& bounds, TModule* module)
    : TControl(parent, id, "", bounds, module) {
    // Bounds 16 wide and 200 high give a vertical bar; a square gives a horizontal one.
    BaseOn(kScrollBarClass, bounds.Height() > bounds.Width() ? SBS_VERT : 0);
}
