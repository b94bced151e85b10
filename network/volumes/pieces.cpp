#include "network/volumes/pieces.h"

#include <algorithm>
#include <cstring>

#include "network/store/kept_answers.h"

namespace network {
namespace {

// A piece is keyed by its file, its stream and its number together, as Key makes them, so that
// one tree holds it and finds it: a key of three columns took an index beside the rows, which each
// piece's write and read went through too. The pieces go with their file.
const Tables kTables(
    R"(
    CREATE TABLE stream_pieces (
        piece INTEGER PRIMARY KEY,
        bytes BLOB NOT NULL
    );
    CREATE TRIGGER pieces_gone_with_file AFTER DELETE ON files
    BEGIN
        DELETE FROM stream_pieces WHERE piece BETWEEN old.id << 19 AND (old.id << 19) + 524287;
    END;
)",
    8,
    {.carryOver = R"(
    INSERT INTO stream_pieces SELECT (file << 19) + (stream << 17) + number, bytes FROM file_pieces;
    DROP TABLE file_pieces;
)",
     // Found by a scan for each piece: slow, but only until the file is carried over.
     .standIn = R"(
    CREATE TEMP VIEW stream_pieces AS
        SELECT (file << 19) + (stream << 17) + number AS piece, bytes FROM main.file_pieces;
)"});

/// Of the bits of a piece's key below its file's id, as the statements above have them: the
/// stream's and then the piece's number's. A stream holds at most 4 GiB, 131,072 pieces.
constexpr int kNumberBits = 17;
constexpr int kStreamBits = 2;
static_assert(kNumberBits + kStreamBits == 19 && static_cast<int>(FileStream::kImage) < 4);
constexpr std::int64_t kLastNumber = (std::int64_t{1} << kNumberBits) - 1;
static_assert(std::numeric_limits<std::uint32_t>::max() / Pieces::kBytes <= kLastNumber);

// A stream that lies in a body has no pieces.
const Tables kBodyTables(R"(
    CREATE TABLE stream_bodies (
        file INTEGER NOT NULL REFERENCES files ON DELETE CASCADE,
        stream INTEGER NOT NULL,
        body INTEGER NOT NULL UNIQUE REFERENCES bodies,
        PRIMARY KEY (file, stream)
    );
    CREATE TRIGGER stream_body_gone AFTER DELETE ON stream_bodies
    BEGIN
        DELETE FROM bodies WHERE id = OLD.body;
    END;
)",
                         7);

/// Whether a stream lies in a body changes only as these are written.
const WatchedTables kBodyWrites({"stream_bodies"});

/// The body of the stream looked for last, by file and stream, for as long as nothing has written
/// the table since: a file's close looks as it writes its last piece and again as it settles its
/// stream.
struct BodyFound : KeptAnswer<BodyFound, std::pair<EntryNumber, FileStream>,
                              std::optional<std::int64_t>, &kBodyWrites> {};

bool IsAllZeros(std::string_view bytes) {
    static constexpr char kZeros[Pieces::kBytes]{};
    return bytes == std::string_view(kZeros, bytes.size());
}

}  // namespace

void Pieces::Read(std::uint64_t offset, std::span<char> buffer) const {
    if (const std::optional<std::int64_t> body = Body()) {
        store.OpenBody(*body).Read(offset, buffer);
        return;
    }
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

void Pieces::Write(std::uint64_t offset, std::string_view data, std::uint64_t length) {
    if (data.empty()) return;
    std::optional<std::int64_t> body = Body();
    if (body && !MayChangeInPlace(*body)) {
        MoveIn(*body);
        body.reset();
    } else if (!body && offset + data.size() >= kBodyBytes && IsBeingMade()) {
        body = MoveOut();
    }
    if (body) {
        store.OpenBody(*body).Write(offset, data);
        return;
    }
    while (!data.empty()) {
        const std::size_t start = offset % kBytes;
        const std::string_view part = data.substr(0, kBytes - start);
        // A piece wholly past the stream's end holds nothing, which the cuts see to.
        const bool empty = part.size() == kBytes || offset - start >= length;
        std::string piece = empty ? std::string() : Load(offset / kBytes);
        piece.resize(std::max(piece.size(), start));
        piece.replace(start, part.size(), part);
        Save(offset / kBytes, piece);
        data.remove_prefix(part.size());
        offset += part.size();
    }
}

void Pieces::CutAt(std::uint64_t offset) {
    if (const std::optional<std::int64_t> body = Body()) {
        if (offset == 0) {
            store.Execute("DELETE FROM stream_bodies WHERE body = ?", *body);
            return;
        }
        if (MayChangeInPlace(*body)) {
            store.OpenBody(*body).Resize(offset);
            return;
        }
        MoveIn(*body);
    }
    const std::uint64_t last = offset / kBytes;
    store.Execute("DELETE FROM stream_pieces WHERE piece BETWEEN ? AND ?", Key(last + 1),
                  Key(kLastNumber));
    Save(last, Load(last).substr(0, offset % kBytes));
}

void Pieces::MoveTo(FileStream other) {
    store.Execute("UPDATE stream_pieces SET piece = piece - ? + ? WHERE piece BETWEEN ? AND ?",
                  Key(0), Pieces(store, file, other).Key(0), Key(0), Key(kLastNumber));
    if (store.KeepsBodies()) {
        store.Execute("UPDATE stream_bodies SET stream = ? WHERE file = ? AND stream = ?", other,
                      file, stream);
    }
}

// An empty stream has neither pieces nor a body, and most files' other forks are empty.
void Pieces::Settle(std::uint64_t length) {
    if (length == 0) return;
    std::optional<std::int64_t> body = Body();
    if (length < kBodyBytes) {
        if (body) MoveIn(*body);
        return;
    }
    if (!body) {
        if (!store.KeepsBodies() || StoredPieces(kBodyBytes / kBytes) * kBytes < kBodyBytes) return;
        body = MoveOut();
    }
    store.OpenBody(*body).Sync();
}

std::optional<std::int64_t> Pieces::Body() const {
    if (!store.KeepsBodies()) return std::nullopt;
    return BodyFound::Find(store, {file, stream}, [&] {
        return store.SelectOne<std::int64_t>(
            "SELECT body FROM stream_bodies WHERE file = ? AND stream = ?", file, stream);
    });
}

bool Pieces::IsBeingMade() const {
    return store.KeepsBodies() &&
           store.Exists("SELECT 1 FROM unfinished_files WHERE file = ?", file);
}

// Until the file is finished, a killed or failed writer has it taken back whole; a body made in
// this transaction is undone with it.
bool Pieces::MayChangeInPlace(std::int64_t body) const {
    return store.MadeNow(body) || IsBeingMade();
}

std::uint64_t Pieces::StoredPieces(std::uint64_t atMost) const {
    return store
        .SelectOne<std::uint64_t>(
            "SELECT count(*) FROM"
            " (SELECT 1 FROM stream_pieces WHERE piece BETWEEN ? AND ? LIMIT ?)",
            Key(0), Key(kLastNumber), atMost)
        .value_or(0);
}

std::int64_t Pieces::MoveOut() {
    const std::int64_t body = store.MakeBody();
    store.Execute("INSERT INTO stream_bodies VALUES (?, ?, ?)", file, stream, body);
    BodyFile bytes = store.OpenBody(body);
    for (Query piece = store.Select("SELECT piece - ?1, bytes FROM stream_pieces"
                                    " WHERE piece BETWEEN ?1 AND ?2 ORDER BY piece",
                                    Key(0), Key(kLastNumber));
         piece.Next();) {
        const std::string stored = piece.Get<std::string>(1);
        bytes.Write(piece.Get<std::uint64_t>(0) * kBytes, stored);
        store.Streamed(stored.size());
    }
    store.Execute("DELETE FROM stream_pieces WHERE piece BETWEEN ? AND ?", Key(0),
                  Key(kLastNumber));
    return body;
}

// The body's file is removed once this is committed.
void Pieces::MoveIn(std::int64_t body) {
    const BodyFile bytes = store.OpenBody(body);
    store.Execute("DELETE FROM stream_bodies WHERE body = ?", body);
    const std::uint64_t length = bytes.Length();
    std::string piece;
    for (std::uint64_t offset = bytes.NextData(0); offset < length;) {
        offset -= offset % kBytes;
        piece.resize(std::min<std::uint64_t>(kBytes, length - offset));
        bytes.Read(offset, piece);
        Save(offset / kBytes, piece);
        offset = bytes.NextData(offset + piece.size());
    }
}

// Copying files would otherwise fill the whole cache with their pages.
std::string Pieces::Load(std::uint64_t number) const {
    std::string bytes =
        store.SelectOne<std::string>("SELECT bytes FROM stream_pieces WHERE piece = ?", Key(number))
            .value_or("");
    store.Streamed(bytes.size());
    return bytes;
}

void Pieces::Save(std::uint64_t number, std::string_view bytes) {
    store.Streamed(bytes.size());
    if (IsAllZeros(bytes)) {
        store.Execute("DELETE FROM stream_pieces WHERE piece = ?", Key(number));
        return;
    }
    store.Execute("INSERT OR REPLACE INTO stream_pieces VALUES (?, ?)", Key(number), Blob{bytes});
}

std::int64_t Pieces::Key(std::uint64_t number) const {
    return (std::int64_t{file} << kStreamBits | static_cast<std::int64_t>(stream)) << kNumberBits |
           static_cast<std::int64_t>(number);
}

}  // namespace network
