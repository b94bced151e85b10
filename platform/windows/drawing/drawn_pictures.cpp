/*
 * Keeps ready-drawn pictures in one file and gives them back by a 64-bit key. ForEachPictureToDraw
 * hands out the pictures and scales to draw, and WriteDrawnPictures stores the results behind a
 * header that names the build of this code. FindDrawnPicture maps the file on its first call, and
 * the pixels are copied out where key and size match. DrawingKey ties the two sides together, so
 * writer and reader must feed it the same values. Where nothing fits, the reader gets a null
 * image, and Bitmap::Data::Pixels then draws the picture itself.
 */
#include "platform/windows/drawing/drawn_pictures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <fstream>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/resources/catalog.h"
#include "platform/system/folders.h"

namespace windows {

// The file: its mark, the build of the drawing code that drew it, the number of pictures, an entry
// for each and their pixels, rows of premultiplied ARGB one after the other, in the order of the
// entries.
struct DrawnPictures::Entry {
    std::uint64_t key;
    std::uint32_t width;
    std::uint32_t height;
    // Counted from the start of the file, header and entries included.
    std::uint64_t offset;
};

namespace {

// Eight characters with no terminating zero, so it is compared with memcmp. A file with another
// mark is ignored, which makes a new mark the way to retire files when Header or Entry changes its
// layout.
constexpr char kMark[8] = {'Q', 'X', 'P', 'I', 'C', 'T', '2', '\n'};

/// The linker's identity of a build of a library, zero-padded.
using BuildIdentity = std::array<unsigned char, 32>;

struct Header {
    char mark[sizeof kMark];
    BuildIdentity build;
    std::uint64_t count;
};

using ProgramHeader = ElfW(Phdr);
using NoteHeader = ElfW(Nhdr);

/// Whether `library` has `code` in one of its loaded segments.
bool Holds(const dl_phdr_info& library, ElfW(Addr) code) {
    return std::ranges::any_of(
        std::span(library.dlpi_phdr, library.dlpi_phnum), [&](const ProgramHeader& header) {
            const ElfW(Addr) start = library.dlpi_addr + header.p_vaddr;
            return header.p_type == PT_LOAD && code >= start && code < start + header.p_memsz;
        });
}

/// The build identity that the linker noted in `library`; all zeros where it noted none.
BuildIdentity NotedBuild(const dl_phdr_info& library) {
    BuildIdentity build{};
    for (const ProgramHeader& header : std::span(library.dlpi_phdr, library.dlpi_phnum)) {
        if (header.p_type != PT_NOTE) continue;
        auto* note = reinterpret_cast<const unsigned char*>(library.dlpi_addr + header.p_vaddr);
        const unsigned char* const end = note + header.p_memsz;
        // Each note is a head, a name and a description, the last two padded to multiples of four:
        // a name of 4 bytes and a description of 20 put the next note 24 bytes after the name's
        // start, and a description of 18 would do the same.
        while (note + sizeof(NoteHeader) <= end) {
            NoteHeader head;
            std::memcpy(&head, note, sizeof head);
            const unsigned char* const name = note + sizeof head;
            const unsigned char* const text = name + ((head.n_namesz + 3) & ~3u);
            if (head.n_type == NT_GNU_BUILD_ID && head.n_namesz == 4 &&
                std::memcmp(name, "GNU", 4) == 0 && text + head.n_descsz <= end) {
                // A longer identity is cut to 32 bytes and a shorter one keeps the zeros behind
                // it, so two builds compare as whole arrays.
                std::memcpy(build.data(), text, std::min<size_t>(head.n_descsz, build.size()));
                return build;
            }
            note = text + ((head.n_descsz + 3) & ~3u);
        }
    }
    return build;
}

/// The build identity of the library that holds this code, which draws the pictures.
const BuildIdentity& DrawingBuild() {
    static const BuildIdentity build = [] {
        struct Search {
            // The function's own address serves as the probe: the library whose segments contain
            // it is the one this code was linked into.
            ElfW(Addr) code;
            BuildIdentity found{};
        } search{reinterpret_cast<ElfW(Addr)>(&DrawingBuild)};
        dl_iterate_phdr(
            [](dl_phdr_info* library, size_t, void* data) {
                auto& search = *static_cast<Search*>(data);
                if (!Holds(*library, search.code)) return 0;
                search.found = NotedBuild(*library);
                // Anything but zero ends the walk over the loaded libraries.
                return 1;
            },
            &search);
        return search.found;
    }();
    return build;
}

// An identity of all zeros means that no note was found. Two such builds would compare equal
// though their code differs, so the reader refuses them.
bool Identified(const BuildIdentity& build) {
    return std::ranges::any_of(build, [](unsigned char byte) { return byte != 0; });
}

constexpr std::uint64_t kOffsetBasis = 14695981039346656037ull;
constexpr std::uint64_t kPrime = 1099511628211ull;

void Mix(std::uint64_t& hash, std::string_view bytes) {
    // This is FNV-1a, whose product wraps modulo 2^64. The cast keeps a byte above 127 from being
    // sign-extended into the upper bits where char is signed.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
}

// The bytes go in as they lie in memory, so the key depends on the width of T: changing the type
// of a hashed value changes the keys.
template <typename T>
void MixValue(std::uint64_t& hash, T value) {
    char bytes[sizeof value];
    std::memcpy(bytes, &value, sizeof value);
    Mix(hash, std::string_view(bytes, sizeof bytes));
}

}  // namespace

std::uint64_t DrawingKey(std::span<const std::string_view> layers, QRgb ink, qreal scale,
                         Size size) {
    std::uint64_t hash = kOffsetBasis;
    for (const std::string_view layer : layers) {
        // The length goes in before the text, so that the layers "ab", "c" and "a", "bc" do not
        // run together into the same bytes.
        MixValue(hash, layer.size());
        Mix(hash, layer);
    }
    MixValue(hash, ink);
    MixValue(hash, std::bit_cast<std::uint64_t>(double(scale)));
    MixValue(hash, size.width);
    MixValue(hash, size.height);
    return hash;
}

bool ForEachPictureToDraw(HINSTANCE library,
                          const std::function<void(const Bitmap&, qreal scale)>& draw) {
    constexpr qreal kBitmapScales[] = {1};
    // These are the scales at which ToQIcon asks for pixels. One that is missing here is drawn at
    // run time instead.
    constexpr qreal kIconScales[] = {0.5, 1, 2, 4};
    const ResourceCatalog* catalog = FindResources(library);
    if (!catalog) return false;
    for (const auto& [place, unused] : catalog->pictures) {
        const auto& [kind, name] = place;
        if (kind == PictureKind::kCursor) continue;
        const bool icon = kind == PictureKind::kIcon;
        const Bitmap bitmap = icon ? LoadIcon(library, name) : LoadBitmap(library, name);
        if (!bitmap) continue;
        for (const qreal scale :
             icon ? std::span<const qreal>(kIconScales) : std::span<const qreal>(kBitmapScales)) {
            draw(bitmap, scale);
        }
    }
    return true;
}

bool WriteDrawnPictures(const std::filesystem::path& file, std::span<const DrawnPicture> pictures) {
    using Entry = DrawnPictures::Entry;
    Header header{};
    std::memcpy(header.mark, kMark, sizeof kMark);
    header.build = DrawingBuild();
    header.count = pictures.size();
    std::vector<Entry> entries;
    // The pixels begin after the header and all the entries. With two pictures that is 48 + 2 * 24
    // = 96; if the first is 16 by 16 it takes 1024 bytes, and the second begins at 1120.
    std::uint64_t offset = sizeof header + pictures.size() * sizeof(Entry);
    for (const DrawnPicture& picture : pictures) {
        const QImage& pixels = picture.pixels;
        entries.push_back(
            {picture.key, std::uint32_t(pixels.width()), std::uint32_t(pixels.height()), offset});
        offset += std::uint64_t(pixels.width()) * pixels.height() * sizeof(QRgb);
    }
    // Written beside the target and renamed over it at the end, so a reader finds either the old
    // file or the complete new one.
    const std::filesystem::path written = file.string() + ".new";
    std::error_code failure;
    {
        std::ofstream out(written, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(entries.data()),
                  std::streamsize(entries.size() * sizeof(Entry)));
        for (const DrawnPicture& picture : pictures) {
            const QImage pixels =
                picture.pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            // Row by row, since a scan line may be longer than its pixels, while the file has no
            // gaps between rows.
            for (int y = 0; y < pixels.height(); ++y) {
                out.write(reinterpret_cast<const char*>(pixels.constScanLine(y)),
                          std::streamsize(pixels.width() * sizeof(QRgb)));
            }
        }
        // A stream stays failed once an open or a write has failed, so this one test covers
        // everything above it.
        if (!out.flush()) {
            std::filesystem::remove(written, failure);
            return false;
        }
    }
    std::filesystem::rename(written, file, failure);
    return !failure;
}

DrawnPictures::DrawnPictures(const std::filesystem::path& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    const unsigned char* mapped = nullptr;
    size_t length = 0;
    if (fstat(descriptor, &status) == 0 && status.st_size >= off_t(sizeof(Header))) {
        length = size_t(status.st_size);
        void* const place = mmap(nullptr, length, PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (place != MAP_FAILED) mapped = static_cast<const unsigned char*>(place);
    }
    // The mapping outlives the descriptor.
    close(descriptor);
    if (!mapped) return;
    Header header;
    std::memcpy(&header, mapped, sizeof header);
    // Dividing the space, rather than multiplying the count, keeps a huge count from overflowing:
    // a file of 120 bytes has room for (120 - 48) / 24 = 3 entries.
    const std::uint64_t room = (length - sizeof header) / sizeof(Entry);
    if (std::memcmp(header.mark, kMark, sizeof kMark) != 0 || !Identified(header.build) ||
        header.build != DrawingBuild() || header.count > room) {
        // `bytes` is not set yet, so the destructor would not release this mapping.
        munmap(const_cast<unsigned char*>(mapped), length);
        return;
    }
    bytes = {mapped, length};
    entries.resize(header.count);
    std::memcpy(entries.data(), mapped + sizeof header, header.count * sizeof(Entry));
}

DrawnPictures::~DrawnPictures() {
    if (!bytes.empty()) munmap(const_cast<unsigned char*>(bytes.data()), bytes.size());
}

QImage DrawnPictures::Find(std::uint64_t key, Size size, qreal scale) const {
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    if (entry == entries.end()) return {};
    // QSize rounds to whole pixels just as it does in TransparentImage, so both sides agree: 15 at
    // scale 0.5 gives 8.
    const QSize pixels = QSize(size.width, size.height) * scale;
    const std::uint64_t length = std::uint64_t(entry->width) * entry->height * sizeof(QRgb);
    // The offset is tested first, so that the subtraction cannot wrap below zero.
    if (int(entry->width) != pixels.width() || int(entry->height) != pixels.height() ||
        entry->offset > bytes.size() || length > bytes.size() - entry->offset) {
        return {};
    }
    // The inner image only refers to the mapped bytes; the copy owns its pixels and can outlive
    // the mapping.
    QImage image =
        QImage(bytes.data() + entry->offset, pixels.width(), pixels.height(),
               qsizetype(pixels.width() * sizeof(QRgb)), QImage::Format_ARGB32_Premultiplied)
            .copy();
    image.setDevicePixelRatio(scale);
    return image;
}

QImage FindDrawnPicture(std::uint64_t key, Size size, qreal scale) {
    // Opened once per process: a file put in place after the first call is not noticed.
    static const DrawnPictures drawn(InstallationFolder() / kDrawnPicturesFile);
    return drawn.Find(key, size, scale);
}

}  // namespace windows
