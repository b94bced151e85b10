#pragma once

// Pictures drawn once as the program is built, at the scale and in the ink that they are mostly
// shown in, kept in a file beside the libraries: those are shown from its pixels, and only the
// others are drawn from their drawings as they are first shown.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

#include <QImage>

#include "platform/windows/drawing.h"

namespace windows {

/// The file's name in the installation folder.
inline constexpr std::string_view kDrawnPicturesFile = "qxpictures.dat";

/// What a picture's pixels are drawn from: its layers, the ink, the scale and the size.
QX_API std::uint64_t DrawingKey(std::span<const std::string_view> layers, QRgb ink, qreal scale,
                                Size size);

struct DrawnPicture {
    std::uint64_t key = 0;
    /// Premultiplied ARGB, at the scale that the key holds.
    QImage pixels;
};

/// Writes them all, or nothing; false if the file could not be written whole.
QX_API bool WriteDrawnPictures(const std::filesystem::path& file,
                               std::span<const DrawnPicture> pictures);

/// The pixels drawn from what `key` holds, at that scale; null where none were drawn, or where the
/// file is not there or not whole.
QX_API QImage FindDrawnPicture(std::uint64_t key, Size size, qreal scale);

}  // namespace windows
