#include "platform/windows/core/style.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>

namespace windows {
namespace {

constexpr int kSizes[] = {16, 32};

/// A picture drawn with one pen, on a grid of 16 by 16 that each size scales.
QIcon Glyph(const QColor& ink, const QPainterPath& strokes) {
    QIcon icon;
    for (const int size : kSizes) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(size / 16.0, size / 16.0);
        painter.setPen(QPen(ink, 1.25, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(strokes);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPainterPath Line(QPointF from, QPointF to) {
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

/// The button for what does not fit in a bar: two chevrons pointing along it.
QPainterPath Chevrons(Qt::Orientation along) {
    QPainterPath path;
    for (const qreal start : {4.5, 8.5}) {
        const auto at = [along](qreal forward, qreal across) {
            return along == Qt::Horizontal ? QPointF(forward, across) : QPointF(across, forward);
        };
        path.moveTo(at(start, 4.5));
        path.lineTo(at(start + 3, 8));
        path.lineTo(at(start, 11.5));
    }
    return path;
}

QPainterPath Minimize() {
    return Line({4, 11.5}, {12, 11.5});
}

QPainterPath Maximize() {
    QPainterPath path;
    path.addRect(QRectF(4, 4, 8, 8));
    path.addPath(Line({4, 5.25}, {12, 5.25}));
    return path;
}

QPainterPath Restore() {
    QPainterPath path;
    path.addRect(QRectF(3.5, 6.5, 6, 6));
    path.moveTo(6.5, 6.5);
    path.lineTo(6.5, 3.5);
    path.lineTo(12.5, 3.5);
    path.lineTo(12.5, 9.5);
    path.lineTo(9.5, 9.5);
    return path;
}

QPainterPath Close() {
    QPainterPath path = Line({4.5, 4.5}, {11.5, 11.5});
    path.addPath(Line({11.5, 4.5}, {4.5, 11.5}));
    return path;
}

}  // namespace

QIcon Style::standardIcon(StandardPixmap which, const QStyleOption* option,
                          const QWidget* widget) const {
    const QColor ink =
        (option ? option->palette : QApplication::palette()).color(QPalette::ButtonText);
    switch (which) {
    case SP_ToolBarHorizontalExtensionButton: return Glyph(ink, Chevrons(Qt::Horizontal));
    case SP_ToolBarVerticalExtensionButton: return Glyph(ink, Chevrons(Qt::Vertical));
    // The commands of a window's menu inside the frame.
    case SP_TitleBarMinButton: return Glyph(ink, Minimize());
    case SP_TitleBarMaxButton: return Glyph(ink, Maximize());
    case SP_TitleBarNormalButton: return Glyph(ink, Restore());
    case SP_TitleBarCloseButton: return Glyph(ink, Close());
    // A window inside the frame that has no icon of its own shows the program's, not the toolkit's.
    case SP_TitleBarMenuButton: return QApplication::windowIcon();
    default: return QProxyStyle::standardIcon(which, option, widget);
    }
}

}  // namespace windows
