#pragma once

#include "platform/classes/control.h"

/// Sends its parent WM_VSCROLL or WM_HSCROLL, also while it has no range. The parent moves it.
class QX_API TScrollBar : public TControl {
public:
    TScrollBar(TWindowsObject* parent, int id, TModule* module = nullptr);
    /// Vertical if it is higher than wide.
    TScrollBar(TWindowsObject* parent, int id, const Rect& bounds, TModule* module = nullptr);

    ScrollRange GetRange() const { return GetScrollRange(Handle(), SB_CTL); }
    void SetRange(ScrollRange range) const { SetScrollRange(Handle(), SB_CTL, range); }
    int GetPosition() const { return GetScrollPos(Handle(), SB_CTL); }
    void SetPosition(int position) const { SetScrollPos(Handle(), SB_CTL, position); }
};
