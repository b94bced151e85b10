#pragma once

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
    /// In the palette's text colour.
    QImage Pixels(qreal scale, bool enabled = true);

    Size size;
    std::vector<std::string_view> layers;
    QImage canvas;

private:
    std::map<std::tuple<qreal, QRgb, bool>, QImage> rendered;
    /// The drawings parsed once for each ink, and drawn from again at each scale.
    mutable std::map<QRgb, std::vector<std::shared_ptr<QSvgRenderer>>> parsed;
};
