#pragma once

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace windows {

class Window;

/// The pixels of a client area, and which of them await WM_PAINT. Points are logical.
class Surface {
public:
    struct Damage {
        QRegion region;
        bool erase = false;
    };

    explicit Surface(Window& window) : window(window) {}

    /// As large as the client area, at the screen's scale, never null. Any message may replace it,
    /// so keep no QPainter open on it between drawing calls.
    QImage& Image();
    /// Has a part that was drawn on brought to the screen.
    void Present(const QRect& area);

    void Invalidate(const QRegion& area, bool erase);
    /// Answers what was invalid, which is valid from now on.
    Damage Validate();
    /// Sends WM_PAINT if the window is shown and anything is invalid.
    void PaintIfInvalid();
    /// Moves the pixels of the area and invalidates what they leave.
    void Scroll(QPoint distance, const QRect& area);
    /// WM_SETREDRAW.
    void SetRedraw(bool allowed);

    /// Makes `widget`, which covers the client area and whose paint events call Show, the place
    /// where the pixels are seen. A window without one gets no WM_PAINT.
    void ShowOn(QWidget* widget);
    /// Draws the pixels and the caret.
    void Show(QPainter& painter, const QRect& area);

private:
    QColor Background() const;

    Window& window;
    QPointer<QWidget> view;
    QImage image;
    Damage damage;
    bool redraw = true;
    bool painting = false;
    bool validated = false;
};

/// Sends WM_PAINT to each invalid window at or inside `within`, or anywhere if that is null.
void PaintInvalidWindows(const Window* within);

/// A widget that shows a window's surface.
class Canvas : public QWidget {
public:
    Canvas(Window& window, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    Surface& surface;
};

}  // namespace windows
