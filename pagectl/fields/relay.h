#pragma once

#include "platform/classes/control.h"

/// Lets a field hear a neighbouring control of the template without the page's help. The control
/// keeps drawing itself.
class QX_API Relay : public TControl {
public:
    /// The notification may also be WM_VSCROLL.
    template <typename Handler>
    Relay(TWindowsObject* page, int id, int notification, Handler handler) : TControl(page, id) {
        SetAutoCreate(id != kNoId);
        OnNotify(notification, handler);
    }

protected:
    void WMPaint(TMessage& message) override { DefWndProc(message); }
};
