#pragma once

#include "platform/classes/window.h"
#include "platform/windows/menu.h"

/// A main window whose child objects become MDI children.
class QX_API TMDIFrame : public TWindow {
public:
    /// The menu is a resource of the module.
    TMDIFrame(std::string_view title, ResourceName menuName, TModule* module = nullptr);
    ~TMDIFrame() override;

    /// 0 until SetupWindow has made it.
    HWND ClientWindow() const { return client; }
    /// 0 when there is none.
    HWND ActiveChild() const;

    void CascadeChildren() const;
    void TileChildren() const;
    void ArrangeIcons() const;
    /// Closes all MDI children, if all of them agree.
    bool CloseChildren();

protected:
    void SetupWindow() override;
    std::string GetClassName() const override { return "TMDIFrame"; }
    HWND ContainerFor(WindowStyle childStyle) const override;
    void DefWndProc(TMessage& message) override;

private:
    ResourceName menuName;
    HMENU menu = 0;
    HWND client = 0;
};
