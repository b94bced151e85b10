#pragma once

#include <vector>

#include <QList>

#include "platform/windows/core/window.h"
#include "platform/windows/mdi.h"

class QMdiArea;
class QMdiSubWindow;

namespace windows {

/// Keeps its own idea of the active child: the toolkit has none while the frame is hidden or
/// another window is in front.
class MdiClient : public Window {
public:
    LRESULT DefaultProc(unsigned message, WPARAM wParam, LPARAM lParam) override;
    QWidget* Client() const override;
    void ChildEngaged(Window& child) override { Activate(child.Handle()); }
    void FrameSettling() override;

    /// Hands the activation on from a child that is going away.
    void Withdraw(HWND child);

private:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    QWidget* FrameChild(Window& child, QWidget* childContent) override;

    /// 0 leaves no child active.
    void Activate(HWND child);
    void ShowActive();
    void FocusActive();
    void ActivateNext(bool backwards);
    QList<QMdiSubWindow*> Arrangeable() const;
    QSize Room() const;
    void Cascade();
    void Tile();
    /// Lines the minimized children up in rows from the lower left corner, or only finds where they
    /// would go, and answers the top of their rows: the client's bottom when there are none.
    int LineUpIcons(bool move) const;
    void InstallMenus(HMENU bar, HMENU windowList);

    QMdiArea* area = nullptr;
    HMENU listMenu = 0;
    HWND active = 0;
    /// The children that have been active, the latest last.
    std::vector<HWND> recent;
};

}  // namespace windows
