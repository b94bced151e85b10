#include "platform/windows/core/surface.h"

#include <cmath>
#include <cstring>
#include <set>
#include <sys/mman.h>

#include <QPaintEvent>
#include <QPainter>

#include "platform/system/scope_guard.h"
#include "platform/windows/core/caret.h"
#include "platform/windows/core/message_queue.h"
#include "platform/windows/core/replay.h"
#include "platform/windows/core/window.h"
#include "platform/windows/drawing/qt_drawing.h"

namespace windows {
namespace {

std::set<HWND> awaitingPaint;

void SchedulePaint(HWND window) {
    if (awaitingPaint.insert(window).second) WakeLoop();
}

/// Moves the pixels of `from` by `distance`, both in the image's own pixels, row by row in place:
/// a copy of them would be as large as the window.
void MovePixels(QImage& image, const QRect& from, QPoint distance) {
    const qsizetype bytesPerPixel = image.depth() / 8;
    const qsizetype stride = image.bytesPerLine();
    uchar* const bits = image.bits();
    const bool down = distance.y() > 0;
    for (int row = 0; row < from.height(); ++row) {
        const int y = down ? from.bottom() - row : from.top() + row;
        const uchar* source = bits + y * stride + from.left() * bytesPerPixel;
        uchar* target =
            bits + (y + distance.y()) * stride + (from.left() + distance.x()) * bytesPerPixel;
        std::memmove(target, source, from.width() * bytesPerPixel);
    }
}

/// A surface is filled whole as it is made. From this size on, the pages of a window's first
/// pixels are asked of the system all at once, which costs it some half of what a fault for each
/// page costs as the fill first writes it: the browser's list, of some 500 pages, is made as the
/// console starts. Pixels made again at another size are the allocator's, which may give pages
/// that earlier pixels of a window have already touched.
constexpr std::size_t kPagesAtOnce = 256 * 1024;

struct Mapping {
    void* start;
    std::size_t length;
};

QImage FirstPixels(QSize size) {
    const auto line = static_cast<std::size_t>(size.width()) * 4;
    const std::size_t length = line * static_cast<std::size_t>(size.height());
    if (length < kPagesAtOnce) return QImage(size, QImage::Format_RGB32);
    void* const start = mmap(nullptr, length, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (start == MAP_FAILED) return QImage(size, QImage::Format_RGB32);
    return QImage(
        static_cast<uchar*>(start), size.width(), size.height(), static_cast<qsizetype>(line),
        QImage::Format_RGB32,
        [](void* info) {
            const auto* mapping = static_cast<Mapping*>(info);
            munmap(mapping->start, mapping->length);
            delete mapping;
        },
        new Mapping{start, length});
}

}  // namespace

QImage& Surface::Image() {
    const QWidget* client = window.Client();
    const qreal scale = client->devicePixelRatio();
    const QSize pixels(std::max(1, qCeil(client->width() * scale)),
                       std::max(1, qCeil(client->height() * scale)));
    if (image.size() == pixels && image.devicePixelRatio() == scale) return image;

    QImage fresh = image.isNull() ? FirstPixels(pixels) : QImage(pixels, QImage::Format_RGB32);
    fresh.setDevicePixelRatio(scale);
    fresh.fill(Background());
    if (!image.isNull()) QPainter(&fresh).drawImage(0, 0, image);
    image = std::move(fresh);
    return image;
}

void Surface::Present(const QRect& area) {
    if (view && redraw) view->update(area);
}

void Surface::Invalidate(const QRegion& area, bool erase) {
    if (!view) return window.Client()->update(area);
    const QRegion inside = area & window.Client()->rect();
    if (inside.isEmpty()) return;
    damage.region += inside;
    damage.erase |= erase;
    SchedulePaint(window.Handle());
}

Surface::Damage Surface::Validate() {
    validated = true;
    return std::exchange(damage, {});
}

void Surface::PaintIfInvalid() {
    if (painting || !redraw || damage.region.isEmpty() || !window.IsShown()) return;
    // What opaque children cover stays invalid until it comes into view, when Show asks for it:
    // a frame under its client window, or a view under its list, would fill pixels never seen.
    if (view && !damage.region.intersects(view->visibleRegion())) return;
    const CallScope scope;
    const ScopedValue guard(painting, true);
    validated = false;
    window.Send(WM_PAINT);
    if (!validated) Validate();
    if (!damage.region.isEmpty()) SchedulePaint(window.Handle());
}

void Surface::Scroll(QPoint distance, const QRect& area) {
    const qreal scale = Image().devicePixelRatio();
    // At a fractional scale the pixels would land between pixels.
    if (scale != std::floor(scale)) return Invalidate(area, true);

    const QRect kept = area & area.translated(distance);
    if (!kept.isEmpty()) {
        MovePixels(image, QRect((kept.topLeft() - distance) * scale, kept.size() * scale),
                   distance * scale);
    }
    Invalidate((damage.region & area).translated(distance) & area, false);
    Invalidate(QRegion(area) - kept, true);
    Present(area);
}

void Surface::SetRedraw(bool allowed) {
    if (std::exchange(redraw, allowed) != allowed && allowed) InvalidateRect(window.Handle());
}

void Surface::ShowOn(QWidget* widget) {
    view = widget;
}

void Surface::Show(QPainter& painter, const QRect& area) {
    if (damage.region.intersects(area)) SchedulePaint(window.Handle());
    const QRect drawn(QPoint(), image.deviceIndependentSize().toSize());
    if (!drawn.contains(area)) painter.fillRect(area, Background());
    painter.drawImage(0, 0, image);
    if (!image.isNull() && image.devicePixelRatio() != view->devicePixelRatio()) {
        Invalidate(view->rect(), true);
    }
    if (const QRect caret = LitCaret(window.Handle()); !caret.isEmpty()) {
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(caret, Qt::white);
        painter.restore();
    }
    // The desktop frames no window of its own that lacks a caption, so the thin border that such a
    // window asks for is drawn along the edge of its client area.
    if (view == window.Widget() && !window.Parent() && window.HasStyle(WS_BORDER) &&
        !window.HasStyle(WS_CAPTION)) {
        const QColor frame = ToQColor(GetSysColor(COLOR_WINDOWFRAME));
        const QRect edge = view->rect();
        for (const QRect line : {QRect(edge.topLeft(), QSize(edge.width(), 1)),
                                 QRect(edge.bottomLeft(), QSize(edge.width(), 1)),
                                 QRect(edge.topLeft(), QSize(1, edge.height())),
                                 QRect(edge.topRight(), QSize(1, edge.height()))})
            painter.fillRect(line, frame);
    }
}

QColor Surface::Background() const {
    return ToQColor(GetSysColor(window.Class().background.value_or(COLOR_BTNFACE)));
}

void PaintInvalidWindows(const Window* within) {
    const CallScope scope;
    for (const HWND handle : std::vector(awaitingPaint.begin(), awaitingPaint.end())) {
        Window* window = Window::Find(handle);
        if (window && within && !within->Contains(window)) continue;
        awaitingPaint.erase(handle);
        if (window) window->GetSurface().PaintIfInvalid();
    }
}

Canvas::Canvas(Window& window, QWidget* parent) : QWidget(parent), surface(window.GetSurface()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    surface.ShowOn(this);
}

bool Canvas::event(QEvent* event) {
    // What a control ignores of its replayed input must not reach the widgets further out.
    if (IsReplaying() && event->isInputEvent()) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void Canvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    surface.Show(painter, event->rect());
}

}  // namespace windows
