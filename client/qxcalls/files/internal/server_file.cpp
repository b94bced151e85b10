/*
 * Opens or makes the files of a server and runs the reads, writes, copies and close of an open
 * fork. The opening functions check name space, rights and attributes before they build a
 * ServerFile, which takes the lock. From then on OnFile finds the entry again for each
 * transaction, Call writes held data out before it, and Change also records that Close has
 * something to finish. Two shortcuts spare transactions: a handle opened only to read answers from
 * what the opening found while that holds, and a newly made file locked exclusively gathers small
 * writes in memory.
 */
#include "client/qxcalls/files/internal/server_file.h"

#include <algorithm>

#include "client/qxcalls/files/internal/kept_until_written.h"
#include "client/qxcalls/files/internal/server_error.h"
#include "network/volumes/compression.h"
#include "network/volumes/contents.h"
#include "network/volumes/entries.h"
#include "network/volumes/file_rights.h"

namespace qxcalls {
namespace {

using network::FileLock;
using network::FileStream;

constexpr std::size_t kCopyChunkBytes = 1024 * 1024;

// The stored image is given only to an opening that asks for kOpenCompressed without kOpenWrite,
// and only if the file is compressed. With both flags the masked value differs from
// kOpenCompressed, so the writer gets the plain data.
FileStream StreamOf(const Node& file, Fork fork, std::uint16_t access) {
    if (fork == Fork::kResource) return FileStream::kResource;
    const bool asImage = (access & (kOpenCompressed | kOpenWrite)) == kOpenCompressed;
    return asImage && (file.attributes & kFileAttrCompressed) ? FileStream::kImage
                                                              : FileStream::kData;
}

// A writer shares the file only if it is marked shareable and kOpenDenyRead is not set; a reader
// shares it unless that flag is set.
FileLock::Kind LockFor(const Node& file, std::uint16_t access) {
    const bool writesAlone = (access & kOpenWrite) && !(file.attributes & kFileAttrShareable);
    return writesAlone || (access & kOpenDenyRead) ? FileLock::Kind::kExclusive
                                                   : FileLock::Kind::kShared;
}

}  // namespace

// Members are initialised in the order the class declares them: `lock` uses `entry`, and
// `holdsWrites` uses `writable`, so those must stay declared earlier. `changed` starts true for a
// file just made, so Close finishes it even if nothing is written. Holding writes needs the
// exclusive lock, since another holder would miss them.
ServerFile::ServerFile(ConnectionHandle connection, const Place& place, Fork fork,
                       std::uint16_t access, bool made)
    : connection(connection),
      volume(place.session.volume.number),
      entry(place.node.Id()),
      stream(StreamOf(place.node, fork, access)),
      readable(access & kOpenRead),
      writable(access & kOpenWrite),
      lock(FileLock(place.session.store, entry, fork, LockFor(place.node, access))),
      changed(made),
      holdsWrites(made && writable && LockFor(place.node, access) == FileLock::Kind::kExclusive) {
    // The handle's own writes would outdate what is kept below. Leaving openedStamp empty makes
    // OpeningHolds answer false for such files.
    if (made || writable) return;
    openedStamp = place.node.modified;
    // OpeningHolds later asks whether the entry was left alone since this mark, so it is taken
    // before the contents are read.
    openedMark = Network::Current().Topic<KeptPlaces>().Mark();
    // A stream of 65536 bytes is still kept and one of 65537 is not. An empty stream is kept too,
    // as an empty string, which differs from having no kept bytes.
    if (const std::uint32_t length = LengthOf(place.node, stream);
        readable && length <= kReadAtOpeningBytes) {
        std::string bytes(length, '\0');
        try {
            ReadContents(place.session, place.node, stream, 0, bytes);
            openedBytes = std::move(bytes);
        } catch (const network::Refusal&) {
            // The read itself meets what is wrong.
        }
    }
    Network::Current().Topic<OpenedEntries>().Keep(
        {.connection = connection,
         .volume = volume,
         .entry = place.node,
         .visible = IsVisible(place.session, place.node)});
}

// The outcome is lost here, so a caller that must know whether its writes arrived calls Close
// first; closing again then does nothing.
ServerFile::~ServerFile() {
    Close();
}

// The order matters: a closed handle is refused first, then the held writes go out, so that `work`
// sees them. If writing them fails, `work` does not run and that failure is the answer.
template <typename Work>
ServerResult ServerFile::Call(std::string_view name, Access access, Work&& work) {
    if (!lock) return kErrInvalidFileHandle;
    if (const ServerResult result = WriteHeld()) return result;
    return OnFile(name, access, work);
}

template <typename Work>
ServerResult ServerFile::OnFile(std::string_view name, Access access, Work&& work) {
    const LeavesDirectories leaves(access != Access::kRead, EntryAt{volume, entry});
    return FileCall(name, connection, access, [&](const FileServer& server) {
        // Looked up anew in each call, because the entry may have changed or gone since the last
        // one. `work` gets a local node, so a field it sets lasts only if the node is saved.
        Place place = server.Find(volume, entry, kErrInvalidFileHandle);
        work(place.session, place.node);
    });
}

template <typename Work>
ServerResult ServerFile::Change(std::string_view name, Work&& work) {
    // Refused before Call, so a handle without write access starts no transaction.
    if (!writable) return kErrNoWriteRights;
    const ServerResult result = Call(name, Access::kWriteUnsynced, work);
    changed |= result == kSuccess;
    return result;
}

// Passes the result through. A failure on a closed handle, or on one that cannot write, leaves the
// file as it was and does not count.
ServerResult ServerFile::Spoil(ServerResult result) {
    spoiled |= result != kSuccess && lock.has_value() && writable;
    return result;
}

ServerResult ServerFile::WriteHeld() {
    if (held.empty() && !stampHeld) return kSuccess;
    const ServerResult result =
        OnFile("QXWriteFile", Access::kWriteUnsynced,
               [&](const VolumeSession& session, Node& file) { ApplyHeld(session, file); });
    // Dropped even after a failure, so the same bytes are not tried again; Spoil remembers the
    // loss for Close. The chosen stamp itself stays in chosenStamp, where Close finds it.
    held.clear();
    stampHeld = false;
    return Spoil(result);
}

void ServerFile::ApplyHeld(const VolumeSession& session, Node& file, network::EntrySave save) {
    WriteContents(session, file, stream, heldAt, held, save);
    // stampHeld is set only together with chosenStamp, so the dereference below has a value. With
    // kLater the caller must save the entry.
    if (std::exchange(stampHeld, false)) {
        file.modified = *chosenStamp;
        if (save == network::EntrySave::kNow) SaveNode(session, file);
    }
}

Result<std::size_t> ServerFile::Read(std::span<char> buffer) {
    if (!readable) return ToError(kErrNoReadRights);
    std::size_t count = 0;
    if (const ServerResult result = ReadAt(position, buffer, count)) return ToError(result);
    position += count;
    return count;
}

// Leaves `position` alone, so CopyFrom can read a source without moving it.
ServerResult ServerFile::ReadAt(std::uint64_t offset, std::span<char> buffer, std::size_t& count) {
    count = 0;
    // Once it no longer holds, it never will again.
    if (openedBytes && !OpeningHolds()) openedBytes.reset();
    if (openedBytes) {
        if (const int fault = network::BeginKeptCall("QXReadFile")) return ToServerResult(fault);
        network::TakingKeptAnswer();
        const std::string_view bytes = *openedBytes;
        // With 100 bytes kept, offset 90 and room for 64, this gives 10. At or past the end the
        // count stays 0; string_view::copy would throw for an offset beyond the size.
        if (offset < bytes.size()) count = bytes.copy(buffer.data(), buffer.size(), offset);
        return kSuccess;
    }
    return Call("QXReadFile", Access::kRead, [&](const VolumeSession& session, const Node& file) {
        count = ReadContents(session, file, stream, offset, buffer);
    });
}

std::error_code ServerFile::Write(std::string_view data) {
    // A larger piece takes the way through Change, which writes the held bytes first and so keeps
    // the order of writes.
    if (holdsWrites && lock && data.size() <= kHeldWriteBytes) {
        if (const int fault = network::BeginKeptCall("QXWriteFile")) {
            return ToError(Spoil(ToServerResult(fault)));
        }
        // The held bytes are one unbroken run. With 40000 held from offset 0, another 30000 at
        // 40000 would make 70000, over the limit of 65536, so the first 40000 are written and a
        // new run starts at 40000.
        if (!held.empty() &&
            (heldAt + held.size() != position || held.size() + data.size() > kHeldWriteBytes)) {
            if (const ServerResult result = WriteHeld()) return ToError(result);
        }
        if (held.empty()) heldAt = position;
        held.append(data);
        position += data.size();
        return {};
    }
    const ServerResult result =
        Change("QXWriteFile", [&](const VolumeSession& session, Node& file) {
            WriteContents(session, file, stream, position, data);
        });
    if (result == kSuccess) position += data.size();
    return ToError(Spoil(result));
}

// The offset is not compared with the length. Held bytes stay held; the next write sends them out
// if it does not continue their run.
std::error_code ServerFile::Seek(std::uint64_t offset) {
    if (!lock) return ToError(kErrInvalidFileHandle);
    position = offset;
    return {};
}

Result<std::uint64_t> ServerFile::Length() {
    std::uint64_t length = 0;
    const ServerResult result =
        Call("QXGetFileLength", Access::kRead,
             [&](const VolumeSession&, const Node& file) { length = LengthOf(file, stream); });
    if (result != kSuccess) return ToError(result);
    return length;
}

std::error_code ServerFile::SetLength(std::uint64_t length) {
    return ToError(Spoil(Change("QXWriteFile", [&](const VolumeSession& session, Node& file) {
        network::SetLength(session, file, stream, length);
    })));
}

// Needs a handle that is open and was opened only to read, a connection that is still kept, and an
// entry left alone since the mark.
bool ServerFile::OpeningHolds() const {
    if (!openedStamp || !lock) return false;
    try {
        Network& network = Network::Current();
        return network.Topic<network::Connections>().Kept(connection) &&
               network.Topic<KeptPlaces>().LeftAlone(openedMark, {volume, entry});
    } catch (const network::Refusal&) {
        return false;  // The call itself meets what is wrong.
    }
}

std::optional<PackedDateTime> ServerFile::KeptStamp() const {
    return OpeningHolds() ? openedStamp : std::nullopt;
}

Result<PackedDateTime> ServerFile::Stamp() {
    if (const std::optional<PackedDateTime> kept = KeptStamp()) {
        if (const int fault = network::BeginKeptCall("QXGetFileStamp")) {
            return ToError(ToServerResult(fault));
        }
        return *kept;
    }
    PackedDateTime stamp;
    const ServerResult result =
        Call("QXGetFileStamp", Access::kRead,
             [&](const VolumeSession&, const Node& file) { stamp = file.modified; });
    if (result != kSuccess) return ToError(result);
    return stamp;
}

std::error_code ServerFile::SetStamp(PackedDateTime stamp) {
    // Nothing has to be marked as changed here: a file that holds its writes was just made, so
    // `changed` is already true and Close will run. A later stamp replaces an earlier one.
    if (holdsWrites && lock) {
        if (const int fault = network::BeginKeptCall("QXSetFileStamp")) {
            return ToError(ToServerResult(fault));
        }
        chosenStamp = stamp;
        stampHeld = true;
        return {};
    }
    const ServerResult result =
        Change("QXSetFileStamp", [&](const VolumeSession& session, Node& file) {
            file.modified = stamp;
            SaveNode(session, file);
        });
    // Remembered because Close would otherwise stamp a changed data fork with the current time.
    if (result == kSuccess) chosenStamp = stamp;
    return ToError(result);
}

/// As FinishWriting has just saved it.
void ServerFile::KeepClosedEntry(const VolumeSession& session, const Node& file) const {
    Network::Current().Topic<ClosedEntries>().Keep({.connection = connection,
                                                    .volume = volume,
                                                    .entry = file,
                                                    .visible = IsVisible(session, file)});
}

std::error_code ServerFile::Close() {
    ServerResult result = kSuccess;
    // Clearing the flag makes a second close do nothing. A handle that changed nothing needs no
    // transaction to close.
    if (std::exchange(changed, false)) {
        // The close gives the file its chosen stamp anyway.
        stampHeld = false;
        // Noted now, since `held` is emptied before the test that needs it.
        const bool wroteHeld = !held.empty();
        result =
            OnFile("QXCloseFile", Access::kWrite, [&](const VolumeSession& session, Node& file) {
                // A new file that lost a write is removed instead of finished. If there is nothing
                // to take back, the close goes on as usual.
                if (spoiled && network::NewFiles::TakeBack(session, file)) return;
                // FinishWriting saves the entry.
                ApplyHeld(session, file, network::EntrySave::kLater);
                // A resource fork is not what a file's stamp speaks of.
                const PackedDateTime now =
                    stream == FileStream::kData ? network::PackedNow() : file.modified;
                FinishWriting(session, file, chosenStamp.value_or(now));
                network::NewFiles::Finish(session, file);
                KeepClosedEntry(session, file);
            });
        // KeepClosedEntry ran inside the transaction, before its outcome was known; the kept entry
        // is settled only here.
        Network::Current().Topic<ClosedEntries>().Confirm(result == kSuccess);
        held = {};
        // What was held back never reached the file, which would be left short of it.
        if (result != kSuccess && wroteHeld && !std::exchange(spoiled, true)) {
            // Skipped if the file was spoiled before, as the first call has then already tried
            // this. The result is ignored so that the close reports the original failure.
            std::ignore = OnFile("QXCloseFile", Access::kWrite,
                                 [&](const VolumeSession& session, Node& file) {
                                     network::NewFiles::TakeBack(session, file);
                                 });
        }
    }
    // Released after the file is finished or taken back, so no one else can lock it half done. An
    // empty lock is also what marks the handle as closed.
    lock.reset();
    openedBytes.reset();
    return ToError(result);
}

ServerResult ServerFile::CopyFrom(ServerFile& source, std::uint32_t sourceOffset,
                                  std::uint32_t offset, std::uint32_t count,
                                  std::uint32_t& copied) {
    if (source.connection != connection || &source == this) return kErrInvalidFileHandle;
    if (!source.readable) return kErrNoReadRights;

    std::string chunk(std::min<std::size_t>(kCopyChunkBytes, count), '\0');
    std::uint64_t done = 0;
    // `read` starts at 1 only to enter the loop. A count of 2.5 MiB moves 1, 1 and 0.5 MiB, then a
    // pass with no room reads 0 and ends it; the end of the source does the same. That last pass
    // still goes through Change, so copying nothing also meets a missing write right.
    for (std::size_t read = 1; read > 0; done += read) {
        const std::span room(chunk.data(), std::min<std::uint64_t>(chunk.size(), count - done));
        ServerResult result = source.ReadAt(sourceOffset + done, room, read);
        if (result != kSuccess) return result;
        result = Change("QXFileServerFileCopy", [&](const VolumeSession& session, Node& file) {
            WriteContents(session, file, stream, offset + done, {chunk.data(), read});
        });
        // Only a failed write spoils this file; a failed read above does not. In both cases
        // `copied` is left unset.
        if (result != kSuccess) return Spoil(result);
    }
    copied = static_cast<std::uint32_t>(done);
    return kSuccess;
}

ServerResult ServerFile::AdoptImage(std::uint32_t length) {
    if (stream != FileStream::kData) return kErrInvalidFileHandle;
    return Change("QXSetCompressedLength", [&](const VolumeSession& session, Node& file) {
        network::AdoptImage(session, file, length);
    });
}

std::unique_ptr<File> OpenExisting(const FileServer& server, const Place& place, Fork fork,
                                   std::uint16_t access) {
    const auto& [session, file] = place;
    // Directories and execute-only files are answered as if they were not there. All checks come
    // before the ServerFile is built, so a refused opening takes no lock.
    Require(!(file.attributes & (kFileAttrDirectory | kFileAttrExecuteOnly)), kErrNotFound);
    if (fork == Fork::kResource) RequireNameSpace(session, NameSpace::kMacintosh);
    Require(access & (kOpenRead | kOpenWrite), kErrInvalidParameter);
    if (access & kOpenRead) RequireRights(session, file, kFileRightRead, kErrNoReadRights);
    if (access & kOpenWrite) {
        RequireRights(session, file, kFileRightWrite, kErrNoWriteRights);
        Require(!(file.attributes & kFileAttrReadOnly), kErrNoWriteRights);
    }
    return std::make_unique<ServerFile>(server.Handle(), place, fork, access);
}

std::unique_ptr<File> OpenOrCreate(const FileServer& server, const NamedPlace& place,
                                   NameSpace space, Fork fork, const OpenRecord& record) {
    RequireNameSpace(place.session, space);
    return OpenOrCreate(server, place,
                        FindChild(place.session, place.directory.Id(), space, place.name), space,
                        fork, record);
}

std::unique_ptr<File> OpenOrCreate(const FileServer& server, const NamedPlace& place,
                                   const std::optional<Node>& existing, NameSpace space, Fork fork,
                                   const OpenRecord& record, Node* named) {
    const auto& [session, directory, name] = place;
    RequireNameSpace(session, space);
    // An entry that the search attributes do not cover counts as not found when opening, and is
    // not replaced when creating.
    const bool fits = existing && Fits(*existing, record.searchAttributes);
    if (record.action == OpenAction::kOpen) {
        Require(fits, kErrNotFound);
        std::unique_ptr<File> opened =
            OpenExisting(server, {session, *existing}, fork, record.access);
        if (named) *named = *existing;
        return opened;
    }

    // Checked before Create, so a refused resource fork leaves no new file behind.
    if (fork == Fork::kResource) RequireNameSpace(session, NameSpace::kMacintosh);
    const bool replaces = fits && record.action == OpenAction::kCreateOrReplace &&
                          !(record.attributes & kFileAttrDirectory);
    if (replaces) {
        // Reported before Create replaces the contents, so that answers kept about the old file
        // stop being used.
        Network::Current().Topic<KeptPlaces>().Writes({session.volume.number, existing->Id()});
    }
    const Node made = server.NewFiles().Create(server.Handle(), session, directory, space, name,
                                               existing, record.attributes, replaces,
                                               /*opened=*/true);
    if (named) *named = made;
    if (made.IsDirectory()) return nullptr;
    return std::make_unique<ServerFile>(server.Handle(), Place{session, made}, fork, record.access,
                                        /*made=*/true);
}

}  // namespace qxcalls
