#pragma once

#include "client/qxcalls/files/internal/file_server.h"
#include "client/qxcalls/files/internal/kept_places.h"
#include "client/qxcalls/files/open_files.h"
#include "network/volumes/contents.h"
#include "network/volumes/file_lock.h"
#include "network/volumes/pieces.h"

namespace qxcalls {

/// An open fork of a server's file. Each write is a transaction that does not wait for the disk,
/// and so is the making of a new file; closing is the one that does. A new file that could not be
/// written whole is taken back as it is closed (NewFiles).
///
/// A file that this workstation has just made and holds alone keeps its writes, up to
/// kHeldWriteBytes of them, and the stamp chosen for it, until it is closed, which writes them in
/// its own transaction: no one else can see the file change meanwhile. What this handle reads,
/// measures or changes otherwise sees them written first. A write that the network refuses then
/// fails the close, or the call that wrote them first, and the file is taken back.
class ServerFile final : public File {
public:
    /// Takes the lock. Rights and attributes are for the caller to check. A file that the caller
    /// has just made reaches the disk when it is closed, as if it had been written.
    ServerFile(ConnectionHandle connection, const Place& place, Fork fork, std::uint16_t access,
               bool made = false);
    ~ServerFile() override;

    Result<std::size_t> Read(std::span<char> buffer) override;
    std::error_code Write(std::string_view data) override;
    std::error_code Seek(std::uint64_t offset) override;
    Result<std::uint64_t> Length() override;
    std::error_code SetLength(std::uint64_t length) override;
    Result<PackedDateTime> Stamp() override;
    std::error_code SetStamp(PackedDateTime stamp) override;
    std::error_code Close() override;

    ServerResult CopyFrom(ServerFile& source, std::uint32_t sourceOffset, std::uint32_t offset,
                          std::uint32_t count, std::uint32_t& copied);
    ServerResult AdoptImage(std::uint32_t length);

private:
    /// Runs `work(session, node)` on the file as it is now, once the held writes are written.
    template <typename Work>
    ServerResult Call(std::string_view name, Access access, Work&& work);
    /// The same without writing the held writes first, for a call that writes them itself.
    template <typename Work>
    ServerResult OnFile(std::string_view name, Access access, Work&& work);
    template <typename Work>
    ServerResult Change(std::string_view name, Work&& work);
    /// A write that failed leaves the file short of what its writer wrote.
    ServerResult Spoil(ServerResult result);
    /// Writes what this handle holds back, in a transaction of its own.
    ServerResult WriteHeld();
    /// Gives the network the held writes and the chosen stamp of the file, within a call.
    void ApplyHeld(const VolumeSession& session, Node& file,
                   network::EntrySave save = network::EntrySave::kNow);
    /// Keeps the entry as the close leaves it, for the listing that may ask for it next.
    void KeepClosedEntry(const VolumeSession& session, const Node& file) const;
    /// Reads from `offset` as the call "QXReadFile" does: from what the opening read, while that
    /// holds, and otherwise from the file as it is now.
    ServerResult ReadAt(std::uint64_t offset, std::span<char> buffer, std::size_t& count);
    /// Whether what the opening of a file to read only found still holds: no making can replace
    /// it while it is open, and nothing but other files has been written since.
    bool OpeningHolds() const;
    /// The file's stamp as the opening found it, while that still holds.
    std::optional<PackedDateTime> KeptStamp() const;

    ConnectionHandle connection;
    VolumeNumber volume;
    EntryNumber entry;
    network::FileStream stream;
    bool readable;
    bool writable;
    /// Empty once the file is closed.
    std::optional<network::FileLock> lock;
    std::uint64_t position = 0;
    bool changed = false;
    /// A change has failed, so the file does not hold what its writer wrote.
    bool spoiled = false;
    std::optional<PackedDateTime> chosenStamp;
    /// Whether writes and the stamp wait for the close.
    bool holdsWrites;
    /// The bytes written since, from heldAt on, and whether the chosen stamp is still to be set.
    std::string held;
    std::uint64_t heldAt = 0;
    bool stampHeld = false;
    /// Of a file opened to read only, which no making can replace while it is open.
    std::optional<PackedDateTime> openedStamp;
    std::uint64_t openedMark = 0;
    /// The whole stream of a small file opened to read only, as the opening read it, until that
    /// no longer holds or the file is closed.
    std::optional<std::string> openedBytes;
};

/// The longest stream that opening a file to read only reads at once, for the reads that follow.
inline constexpr std::size_t kReadAtOpeningBytes = 64 * 1024;

/// The most bytes that a file keeps back from the network before it writes them.
inline constexpr std::size_t kHeldWriteBytes = 64 * 1024;

/// Opens a file that exists, if the user's rights and its attributes allow that access.
std::unique_ptr<File> OpenExisting(const FileServer& server, const Place& place, Fork fork,
                                   std::uint16_t access);
/// Opens or makes the entry of that name as the record says. Gives no file for a new directory.
std::unique_ptr<File> OpenOrCreate(const FileServer& server, const NamedPlace& place,
                                   NameSpace space, Fork fork, const OpenRecord& record);
/// The same, where the call has already found `existing`, what the name holds in `space`. Gives
/// `named` what the name then holds, opened or made.
std::unique_ptr<File> OpenOrCreate(const FileServer& server, const NamedPlace& place,
                                   const std::optional<Node>& existing, NameSpace space, Fork fork,
                                   const OpenRecord& record, Node* named = nullptr);

/// Opening only reads. A new file waits for the disk until it is closed, a new directory does not.
inline Access AccessToOpen(const OpenRecord& record) {
    if (record.action == OpenAction::kOpen) return Access::kRead;
    return record.attributes & kFileAttrDirectory ? Access::kWrite : Access::kWriteUnsynced;
}

/// A FileCall whose work gives a file, which is handed over only if the call succeeds.
template <typename Work>
ServerResult OpenCall(std::string_view name, ConnectionHandle connection, const OpenRecord& record,
                      std::unique_ptr<File>& file, Work&& work) {
    // Making a file leaves every directory where it was.
    const LeavesDirectories leaves(record.action != OpenAction::kOpen &&
                                   !(record.attributes & kFileAttrDirectory) &&
                                   !(record.searchAttributes & kSearchDirectories));
    std::unique_ptr<File> opened;
    const ServerResult result = FileCall(name, connection, AccessToOpen(record),
                                         [&](const FileServer& server) { opened = work(server); });
    if (result == kSuccess) file = std::move(opened);
    return result;
}

}  // namespace qxcalls
