#pragma once

#include "platform/classes/window_object.h"

class TScroller;

/// What a window is made with. A constructor may change it.
struct TWindowAttr {
    WindowStyle style = 0;
    Rect bounds;
    int id = kNoId;
};

/// A window of its own, or the object for a control of its parent's template.
class QX_API TWindow : public TWindowsObject {
public:
    /// Without a parent a top-level window; with one a child, and in an MDI frame an MDI child.
    /// For a top-level window that the parent owns, give `attr` a style without WS_CHILD.
    TWindow(TWindowsObject* parent, std::string_view title, TModule* module = nullptr);
    /// Binds to the template's control. If there is none of that id, it stays without a window.
    TWindow(TWindowsObject* parent, int id, TModule* module = nullptr);
    ~TWindow() override;

    bool Create() override;
    int GetId() const override { return attr.id; }

    TScroller* Scroller() const { return scroller.get(); }
    void SetScroller(std::unique_ptr<TScroller> newScroller);

protected:
    std::string GetClassName() const override { return "TWindow"; }
    /// Paints the part of a window that is invalid. Standard controls paint themselves.
    virtual void Paint(PaintContext& dc);
    /// The window that holds a child of that style.
    virtual HWND ContainerFor(WindowStyle childStyle) const;

    void DefWndProc(TMessage& message) override;
    virtual void WMPaint(TMessage& message);
    virtual void WMSize(TMessage& message);
    void WMScroll(TMessage& message) override;

    TWindowAttr attr;

private:
    bool CreateOwnWindow();
    bool BindToTemplate();

    bool fromTemplate = false;
    std::unique_ptr<TScroller> scroller;
};
