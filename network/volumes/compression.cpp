/*
 * Deflates a file's data into an image and rebuilds the data from one. CompressIfFlagged settles
 * whether a file qualifies, and Compress then writes the pieces first and the header last, because
 * the header's sums cover piece bytes too. AdoptImage goes the other way: it moves an image that
 * was stored as data into the image stream and lets Expand refill the data. The
 * kFileAttrCompressed flag, imageSize and the image stream have to change together, since
 * DropImage goes by the flag alone.
 */
#include "network/volumes/compression.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <numeric>
#include <zlib.h>

#include "network/volumes/contents.h"

namespace network {
namespace {

// Header and length words are stored as raw memory, so the image's byte order is the machine's
// own.
static_assert(std::endian::native == std::endian::little);

struct ImageHeader {
    static constexpr std::uint8_t kFormat = 1;
    // Covers the 24 bytes before `balance`: one word of format, version and reserved, two of
    // sizes, three unused.
    static constexpr std::size_t kCheckedWords = 6;

    std::uint8_t format = kFormat;
    std::uint8_t version = 1;
    std::uint16_t reserved = 0;
    std::uint32_t plainSize = 0;
    std::uint32_t imageSize = 0;
    std::array<std::uint32_t, 3> unused{};
    /// Makes the image's first words sum to zero.
    std::uint32_t balance = 0;
    /// The sum of the first kCheckedWords.
    std::uint32_t check = 0;
};
// Also shows that there is no padding, so BytesOf writes out nothing but fields.
static_assert(sizeof(ImageHeader) == 32);

using Word = std::uint32_t;
constexpr std::size_t kBalancedWords = 1024;

template <typename T>
std::string_view BytesOf(const T& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// Copies through a byte array, so the offset needs no alignment; T has to be trivially copyable.
template <typename T>
T ReadAs(const Pieces& pieces, std::uint64_t offset) {
    std::array<char, sizeof(T)> bytes;
    pieces.Read(offset, bytes);
    return std::bit_cast<T>(bytes);
}

template <std::size_t kCount>
Word SumOfFirstWords(const Pieces& image) {
    // The sum wraps modulo 2^32, which is what lets a negated sum bring the total to zero.
    const auto words = ReadAs<std::array<Word, kCount>>(image, 0);
    return std::accumulate(words.begin(), words.end(), Word{});
}

// Rounds up to whole words: 5 gives (5 + 3) / 4 * 4 = 8, while 8 stays 8.
std::uint64_t Padded(std::uint64_t length) {
    return (length + sizeof(Word) - 1) / sizeof(Word) * sizeof(Word);
}

std::string Deflated(std::string_view plain) {
    // The bound is zlib's worst case, so the buffer is large enough; compress then lowers `length`
    // to the bytes really used.
    uLongf length = compressBound(plain.size());
    std::string packed(length, '\0');
    Require(compress(reinterpret_cast<Bytef*>(packed.data()), &length,
                     reinterpret_cast<const Bytef*>(plain.data()), plain.size()) == Z_OK,
            kErrNotFound);
    packed.resize(length);
    return packed;
}

std::string Inflated(std::string_view packed, std::size_t plainSize) {
    // Goes in as the room available and comes back as the bytes produced. A piece that inflates to
    // more fails in zlib, and one that gives less fails the length comparison.
    uLongf length = plainSize;
    std::string plain(length, '\0');
    const int result = uncompress(reinterpret_cast<Bytef*>(plain.data()), &length,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    Require(result == Z_OK && length == plainSize, kErrInvalidParameter);
    return plain;
}

// `offset` must be below `length`, or the subtraction wraps. The last piece is the short one: for
// kBytes + 10 bytes, the piece at kBytes has 10.
std::size_t PieceSize(std::uint64_t offset, std::uint64_t length) {
    return std::min<std::uint64_t>(Pieces::kBytes, length - offset);
}

// The pieces must be in place already. The first write leaves both sums zero so that they don't
// count themselves. If the six words then sum to 10 and the first 1024 to 50, `check` is 10 and
// `balance` is -60, and 50 + 10 - 60 is zero.
void WriteHeader(Pieces& image, std::uint32_t plainSize, std::uint32_t imageSize) {
    ImageHeader header{.plainSize = plainSize, .imageSize = imageSize};
    image.Write(0, BytesOf(header));
    header.check = SumOfFirstWords<ImageHeader::kCheckedWords>(image);
    header.balance = -(SumOfFirstWords<kBalancedWords>(image) + header.check);
    image.Write(0, BytesOf(header));
}

void Compress(const VolumeSession& session, Node& file) {
    const Pieces data(session.store, file.Id(), FileStream::kData);
    Pieces image(session.store, file.Id(), FileStream::kImage);
    std::uint64_t end = sizeof(ImageHeader);
    for (std::uint64_t offset = 0; offset < file.size; offset += Pieces::kBytes) {
        const std::string packed = Deflated(data.Read(offset, PieceSize(offset, file.size)));
        image.Write(end, std::string(BytesOf(static_cast<Word>(packed.size()))) + packed);
        // A piece of 5 packed bytes moves `end` by 4 + 8 = 12. Expand has to step in the same way
        // to find the next length.
        end += sizeof(Word) + Padded(packed.size());
    }
    // `end` includes the header, length words and padding, so an image of equal size is no gain
    // either. The mark stops further attempts until Resize clears it for changed data.
    if (end >= file.size) {
        image.CutAt(0);
        file.attributes |= kFileAttrCantCompress;
        return;
    }
    // Nothing is lost in the cast, as `end` is below the file's own 32-bit size here.
    file.imageSize = static_cast<std::uint32_t>(end);
    file.attributes |= kFileAttrCompressed;
    WriteHeader(image, file.size, file.imageSize);
}

void Expand(const Pieces& image, const ImageHeader& header, Pieces& data) {
    std::uint64_t next = sizeof(ImageHeader);
    for (std::uint64_t offset = 0; offset < header.plainSize; offset += Pieces::kBytes) {
        const Word packedSize = ReadAs<Word>(image, next);
        // Checked before the read, so that a damaged length word can't ask for more than a full
        // piece could ever pack to.
        Require(packedSize <= compressBound(Pieces::kBytes), kErrInvalidParameter);
        data.Write(offset, Inflated(image.Read(next + sizeof(Word), packedSize),
                                    PieceSize(offset, header.plainSize)));
        next += sizeof(Word) + Padded(packedSize);
    }
    // The pieces must end exactly where the header says, last padding included. For a plain size
    // of zero that is the bare header, 32.
    Require(next == header.imageSize, kErrInvalidParameter);
}

}  // namespace

void CompressIfFlagged(const VolumeSession& session, Node& file) {
    constexpr std::uint32_t kObstacles =
        kFileAttrDirectory | kFileAttrCompressed | kFileAttrCantCompress | kFileAttrDontCompress;
    if (!(session.volume.features & kVolumeCompression)) return;
    if (file.size == 0 || (file.attributes & kObstacles)) return;

    // Only the direct parent is asked. Its kFileAttrDontCompress wins even over the file's own
    // kFileAttrImmediateCompress.
    const std::uint32_t inherited = GetNode(session, file.parent).attributes;
    if (inherited & kFileAttrDontCompress) return;
    if ((file.attributes | inherited) & kFileAttrImmediateCompress) Compress(session, file);
}

void DropImage(const VolumeSession& session, Node& file) {
    if (!(file.attributes & kFileAttrCompressed)) return;
    Pieces(session.store, file.Id(), FileStream::kImage).CutAt(0);
    file.attributes &= ~kFileAttrCompressed;
    file.imageSize = 0;
}

void AdoptImage(const VolumeSession& session, Node& file, std::uint32_t length) {
    Require(session.volume.features & kVolumeCompression, kErrNotSupported);
    Pieces data(session.store, file.Id(), FileStream::kData);
    // Copied out first, since the data stream it comes from is moved away and then overwritten by
    // Expand.
    const auto header = ReadAs<ImageHeader>(data, 0);
    Require(
        length <= file.size && header.format == ImageHeader::kFormat && header.imageSize == length,
        kErrInvalidParameter);

    // Clears the old image before the new one moves into its stream. The checks above come first,
    // so a refused header leaves the file as it was.
    DropImage(session, file);
    data.CutAt(length);
    data.MoveTo(FileStream::kImage);
    Expand(Pieces(session.store, file.Id(), FileStream::kImage), header, data);
    // Set before the save, because SaveWithSpace works out the units from these lengths and
    // attributes.
    file.size = header.plainSize;
    file.imageSize = length;
    file.attributes |= kFileAttrCompressed;
    SaveWithSpace(session, file);
}

}  // namespace network
