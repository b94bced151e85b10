#pragma once

// Pictures drawn once as the program is built, at the scale and in the ink that they are mostly
// shown in, kept in a file beside the libraries: those are shown from its pixels, and only the
// others are drawn from their drawings as they are first shown.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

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

/// Calls `draw` for each bitmap of `library` at the screen's plain scale, and each icon at each of
/// the scales that a window's icon is given in: the pictures that the file is drawn with. False
/// where the library holds no resources.
QX_API bool ForEachPictureToDraw(HINSTANCE library,
                                 const std::function<void(const Bitmap&, qreal scale)>& draw);

/// Writes them all, or nothing, marked as drawn by this build of the drawing code; false if the
/// file could not be written whole.
QX_API bool WriteDrawnPictures(const std::filesystem::path& file,
                               std::span<const DrawnPicture> pictures);

/// A file of drawn pictures, mapped while it lasts. It holds none where the file is not there, not
/// whole, of another version, or drawn by another build of the drawing code, whose pixels may
/// differ from what the drawings give now.
class QX_API DrawnPictures {
public:
    explicit DrawnPictures(const std::filesystem::path& file);
    ~DrawnPictures();
    DrawnPictures(const DrawnPictures&) = delete;
    DrawnPictures& operator=(const DrawnPictures&) = delete;

    /// The pixels drawn from what `key` holds, at that scale; null where none were drawn.
    QImage Find(std::uint64_t key, Size size, qreal scale) const;

    /// A picture's place in the file.
    struct Entry;

private:
    std::span<const unsigned char> bytes;
    std::vector<Entry> entries;
};

/// Found in the installation folder's file.
QX_API QImage FindDrawnPicture(std::uint64_t key, Size size, qreal scale);

}  // namespace windows
