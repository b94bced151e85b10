/*
 * Turns resources into bitmaps made of SVG layers and renders them only when pixels are asked for.
 * LoadPicture keeps one Bitmap for each catalog, kind and name, and FromLayers settles its size
 * from the first layer. Bitmap::Data::Pixels then looks in its own cache, next in the file of
 * ready-drawn pictures, and at last calls Draw, which paints through Render. The Qt conversions at
 * the end go through Pixels too, so they share that cache.
 */
#include "platform/windows/drawing/picture.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/resources/catalog.h"
#include "platform/windows/drawing/drawn_pictures.h"
#include "platform/windows/drawing/qt_drawing.h"

namespace {

constexpr qreal kDisabledOpacity = 0.4;

// Works on a copy of the layer, in which each "currentColor" becomes a value such as #ff0000
// before the text is parsed.
QByteArray SvgText(std::string_view layer, Color ink) {
    return QByteArray(layer.data(), static_cast<qsizetype>(layer.size()))
        .replace("currentColor", windows::ToQColor(ink).name().toLatin1());
}

QImage TransparentImage(Size size, qreal scale) {
    QImage image(QSize(size.width, size.height) * scale, QImage::Format_ARGB32_Premultiplied);
    // Set before anything paints, so that painters count in unscaled units: a 16 by 16 picture at
    // scale 2 has 32 by 32 pixels but is painted over 0 to 16.
    image.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}

QImage Grayed(QImage image) {
    // In the premultiplied format the channels are already darkened by their alpha, which would
    // make half-transparent pixels too dark a grey. Opaque red becomes grey 87 with alpha 102.
    image.convertTo(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (QRgb& pixel : std::span(row, image.width())) {
            const int gray = qGray(pixel);
            pixel = qRgba(gray, gray, gray, qRound(qAlpha(pixel) * kDisabledOpacity));
        }
    }
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

/// The size of a whole drawing whose root gives it by a view box alone, read without parsing the
/// drawing: the console loads a hundred of them as it starts, and draws only a few.
std::optional<Size> ViewBoxSize(std::string_view svg) {
    const QByteArray text = QByteArray(svg.data(), static_cast<qsizetype>(svg.size())).trimmed();
    const qsizetype end = text.indexOf('>');
    // Anything unusual, such as text before the root, gives no size here, and FromLayers then
    // parses the drawing to learn it.
    if (!text.startsWith("<svg ") || end < 0 || !text.endsWith("</svg>")) return std::nullopt;
    const QByteArray root = text.left(end);
    constexpr char kViewBox[] = " viewBox=\"";
    const qsizetype start = root.indexOf(kViewBox);
    if (start < 0 || root.contains(" width=") || root.contains(" height=")) return std::nullopt;
    // The array's size counts its terminating zero, hence the 1 taken off. With viewBox="0 0 16
    // 24" the parts are 0, 0, 16 and 24, and the size is 16 by 24; commas, fractions or doubled
    // spaces are refused.
    const qsizetype first = start + qsizetype(sizeof kViewBox) - 1;
    const QList<QByteArray> box = root.mid(first, root.indexOf('"', first) - first).split(' ');
    bool wide = false, high = false;
    const Size size{box.size() == 4 ? box[2].toInt(&wide) : 0,
                    box.size() == 4 ? box[3].toInt(&high) : 0};
    if (!wide || !high || size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

Bitmap FromLayers(std::vector<std::string_view> layers) {
    if (layers.empty()) return {};
    std::optional<Size> size = ViewBoxSize(layers.front());
    if (!size) {
        const QSvgRenderer first(SvgText(layers.front(), {}));
        if (!first.isValid()) return {};
        size = {first.defaultSize().width(), first.defaultSize().height()};
    }
    auto data = std::make_shared<Bitmap::Data>();
    data->size = *size;
    // These are views, not copies: the text they point to must outlive the bitmap.
    data->layers = std::move(layers);
    return Bitmap(std::move(data));
}

Bitmap LoadPicture(HINSTANCE library, PictureKind kind, const ResourceName& name) {
    static std::map<std::tuple<const ResourceCatalog*, PictureKind, ResourceName>, Bitmap> loaded;
    Bitmap& bitmap = loaded[{FindResources(library), kind, name}];
    // An empty result is not remembered as final; the next call looks the picture up again.
    if (!bitmap) bitmap = FromLayers(FindPicture(library, kind, name).layers);
    return bitmap;
}

}  // namespace

void Bitmap::Data::Render(QPainter& painter, const QRectF& area, Color ink) const {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!canvas.isNull()) painter.drawImage(area, canvas);
    const QRgb key = windows::ToQColor(ink).rgb();
    auto [place, added] = parsed.try_emplace(key);
    // Parsing happens once per ink, and the layers are painted in their order, later ones on top.
    if (added) {
        for (const std::string_view layer : layers) {
            place->second.push_back(std::make_shared<QSvgRenderer>(SvgText(layer, ink)));
        }
    }
    for (const auto& drawing : place->second) drawing->render(&painter, area);
}

QImage Bitmap::Data::Pixels(qreal scale, bool enabled) {
    // A canvas has its pixels already, at the scale it was created with, so the scale asked for
    // plays no part.
    if (layers.empty()) return enabled ? canvas : Grayed(canvas);

    const Color ink = GetSysColor(COLOR_WINDOWTEXT);
    // Ink and state belong to the key, so a change of palette leads to new pixels rather than
    // stale ones.
    QImage& image = rendered[{scale, windows::ToQColor(ink).rgb(), enabled}];
    if (image.isNull()) {
        image = windows::FindDrawnPicture(DrawingKey(scale, ink), size, scale);
        if (image.isNull()) image = Draw(scale, ink);
        // Greyed last, because the file and Draw both give the enabled picture.
        if (!enabled) image = Grayed(std::move(image));
    }
    return image;
}

QImage Bitmap::Data::Draw(qreal scale, Color ink) const {
    QImage image = TransparentImage(size, scale);
    QPainter painter(&image);
    Render(painter, QRectF(0, 0, size.width, size.height), ink);
    // The painter has to let go of the image before it is handed back.
    painter.end();
    return image;
}

std::uint64_t Bitmap::Data::DrawingKey(qreal scale, Color ink) const {
    return windows::DrawingKey(layers, windows::ToQColor(ink).rgb(), scale, size);
}

Bitmap::Bitmap(Size size) : data(std::make_shared<Data>()) {
    data->size = size;
    // Needs the application object to exist already.
    data->canvas = TransparentImage(size, qGuiApp->devicePixelRatio());
}

Size Bitmap::Extent() const {
    return data ? data->size : Size{};
}

Bitmap LoadBitmap(HINSTANCE library, const ResourceName& name) {
    return LoadPicture(library, PictureKind::kBitmap, name);
}

Bitmap LoadIcon(HINSTANCE library, const ResourceName& name) {
    return LoadPicture(library, PictureKind::kIcon, name);
}

Cursor LoadCursor(HINSTANCE library, const ResourceName& name) {
    return {.picture = LoadPicture(library, PictureKind::kCursor, name),
            .hotSpot = FindPicture(library, PictureKind::kCursor, name).hotSpot};
}

namespace windows {

QPixmap ToQPixmap(const Bitmap& bitmap, qreal scale) {
    return bitmap ? QPixmap::fromImage(bitmap.Get()->Pixels(scale)) : QPixmap();
}

// Must stay in ascending order, since ToQIcon stops at the first scale that is large enough.
constexpr qreal kIconScales[] = {0.5, 1.0, 2.0, 4.0};

QIcon ToQIcon(const Bitmap& bitmap, qreal largest) {
    QIcon icon;
    if (!bitmap) return icon;
    for (const qreal scale : kIconScales) {
        QPixmap pixmap = ToQPixmap(bitmap, scale);
        // Makes each pixmap count by its real pixels, so a 16 by 16 icon offers 8, 16, 32 and 64.
        // With `largest` at 1.5 the loop ends after scale 2.
        pixmap.setDevicePixelRatio(1);
        icon.addPixmap(pixmap);
        // A screen between two scales shrinks the larger picture; a larger one still is not needed.
        if (scale >= largest) break;
    }
    return icon;
}

// Exact comparison works because these scales are powers of two, which floating point holds
// exactly.
bool IsIconScale(qreal scale) {
    return std::ranges::find(kIconScales, scale) != std::end(kIconScales);
}

QCursor ToQCursor(const Cursor& cursor) {
    // A picture takes precedence over the shape.
    if (cursor.picture) {
        return QCursor(ToQPixmap(cursor.picture, qGuiApp->devicePixelRatio()), cursor.hotSpot.x,
                       cursor.hotSpot.y);
    }
    switch (cursor.shape) {
    case IDC_IBEAM: return Qt::IBeamCursor;
    case IDC_WAIT: return Qt::WaitCursor;
    case IDC_SIZEWE: return Qt::SplitHCursor;
    case IDC_NO: return Qt::ForbiddenCursor;
    case IDC_ARROW: break;
    }
    return Qt::ArrowCursor;
}

}  // namespace windows
