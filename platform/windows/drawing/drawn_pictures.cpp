#include "platform/windows/drawing/drawn_pictures.h"

#include <bit>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/system/folders.h"

namespace windows {
namespace {

// The file: its mark, the number of pictures, an entry for each and their pixels, rows of
// premultiplied ARGB one after the other, in the order of the entries.
constexpr char kMark[8] = {'Q', 'X', 'P', 'I', 'C', 'T', '1', '\n'};

struct Entry {
    std::uint64_t key;
    std::uint32_t width;
    std::uint32_t height;
    std::uint64_t offset;
};

struct Header {
    char mark[sizeof kMark];
    std::uint64_t count;
};

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, std::string_view bytes) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
}

template <typename T>
void MixValue(std::uint64_t& hash, T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    Mix(hash, std::string_view(bytes, sizeof bytes));
}

/// The file mapped for the program's life; empty where it is not there or not whole.
struct DrawnFile {
    DrawnFile() {
        const std::filesystem::path path = InstallationFolder() / kDrawnPicturesFile;
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat status {};
        if (fstat(file, &status) == 0 && status.st_size >= off_t(sizeof(Header))) {
            void* mapped = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (mapped != MAP_FAILED) {
                bytes = {static_cast<const unsigned char*>(mapped), size_t(status.st_size)};
            }
        }
        close(file);
        if (bytes.empty()) return;
        Header header;
        std::memcpy(&header, bytes.data(), sizeof header);
        const std::uint64_t room = (bytes.size() - sizeof header) / sizeof(Entry);
        if (std::memcmp(header.mark, kMark, sizeof kMark) != 0 || header.count > room) return;
        entries.resize(header.count);
        std::memcpy(entries.data(), bytes.data() + sizeof header, header.count * sizeof(Entry));
    }

    std::span<const unsigned char> bytes;
    std::vector<Entry> entries;
};

}  // namespace

std::uint64_t DrawingKey(std::span<const std::string_view> layers, QRgb ink, qreal scale,
                         Size size) {
    std::uint64_t hash = kOffsetBasis;
    for (const std::string_view layer : layers) {
        MixValue(hash, layer.size());
        Mix(hash, layer);
    }
    MixValue(hash, ink);
    MixValue(hash, std::bit_cast<std::uint64_t>(double(scale)));
    MixValue(hash, size.width);
    MixValue(hash, size.height);
    return hash;
}

bool WriteDrawnPictures(const std::filesystem::path& file, std::span<const DrawnPicture> pictures) {
    Header header{};
    std::memcpy(header.mark, kMark, sizeof kMark);
    header.count = pictures.size();
    std::vector<Entry> entries;
    std::uint64_t offset = sizeof header + pictures.size() * sizeof(Entry);
    for (const DrawnPicture& picture : pictures) {
        const QImage& pixels = picture.pixels;
        entries.push_back(
            {picture.key, std::uint32_t(pixels.width()), std::uint32_t(pixels.height()), offset});
        offset += std::uint64_t(pixels.width()) * pixels.height() * sizeof(QRgb);
    }
    const std::filesystem::path written = file.string() + ".new";
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(entries.data()),
                  std::streamsize(entries.size() * sizeof(Entry)));
        for (const DrawnPicture& picture : pictures) {
            const QImage pixels =
                picture.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            for (int y = 0; y < pixels.height(); ++y) {
                out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                          std::streamsize(pixels.width() * sizeof(QRgb)));
            }
        }
        if (!out.flush()) return false;
    }
    std::error_code failure;
    std::filesystem::rename(written, file, failure);
    return !failure;
}

QImage FindDrawnPicture(std::uint64_t key, Size size, qreal scale) {
    static const DrawnFile drawn;
    for (const Entry& entry : drawn.entries) {
        if (entry.key != key) continue;
        const QSize pixels = QSize(size.width, size.height) * scale;
        const std::uint64_t length = std::uint64_t(entry.width) * entry.height * sizeof(QRgb);
        if (int(entry.width) != pixels.width() || int(entry.height) != pixels.height() ||
            entry.offset > drawn.bytes.size() || length > drawn.bytes.size() - entry.offset) {
            return {};
        }
        QImage image =
            QImage(drawn.bytes.data() + entry.offset, pixels.width(), pixels.height(),
                   qsizetype(pixels.width() * sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied)
                .copy();
        image.setDevicePixelRatio(scale);
        return image;
    }
    return {};
}

}  // namespace windows
