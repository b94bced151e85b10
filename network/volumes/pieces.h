#pragma once

#include <limits>
#include <span>

#include "client/common/file_records.h"
#include "network/store/store.h"

namespace network {

/// The forks of a file, and the compressed image that it may keep beside its data.
enum class FileStream { kData, kResource, kImage };

/// The stored bytes of one stream. A small one lies in the database in pieces, so that no call
/// handles a whole large file, and pieces that hold only zeros are left out. A large one lies in a
/// body of its own beside the database (`Store::MakeBody`), with holes where nothing was written,
/// so that its bytes reach the disk once rather than through the database's log and again at its
/// checkpoint. A body is changed in place only while nothing committed is finished with it: while
/// the file is being made, or within the transaction that made the body. Otherwise the stream comes
/// back into pieces first, and goes out again as its writing is settled. The stream's length is
/// the node's business.
class Pieces {
public:
    static constexpr std::size_t kBytes = 32 * 1024;
    /// A stream that holds as many bytes as this lies in a body. Below it, a body's file costs more
    /// to make, sync and remove than its bytes cost to log.
    static constexpr std::uint64_t kBodyBytes = 4 * kBytes;

    Pieces(Store& store, EntryNumber file, FileStream stream)
        : store(store), file(file), stream(stream) {}

    /// Fills the whole buffer; what was never written reads as zeros.
    void Read(std::uint64_t offset, std::span<char> buffer) const;
    std::string Read(std::uint64_t offset, std::size_t count) const;
    /// `length`, where known, is how long the stream was before.
    void Write(std::uint64_t offset, std::string_view data,
               std::uint64_t length = std::numeric_limits<std::uint64_t>::max());
    /// Forgets everything from that offset on.
    void CutAt(std::uint64_t offset);
    /// Hands the pieces to a stream of the same file that has none.
    void MoveTo(FileStream other);
    /// As the writing of a stream of that length ends: moves it into a body or back into pieces as
    /// its size calls for, and waits until its body is on the disk, so that the transaction that
    /// finishes the file may commit.
    void Settle(std::uint64_t length);

private:
    std::optional<std::int64_t> Body() const;
    /// Whether the file is unfinished, so that its maker has it taken back whole if it fails.
    bool IsBeingMade() const;
    /// Whether no commit that finished the file holds the body's bytes.
    bool MayChangeInPlace(std::int64_t body) const;
    std::uint64_t StoredPieces(std::uint64_t atMost) const;
    std::int64_t MoveOut();
    void MoveIn(std::int64_t body);
    /// Of the piece of that number.
    std::int64_t Key(std::uint64_t number) const;
    std::string Load(std::uint64_t number) const;
    void Save(std::uint64_t number, std::string_view bytes);

    Store& store;
    EntryNumber file;
    FileStream stream;
};

}  // namespace network
