/*
 * Overloads that turn text, points, sizes and rectangles into Qt's types and back, text going
 * through UTF-8.
 */
#pragma once

// Between the layer's values and Qt's.

#include <string>
#include <string_view>

#include <QRect>
#include <QString>

#include "platform/system/geometry.h"

namespace windows {

// Takes the length from the view, so no closing zero is needed.
inline QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
inline QPoint ToQt(Point point) {
    return {point.x, point.y};
}
inline QSize ToQt(Size size) {
    return {size.width, size.height};
}
// Built from width and height, since QRect's right() is one less than left plus width: 10 wide
// from 5 ends at 14.
inline QRect ToQt(const Rect& rect) {
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline std::string FromQt(const QString& text) {
    return text.toStdString();
}
inline Point FromQt(QPoint point) {
    return {point.x(), point.y()};
}
inline Size FromQt(QSize size) {
    return {size.width(), size.height()};
}
inline Rect FromQt(const QRect& rect) {
    return Rect::At(FromQt(rect.topLeft()), FromQt(rect.size()));
}

}  // namespace windows
