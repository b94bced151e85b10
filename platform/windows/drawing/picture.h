#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include <QImage>

class QSvgRenderer;

#include "platform/windows/drawing.h"

/// Either drawings, which are rendered when they are needed, or a canvas.
struct Bitmap::Data {
    /// Paints it as lines and curves, with `ink` for the drawings' "currentColor".
    void Render(QPainter& painter, const QRectF& area, Color ink) const;
    /// In the palette's text colour: drawn when the program was built, where it was at that
    /// scale and in that colour, or else drawn now.
    QImage Pixels(qreal scale, bool enabled = true);
    /// Drawn from its drawings, whether or not it was drawn as the program was built.
    QImage Draw(qreal scale, Color ink) const;
    /// What Pixels finds the pixels drawn as the program was built by.
    std::uint64_t DrawingKey(qreal scale, Color ink) const;

    Size size;
    std::vector<std::string_view> layers;
    QImage canvas;

private:
    std::map<std::tuple<qreal, QRgb, bool>, QImage> rendered;
    /// The drawings parsed once for each ink, and drawn from again at each scale.
    mutable std::map<QRgb, std::vector<std::shared_ptr<QSvgRenderer>>> parsed;
};
