#include "network/volumes/pieces.h"

#include <algorithm>
#include <cstring>

namespace network {
namespace {

const Tables kTables(R"(
    CREATE TABLE file_pieces (
        file INTEGER NOT NULL REFERENCES files ON DELETE CASCADE,
        stream INTEGER NOT NULL,
        number INTEGER NOT NULL,
        bytes BLOB NOT NULL,
        PRIMARY KEY (file, stream, number)
    );
)");

bool IsAllZeros(std::string_view bytes) {
    static constexpr char kZeros[Pieces::kBytes]{};
    return bytes == std::string_view(kZeros, bytes.size());
}

}  // namespace

void Pieces::Read(std::uint64_t offset, std::span<char> buffer) const {
    while (!buffer.empty()) {
        const std::size_t start = offset % kBytes;
        const std::size_t count = std::min(buffer.size(), kBytes - start);
        const std::string piece = Load(offset / kBytes);
        const std::size_t stored =
            start < piece.size() ? piece.copy(buffer.data(), count, start) : 0;
        std::memset(buffer.data() + stored, 0, count - stored);
        buffer = buffer.subspan(count);
        offset += count;
    }
}

std::string Pieces::Read(std::uint64_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    Read(offset, bytes);
    return bytes;
}

void Pieces::Write(std::uint64_t offset, std::string_view data) {
    while (!data.empty()) {
        const std::size_t start = offset % kBytes;
        const std::string_view part = data.substr(0, kBytes - start);
        std::string piece = part.size() == kBytes ? std::string() : Load(offset / kBytes);
        piece.resize(std::max(piece.size(), start));
        piece.replace(start, part.size(), part);
        Save(offset / kBytes, piece);
        data.remove_prefix(part.size());
        offset += part.size();
    }
}

void Pieces::CutAt(std::uint64_t offset) {
    const std::uint64_t last = offset / kBytes;
    store.Execute("DELETE FROM file_pieces WHERE file = ? AND stream = ? AND number > ?", file,
                  stream, last);
    Save(last, Load(last).substr(0, offset % kBytes));
}

void Pieces::MoveTo(FileStream other) {
    store.Execute("UPDATE file_pieces SET stream = ? WHERE file = ? AND stream = ?", other, file,
                  stream);
}

// Copying files would otherwise fill the whole cache with their pages.
std::string Pieces::Load(std::uint64_t number) const {
    std::string bytes =
        store
            .SelectOne<std::string>(
                "SELECT bytes FROM file_pieces WHERE file = ? AND stream = ? AND number = ?", file,
                stream, number)
            .value_or("");
    store.Streamed(bytes.size());
    return bytes;
}

void Pieces::Save(std::uint64_t number, std::string_view bytes) {
    store.Streamed(bytes.size());
    if (IsAllZeros(bytes)) {
        store.Execute("DELETE FROM file_pieces WHERE file = ? AND stream = ? AND number = ?", file,
                      stream, number);
        return;
    }
    store.Execute("INSERT OR REPLACE INTO file_pieces VALUES (?, ?, ?, ?)", file, stream, number,
                  Blob{bytes});
}

}  // namespace network
