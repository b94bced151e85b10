/*
 * Lets one class serve both as a wrapper of a standard control and as a window that paints itself.
 * BaseOn, called from a constructor, makes the choice; class name, registration and painting then
 * depend on whether standardClass is set. Owner-draw messages are split by action into virtual
 * methods that do nothing until overridden.
 */
#include "platform/classes/control.h"

TControl::TControl(TWindowsObject* parent, int id, TModule* module) : TWindow(parent, id, module) {
    OnMessage(WM_DRAWITEM, &TControl::WMDrawItem);
}

TControl::TControl(TWindowsObject* parent, int id, std::string_view text, const Rect& bounds,
                   TModule* module)
    : TWindow(parent, text, module) {
    // Replaces the whole of attr, so a derived constructor must add or clear its style bits after
    // this one.
    attr = {.style = WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP, .bounds = bounds, .id = id};
    OnMessage(WM_DRAWITEM, &TControl::WMDrawItem);
}

// Along a chain of constructors the last class name wins, while the style bits add up. The name is
// not copied, so it must outlive the control.
void TControl::BaseOn(const char* className, WindowStyle style) {
    standardClass = className;
    attr.style |= style;
}

std::string TControl::GetClassName() const {
    return standardClass ? standardClass : TWindow::GetClassName();
}

void TControl::GetWindowClass(WindowClass& windowClass) const {
    if (!standardClass) return;
    windowClass.background = COLOR_BTNFACE;
    windowClass.base = standardClass;
    windowClass.style |= CS_DBLCLKS;
}

void TControl::WMPaint(TMessage& message) {
    if (standardClass) {
        DefWndProc(message);
    } else {
        TWindow::WMPaint(message);
    }
}

void TControl::WMDrawItem(TMessage& message) {
    DRAWITEMSTRUCT& item = *FromParam<DRAWITEMSTRUCT>(message.lParam);
    switch (item.itemAction) {
    case ODA_DRAWENTIRE: return ODADrawEntire(item);
    case ODA_SELECT: return ODASelect(item);
    case ODA_FOCUS: return ODAFocus(item);
    }
}

void TControl::ODADrawEntire(DRAWITEMSTRUCT&) {}
void TControl::ODASelect(DRAWITEMSTRUCT&) {}
void TControl::ODAFocus(DRAWITEMSTRUCT&) {}
