// Copying a compressed file as its image, so that no server has to unpack it.

#include <array>
#include <cstring>
#include <numeric>
#include <vector>

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/files/volumes.h"
#include "fsmodel/copy/file_copy.h"
#include "fsmodel/directory_handle.h"

namespace qxfiles {
namespace {

/// The words of this much of an image's start sum to zero.
constexpr std::size_t kCheckedBytes = 4096;

std::uint32_t SumOfWords(std::string_view bytes) {
    std::vector<std::uint32_t> words(bytes.size() / sizeof(std::uint32_t));
    std::memcpy(words.data(), bytes.data(), words.size() * sizeof(std::uint32_t));
    return std::accumulate(words.begin(), words.end(), std::uint32_t{0});
}

struct ImageHeader {
    enum class Format : std::uint8_t { kLowByteFirst = 1, kHighByteFirst = 2 };
    /// `check` is the sum of the words of this much.
    static constexpr std::size_t kSummedBytes = 24;

    Format format;
    std::uint8_t version;
    std::uint16_t reserved;
    std::uint32_t secondSize;
    std::uint32_t length;
    std::array<std::uint32_t, 4> unused;
    std::uint32_t check;
};
static_assert(sizeof(ImageHeader) == 32);

std::optional<ImageHeader> ParseHeader(std::string_view start) {
    ImageHeader header;
    if (start.size() < sizeof(header)) return std::nullopt;
    std::memcpy(&header, start.data(), sizeof(header));
    if (header.format == ImageHeader::Format::kLowByteFirst) return header;
    if (header.format != ImageHeader::Format::kHighByteFirst) return std::nullopt;

    if (header.version > 0 &&
        header.check == SumOfWords(start.substr(0, ImageHeader::kSummedBytes))) {
        header.secondSize = QXLongSwap(header.secondSize);
        header.length = QXLongSwap(header.length);
    }
    return header;
}

}  // namespace

/// May leave the source open. A failure is recorded, and the copy goes on as a plain one.
bool FileCopy::ChoosesCompressedForm() {
    const bool anywhere = flags & kCopyImageAnywhere;
    if (from.tab.connection != kNoConnection && VolumeHasCompression(from.tab)) {
        return IsSourceCompressed() && (VolumeHasCompression(to.tab) || anywhere);
    }
    return anywhere && CheckCompressedImage();
}

bool FileCopy::VolumeHasCompression(const TAB& tab) {
    ExtendedVolumeInfo volume;
    Check(CopyStep::kVolumeCompression,
          QXGetExtendedVolumeInfo(tab.connection, tab.volume, volume));
    return volume.features & kVolumeCompression;
}

bool FileCopy::IsSourceCompressed() {
    const NDirectoryHandle directory(from.tab.connection, from.tab.directory);
    std::uint32_t sequence = kScanStart;
    QXENTRY_INFO entry;
    return Check(CopyStep::kSourceCompression, directory.Error()) &&
           Check(CopyStep::kSourceCompression,
                 QXIntScanDirEntryInfo(from.tab.connection, directory, kSearchHiddenAndSystem,
                                       sequence, from.tab.name, entry)) &&
           (entry.attributes & kFileAttrCompressed);
}

/// Whether the source, as the workstation reads it, is an image.
bool FileCopy::CheckCompressedImage() {
    std::string start;
    if (!OpenThroughWorkstation(from, OpenMode::kRead, CopyStep::kOpenSource) ||
        !ReadImageHeader(start, kCheckedBytes)) {
        return false;
    }
    const bool cutShort = start.size() < kCheckedBytes && start.size() != from.tab.size;
    if (cutShort || start.size() % sizeof(std::uint32_t) != 0) return NoImage();
    return SumOfWords(start) == 0;
}

/// Takes the sizes from the open source's start, and rewinds it; it is closed if that fails.
bool FileCopy::ReadImageHeader(std::string& start, std::size_t length) {
    start.resize(length);
    const Result<std::size_t> read = from.file->Read(start);
    if (!Check(CopyStep::kImageHeader, read.Error()) ||
        !Check(CopyStep::kOpenSource, from.file->Seek(0))) {
        from.file.reset();
        return false;
    }
    start.resize(*read);

    const std::optional<ImageHeader> header = ParseHeader(start);
    if (!header) return NoImage();
    from.tab.size = header->length;
    from.tab.secondSize = header->secondSize;
    return true;
}

bool FileCopy::NoImage() {
    outcome.step = CopyStep::kImageHeader;
    outcome.error = kSuccess;
    return false;
}

/// Has a volume that compresses take what was written as an image. Elsewhere it stays bare bytes.
bool FileCopy::DeclareImage() {
    if (to.IsLocal() || to.IsOlderThan(kVersionOfImages)) return true;
    const ServerResult result = QXSetCompressedLength(*to.file, from.tab.size);
    const bool mayStayBare = (flags & kCopyImageAnywhere) && !VolumeHasCompression(to.tab);
    return mayStayBare || Check(CopyStep::kImageHeader, result);
}

}  // namespace qxfiles
