// What a context draws besides text.

#include <cmath>

#include <QApplication>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include "platform/windows/core/convert.h"
#include "platform/windows/drawing/context_state.h"
#include "platform/windows/drawing/picture.h"
#include "platform/windows/drawing/qt_drawing.h"

using namespace windows;

namespace {

constexpr int kFullCircle = 360 * 16;

// A pen one unit wide lies evenly around its path, so a path through whole coordinates would smear
// over two rows of pixels. Through the centre, (3, 5) becoming (3.5, 5.5), it covers one.
QPointF PixelCenter(Point point) {
    return {point.x + 0.5, point.y + 0.5};
}

// Takes the points in any order, but needs at least one. Right and bottom lie one past the last
// pixel: (2, 3) and (5, 3) give left 2, top 3, right 6, bottom 4.
Rect BoundsOf(std::span<const Point> points) {
    const auto [left, right] = std::ranges::minmax(points, {}, &Point::x);
    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    return {left.x, top.y, right.x + 1, bottom.y + 1};
}

bool IsSlanted(Point from, Point to) {
    return from.x != to.x && from.y != to.y;
}

/// The pixels of an upright or level line.
Rect StraightLine(Point from, Point to) {
    if (from == to) return {};
    // The line includes `from` and leaves out `to`, so `last` steps back by one pixel. From (2, 5)
    // to (6, 5) it covers x from 2 to 5; drawn the other way, from 6 down to 3.
    const Point last =
        to - Point{std::clamp(to.x - from.x, -1, 1), std::clamp(to.y - from.y, -1, 1)};
    return BoundsOf(std::array{from, last});
}

/// A line one pixel thick, equally thick on the device wherever it lies: at a scale that is not
/// whole, a pixel of the window covers one pixel of the device or two by where it falls. The line
/// keeps as many of them as every pixel of the window covers, the first ones, where an area that
/// begins at the line begins too; what it leaves out is the area's.
QRectF OnWholeDevicePixels(const QPainter& painter, const Rect& line) {
    const QRectF area = ToQt(line);
    // A single pixel counts as upright too.
    const bool upright = line.Width() == 1;
    // A mirrored painter has a negative factor, of which only the size matters here.
    const qreal scale =
        std::abs(upright ? painter.deviceTransform().m11() : painter.deviceTransform().m22());
    constexpr qreal kRounding = 1e-6;
    // At scale 1.5 this is 1 / 1.5, one device pixel; at 2 it is 2 / 2, two of them; at 0.5 it is
    // 1 / 0.5, so that the line does not vanish. The small allowance lets 1.9999999 count as 2.
    const qreal thickness = std::max<qreal>(1, std::floor(scale + kRounding)) / scale;
    if (upright) return {area.left(), area.top(), thickness, area.height()};
    return {area.left(), area.top(), area.width(), thickness};
}

/// Four strips that do not overlap.
std::array<Rect, 4> EdgesOf(const Rect& area) {
    // In an area one pixel high or wide the far strip would coincide with the near one; the
    // maximum makes it empty instead. DrawFocusRect relies on this, as a pixel inverted twice is
    // back where it began.
    const int below = std::max(area.bottom - 1, area.top + 1);
    const int beside = std::max(area.right - 1, area.left + 1);
    return {{{area.left, area.top, area.right, area.top + 1},
             {area.left, below, area.right, area.bottom},
             {area.left, area.top + 1, area.left + 1, below},
             {beside, area.top + 1, area.right, below}}};
}

/// In sixteenths of a degree, as if the ellipse were a circle.
int AngleOf(Point point, const Rect& bounds) {
    const QPointF center = QRectF(ToQt(bounds)).center();
    // Screen rows grow downwards while angles grow counter-clockwise, hence the reversed
    // difference for y. Dividing by height and width evens out the ellipse: in bounds 100 wide and
    // 50 high, the point (50, 0) gives a quarter turn, 1440.
    const qreal angle = std::atan2((center.y() - point.y) / bounds.Height(),
                                   (point.x - center.x()) / bounds.Width());
    return qRound(angle / (2 * M_PI) * kFullCircle);
}

void UseOutline(QPainter& painter, Color fill, Color outline) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(ToQColor(fill));
    painter.setPen(ToQColor(outline));
}

/// Whole pixels and no smoothing, so that the second time restores every one at any scale.
void Invert(QPainter& painter, const Rect& area) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Exclusive or with white flips the colour bits: 0x12 becomes 0xED, and the next time 0x12
    // again. The mode stays set on the painter afterwards.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.fillRect(ToQt(area), Qt::white);
}

template <typename Option>
Option OptionFor(const Rect& area, ButtonState button) {
    Option option;
    option.rect = ToQt(area);
    option.palette = QApplication::palette();
    // The state flag alone does not change which colours the palette hands out; the group does.
    option.palette.setCurrentColorGroup(button.enabled ? QPalette::Active : QPalette::Disabled);
    option.state =
        QStyle::State_Active | (button.pressed ? QStyle::State_Sunken : QStyle::State_Raised);
    option.state.setFlag(QStyle::State_Enabled, button.enabled);
    // Both flags are set because some styles show the focus only if it came from the keyboard.
    if (button.focused) option.state |= QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    return option;
}

}  // namespace

void DeviceContext::FillRect(const Rect& area, Color color) {
    state->Paint(area, [&](QPainter& painter) { painter.fillRect(ToQt(area), ToQColor(color)); });
}

void DeviceContext::FrameRect(const Rect& area, Color color) {
    // EdgesOf gives strips even for an area without height, so a width of 4 and a height of 0
    // would still draw a line.
    if (area.IsEmpty()) return;
    for (const Rect& edge : EdgesOf(area)) FillRect(edge, color);
}

void DeviceContext::Line(Point from, Point to, Color color) {
    if (!IsSlanted(from, to)) {
        const Rect pixels = StraightLine(from, to);
        // A printer gets the full unit of thickness, without the fitting to device pixels.
        if (pixels.IsEmpty() || IsPrinter()) return FillRect(pixels, color);
        return state->Paint(pixels, [&](QPainter& painter) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.fillRect(OnWholeDevicePixels(painter, pixels), ToQColor(color));
        });
    }
    // The margin of one pixel leaves room for the smoothed edges beside the line.
    state->Paint(BoundsOf(std::array{from, to}).Inflated(1, 1), [&](QPainter& painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ToQColor(color), 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(PixelCenter(from), PixelCenter(to));
    });
}

void DeviceContext::Polygon(std::span<const Point> corners, Color fill, Color outline) {
    if (corners.empty()) return;
    state->Paint(BoundsOf(corners).Inflated(1, 1), [&](QPainter& painter) {
        QPolygonF polygon;
        for (const Point corner : corners) polygon << PixelCenter(corner);
        UseOutline(painter, fill, outline);
        painter.drawPolygon(polygon);
    });
}

void DeviceContext::Pie(const Rect& bounds, Point start, Point end, Color fill, Color outline) {
    state->Paint(bounds, [&](QPainter& painter) {
        // Drawn half a pixel inside, so that the outline, which lies half on either side of its
        // path, stays within the bounds.
        const QRectF ellipse = QRectF(ToQt(bounds)).adjusted(0.5, 0.5, -0.5, -0.5);
        UseOutline(painter, fill, outline);
        // Equal points would otherwise give a span of zero.
        if (start == end) return painter.drawEllipse(ellipse);
        const int first = AngleOf(start, bounds);
        // Both angles lie between -2880 and 2880, so adding a full circle keeps the remainder from
        // being negative. From 1440 at the top to -1440 at the bottom the span is 2880, the left
        // half.
        painter.drawPie(ellipse, first, (AngleOf(end, bounds) - first + kFullCircle) % kFullCircle);
    });
}

void DeviceContext::DrawBitmap(Point topLeft, const Bitmap& bitmap, bool enabled) {
    const Rect area = Rect::At(topLeft, bitmap.Extent());
    // On a printer the layers are painted as curves instead of as pixels made for a screen.
    if (IsPrinter()) return StretchBitmap(area, bitmap);
    state->Paint(area, [&](QPainter& painter) {
        // Pixels made for the device's own ratio are shown one to one, without resampling.
        const qreal scale = painter.device()->devicePixelRatio();
        painter.drawImage(QPoint(topLeft.x, topLeft.y), bitmap.Get()->Pixels(scale, enabled));
    });
}

void DeviceContext::StretchBitmap(const Rect& area, const Bitmap& bitmap) {
    if (!bitmap) return;
    state->Paint(area, [&](QPainter& painter) {
        bitmap.Get()->Render(painter, ToQt(area), SysColor(COLOR_WINDOWTEXT));
    });
}

void DeviceContext::DrawButtonFace(const Rect& area, ButtonState button) {
    state->Paint(area, [&](QPainter& painter) {
        const auto option = OptionFor<QStyleOptionButton>(area, button);
        QApplication::style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter);
    });
}

void DeviceContext::DrawHeaderFace(const Rect& area, ButtonState button) {
    state->Paint(area, [&](QPainter& painter) {
        auto option = OptionFor<QStyleOptionHeader>(area, button);
        option.position = QStyleOptionHeader::Middle;
        QApplication::style()->drawControl(QStyle::CE_HeaderSection, &option, &painter);
    });
}

void DeviceContext::DrawFieldFrame(const Rect& area, bool focused) {
    state->Paint(area, [&](QPainter& painter) {
        // `pressed` gives the frame the sunken look instead of the raised one.
        auto option = OptionFor<QStyleOptionFrame>(area, {.pressed = true, .focused = focused});
        option.lineWidth = 1;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &painter);
    });
}

void DeviceContext::InvertRect(const Rect& area) {
    // Inverting is meant to be undone by a second call, which ink on paper does not allow.
    if (IsPrinter()) return;
    state->Paint(area, [&](QPainter& painter) { Invert(painter, area); });
}

void DeviceContext::InvertLine(Point from, Point to) {
    if (!IsSlanted(from, to)) return InvertRect(StraightLine(from, to));
    const Point way = to - from;
    // One pixel per step along the longer axis, so none is hit twice. From (0, 0) to (4, 2) these
    // are (0, 0), (1, 0), (2, 1) and (3, 1); the end is left out, so undoing the line takes the
    // same two points in the same order.
    const int steps = std::max(std::abs(way.x), std::abs(way.y));
    for (int step = 0; step < steps; ++step) {
        InvertRect(Rect::At(from + Point{way.x * step / steps, way.y * step / steps}, {1, 1}));
    }
}

void DeviceContext::DrawFocusRect(const Rect& area) {
    if (IsPrinter()) return;
    state->Paint(area, [&](QPainter& painter) {
        for (const Rect& edge : EdgesOf(area)) {
            for (int y = edge.top; y < edge.bottom; ++y) {
                // Dots fall where the distances from the area's left and top add up to an even
                // number, whichever strip they belong to, so the pattern runs on around the
                // corners. For an area at (10, 10), row 11 would begin at x = 11, which leaves the
                // left strip without a dot there.
                const int firstDot = edge.left + (edge.left - area.left + y - area.top) % 2;
                for (int x = firstDot; x < edge.right; x += 2) {
                    Invert(painter, Rect::At({x, y}, {1, 1}));
                }
            }
        }
    });
}
