#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <sys/types.h>
#include <unordered_map>

#include "platform/system/export.h"

namespace network {

/// An empty file beside the database whose bytes each stand for something that a program holds,
/// locked shared or exclusive. The system lifts a program's locks when it ends, however that is.
/// The file is opened once, and each byte is locked once for the program however many hold it, so
/// that the system is asked only as the first holder comes and the last goes. A byte is refused to
/// holders within the program exactly as to other programs: several shared, or one exclusive.
/// Another LockFile of the same file, in this program or another, is another program to this one.
///
/// Whoever removes or replaces the file while programs hold it takes their locks out of sight of
/// those that open it afterwards. So each time it is asked, a LockFile that finds another file at
/// the path, or none, takes what it holds over to the file that is there now, and makes one where
/// there is none. Where another program holds one of those bytes there already, the two may both
/// have opened what only one may: it then refuses with kErrDatabaseLocked, and holds on to the
/// file it had, until the other has let go.
class QX_API LockFile {
public:
    enum class Kind { kShared, kExclusive };
    /// A file by its device and inode.
    struct FileId {
        dev_t device = 0;
        ino_t inode = 0;

        bool operator==(const FileId&) const = default;
    };

    explicit LockFile(std::filesystem::path path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    /// Answers whether the byte is now held for the caller: not where another holder stands in the
    /// way. Throws a StoreFailure when the file cannot be opened, or what this program holds cannot
    /// be taken over to the one that replaced it.
    bool Lock(off_t byte, Kind kind);
    /// Gives back a hold that Lock took in `process`: a child of a fork inherits its parent's
    /// holders with its memory, but their bytes are not its own to give back.
    void Unlock(off_t byte, Kind kind, unsigned process);
    /// This process among those that forks make from the program: a child's differs from its
    /// parent's.
    static unsigned Process();
    /// Whether any holder, of this program or another, holds a byte of the range. Throws a
    /// StoreFailure when the file is there but cannot be opened.
    bool AnyHeld(off_t first, off_t count);

private:
    struct Holders {
        int shared = 0;
        bool exclusive = false;
    };

    /// The descriptor, opened for this process: a child that a fork made opens one of its own, as
    /// its parent's locks are not its own to take or give back.
    int Descriptor();
    /// Takes what this program holds over to the file at the path, where the descriptor is no
    /// longer of that file.
    void FollowReplacement();
    [[noreturn]] void FailToOpen() const;
    bool SystemLock(short type, off_t byte) const;

    const std::filesystem::path path;
    std::mutex mutex;
    int descriptor = -1;
    /// The Process() that opened the descriptor, and the file that it is open on, where the
    /// system told.
    unsigned openedIn = 0;
    std::optional<FileId> opened;
    std::unordered_map<off_t, Holders> held;
};

}  // namespace network
