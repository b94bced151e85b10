#pragma once

#include "platform/windows/core/window.h"

namespace windows {

/// A window of no standard class: a canvas, with a border and scroll bars if it asks for them.
class PlainWindow : public Window {
public:
    QWidget* Client() const override;
    QWidget* FocusWidget() const override { return Client(); }
    QScrollBar* ScrollBar(ScrollBarKind bar) override;
    void ShowScrollBar(ScrollBarKind bar, bool show) override;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void StyleChanged(WindowStyle old) override;

private:
    class Area;

    Area* area = nullptr;
};

}  // namespace windows
