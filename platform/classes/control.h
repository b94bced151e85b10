#pragma once

#include "platform/classes/window.h"
#include "platform/windows/control_messages.h"

/// A control: one of its parent's template, or a child window of its own. Each kind of control has
/// both constructors. Without a window, its calls do nothing and answer as an empty control would.
class QX_API TControl : public TWindow {
public:
    TControl(TWindowsObject* parent, int id, TModule* module = nullptr);
    TControl(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
             TModule* module = nullptr);

protected:
    /// Makes this a control of a standard class, also if GetClassName gives it a name of its own.
    /// It then paints itself; to take that over, override WMPaint and call TWindow's.
    void BaseOn(const char* className, WindowStyle style = 0);

    std::string GetClassName() const override;
    void GetWindowClass(WindowClass& windowClass) const override;
    void WMPaint(TMessage& message) override;

    /// A WM_DRAWITEM that the parent has passed back goes to one of the three below.
    virtual void WMDrawItem(TMessage& message);
    virtual void ODADrawEntire(DRAWITEMSTRUCT& item);
    virtual void ODASelect(DRAWITEMSTRUCT& item);
    virtual void ODAFocus(DRAWITEMSTRUCT& item);

private:
    const char* standardClass = nullptr;
};
