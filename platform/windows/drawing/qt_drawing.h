#pragma once

// The toolkit's side of the drawing types, for the layer's own use.

#include <memory>

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/windows/drawing.h"

class QPainter;

namespace windows {

QColor ToQColor(Color color);
QFont ToQFont(Font font);
/// Gives the application's palette a greyed text that can be seen where the desktop's, as some
/// derive it from a face of pure black, is the colour of what it is drawn on.
void KeepGreyedTextVisible();
/// `scale` is the device pixel ratio of where it will be shown.
QPixmap ToQPixmap(const Bitmap& bitmap, qreal scale);
/// Holds the picture at each of the scales that IsIconScale names, up to the first that is at
/// least `largest`.
QIcon ToQIcon(const Bitmap& bitmap, qreal largest = 4.0);
bool IsIconScale(qreal scale);
QCursor ToQCursor(const Cursor& cursor);

// What a DeviceContext is made from: `DeviceContext context(StateOn(image));`. The image or the
// painter must outlive the context.

std::unique_ptr<DeviceContext::State> StateOn(QImage& image);
/// Keeps the painter's transformation and clip. The self-undoing operations need it to paint on an
/// image or a widget.
std::unique_ptr<DeviceContext::State> StateOn(QPainter& painter);

}  // namespace windows
