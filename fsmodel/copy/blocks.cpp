#include "fsmodel/copy/blocks.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

namespace qxfiles {
namespace {

constexpr std::size_t kBlockBytes = 4096;
/// A small file fits the first buffer, so that its copy allocates no more. A file that fills it
/// goes on into a buffer of kBufferBytes, which takes over the bytes already read, so that its
/// writes are of kBufferBytes each from its start, as a copy that began with the larger buffer
/// makes them.
constexpr std::size_t kFirstBufferBytes = 16 * kBlockBytes;
constexpr std::size_t kBufferBytes = 256 * kBlockBytes;

bool IsHole(std::string_view block) {
    static constexpr char kZeros[kBlockBytes] = {};
    return std::memcmp(block.data(), kZeros, block.size()) == 0;
}

/// The length of the run of holes, or of other blocks, that the data starts with.
std::size_t RunLength(std::string_view data, bool holes) {
    std::size_t length = 0;
    while (length < data.size() && IsHole(data.substr(length, kBlockBytes)) == holes) {
        length += kBlockBytes;
    }
    return std::min(length, data.size());
}

/// Moves `end` to where the last of the data that was written ends.
std::error_code WriteAroundHoles(File& file, std::uint64_t offset, std::string_view data,
                                 std::uint64_t& end) {
    for (std::size_t at = RunLength(data, true); at < data.size();) {
        const std::string_view run = data.substr(at, RunLength(data.substr(at), false));
        if (const std::error_code error = file.Seek(offset + at)) return error;
        if (const std::error_code error = file.Write(run)) return error;
        at += run.size();
        end = offset + at;
        at += RunLength(data.substr(at), true);
    }
    return {};
}

}  // namespace

Result<std::uint64_t> CopyBlocks(File& source, File& destination,
                                 std::optional<std::uint64_t> length, bool sparse) {
    std::size_t size = kFirstBufferBytes;
    auto buffer = std::make_unique_for_overwrite<char[]>(size);
    const std::uint64_t limit = length.value_or(std::numeric_limits<std::uint64_t>::max());
    std::uint64_t done = 0;
    std::uint64_t written = 0;
    std::size_t filled = 0;
    while (done < limit) {
        const std::size_t wanted = std::min<std::uint64_t>(size - filled, limit - done - filled);
        const Result<std::size_t> read = source.Read({buffer.get() + filled, wanted});
        if (!read) return read.Error();
        filled += *read;
        // A file reads less than asked only at its end.
        const bool ended = *read < wanted;
        if (!ended && size < kBufferBytes && done + filled < limit) {
            auto larger = std::make_unique_for_overwrite<char[]>(kBufferBytes);
            std::memcpy(larger.get(), buffer.get(), filled);
            buffer = std::move(larger);
            size = kBufferBytes;
            continue;
        }
        if (filled == 0) break;

        const std::string_view data(buffer.get(), std::exchange(filled, 0));
        const std::error_code error =
            sparse ? WriteAroundHoles(destination, done, data, written) : destination.Write(data);
        if (error) return error;
        done += data.size();
        if (ended) break;
    }

    if (length && done < *length) return std::errc::io_error;
    // The destination starts empty, and a sparse one is short of a hole that it ends in.
    if (sparse && written < done) {
        if (const std::error_code error = destination.SetLength(done)) return error;
    }
    return done;
}

}  // namespace qxfiles
