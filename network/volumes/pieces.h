#pragma once

#include <span>

#include "client/common/file_records.h"
#include "network/store/store.h"

namespace network {

/// The forks of a file, and the compressed image that it may keep beside its data.
enum class FileStream { kData, kResource, kImage };

/// The stored bytes of one stream. They lie in pieces, so that no call handles a whole large file,
/// and pieces that hold only zeros are left out. The stream's length is the node's business.
class Pieces {
public:
    static constexpr std::size_t kBytes = 32 * 1024;

    Pieces(Store& store, EntryNumber file, FileStream stream)
        : store(store), file(file), stream(stream) {}

    /// Fills the whole buffer; what was never written reads as zeros.
    void Read(std::uint64_t offset, std::span<char> buffer) const;
    std::string Read(std::uint64_t offset, std::size_t count) const;
    void Write(std::uint64_t offset, std::string_view data);
    /// Forgets everything from that offset on.
    void CutAt(std::uint64_t offset);
    /// Hands the pieces to a stream of the same file that has none.
    void MoveTo(FileStream other);

private:
    std::string Load(std::uint64_t number) const;
    void Save(std::uint64_t number, std::string_view bytes);

    Store& store;
    EntryNumber file;
    FileStream stream;
};

}  // namespace network
