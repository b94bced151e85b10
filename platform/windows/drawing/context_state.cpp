/*
 * Connects a context's settings with the surface that it draws on. Paint cuts the area to the clip
 * and passes the operation to WithPainter, which each kind of surface overrides to lend its own
 * painter. The base kind drops the operation, and a context on a null bitmap falls back on it.
 * Images and painters are held by reference, so they must outlive the state.
 */
#include "platform/windows/drawing/context_state.h"

#include "platform/windows/core/convert.h"
#include "platform/windows/drawing/picture.h"
#include "platform/windows/drawing/qt_drawing.h"

using windows::ToQt;

DeviceContext::State::State()
    : face(windows::ToQFont(Font::kNormal)), textColor(GetSysColor(COLOR_WINDOWTEXT)) {}

void DeviceContext::State::WithPainter(const Rect&, const Operation&) {}

void DeviceContext::State::Paint(const Rect& area, const Operation& operation) {
    const Rect touched = clip ? area.Intersection(*clip) : area;
    if (touched.IsEmpty()) return;
    WithPainter(touched, [&](QPainter& painter) {
        // The operation still draws the whole area, and the painter cuts it. A clip that the
        // painter brings along is narrowed, not replaced.
        if (touched != area) {
            painter.setClipRect(ToQt(*clip),
                                painter.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        }
        operation(painter);
    });
}

void DeviceContext::State::UseFont(Font kind) {
    font = kind;
    face = windows::ToQFont(kind);
    // Widths that were fitted to the screen's pixels would not hold on paper.
    if (IsPrinter()) face.setHintingPreference(QFont::PreferNoHinting);
}

namespace windows {
namespace {

class ImageState : public DeviceContext::State {
public:
    explicit ImageState(QImage& image, Bitmap owner = {}) : image(image), owner(std::move(owner)) {}

    Size Extent() const override {
        // In logical units: 200 pixels at a ratio of 2 count as 100.
        const QSize size = image.deviceIndependentSize().toSize();
        return {size.width(), size.height()};
    }
    void WithPainter(const Rect&, const Operation& operation) override {
        if (image.isNull()) return;
        // Open only for the one operation, since Qt allows one active painter on an image at a
        // time.
        QPainter painter(&image);
        operation(painter);
    }

private:
    QImage& image;
    // Keeps the bitmap's data alive, into which `image` refers. It is empty when StateOn was given
    // a bare image.
    Bitmap owner;
};

class PainterState : public DeviceContext::State {
public:
    explicit PainterState(QPainter& painter) : painter(painter) {}

    Size Extent() const override { return {painter.device()->width(), painter.device()->height()}; }
    void WithPainter(const Rect&, const Operation& operation) override {
        // The painter is borrowed, so the pen, font and clip set by the operation are undone
        // afterwards.
        painter.save();
        operation(painter);
        painter.restore();
    }

private:
    QPainter& painter;
};

}  // namespace

std::unique_ptr<DeviceContext::State> StateOn(QImage& image) {
    return std::make_unique<ImageState>(image);
}

std::unique_ptr<DeviceContext::State> StateOn(QPainter& painter) {
    return std::make_unique<PainterState>(painter);
}

}  // namespace windows

DeviceContext::DeviceContext(const Bitmap& bitmap)
    : state(bitmap ? std::make_unique<windows::ImageState>(bitmap.Get()->canvas, bitmap)
                   : std::make_unique<State>()) {}
