#include "network/store/lock_file.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <pthread.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

#include "client/common/results.h"
#include "network/store/refusal.h"
#include "platform/system/scope_guard.h"

namespace network {
namespace {

/// Counted in each child as a fork makes it.
std::atomic<unsigned> forks = 0;

void CountFork() {
    forks.fetch_add(1, std::memory_order_relaxed);
}

struct flock Range(short type, off_t first, off_t count) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = first;
    range.l_len = count;
    return range;
}

/// The file that a descriptor is open on, which stays the same while it is open.
std::optional<LockFile::FileId> FileOf(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) return std::nullopt;
    return LockFile::FileId{status.st_dev, status.st_ino};
}

/// Whether a lock of another open description of the file covers a byte of the range.
bool OthersHold(int descriptor, off_t first, off_t count) {
    struct flock range = Range(F_WRLCK, first, count);
    return fcntl(descriptor, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

}  // namespace

unsigned LockFile::Process() {
    // As the first lock file opens, before any fork that could inherit its descriptor.
    [[maybe_unused]] static const int counting = pthread_atfork(nullptr, nullptr, CountFork);
    return forks.load(std::memory_order_relaxed);
}

LockFile::LockFile(std::filesystem::path path) : path(std::move(path)) {}

LockFile::~LockFile() {
    if (descriptor >= 0) close(descriptor);
}

int LockFile::Descriptor() {
    const unsigned now = Process();
    if (descriptor >= 0 && openedIn == now) {
        FollowReplacement();
        return descriptor;
    }
    if (descriptor >= 0) {
        // The parent's description: closing this copy of it leaves the parent's locks alone.
        close(descriptor);
        descriptor = -1;
        held.clear();
    }
    // Open file description locks, each description's own, so that the byte stands for this
    // holder and not for whichever of the program's descriptors of the file closes first.
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) FailToOpen();
    opened = FileOf(descriptor);
    openedIn = now;
    return descriptor;
}

void LockFile::FollowReplacement() {
    if (!opened) opened = FileOf(descriptor);
    struct stat atPath {};
    if (opened && stat(path.c_str(), &atPath) == 0 &&
        *opened == FileId{atPath.st_dev, atPath.st_ino}) {
        return;
    }
    const int replacement = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (replacement < 0) FailToOpen();
    // Closing a description gives back every lock that was taken through it.
    ScopeGuard closeOne([&] { close(replacement); });
    for (const auto& [byte, holders] : held) {
        struct flock range = Range(holders.exclusive ? F_WRLCK : F_RDLCK, byte, 1);
        if (fcntl(replacement, F_OFD_SETLK, &range) != 0) {
            throw StoreFailure(kErrDatabaseLocked,
                               "The network's lock file " + path.string() +
                                   " was replaced while this program had files open, and another "
                                   "program has opened one of them since.");
        }
    }
    closeOne.Dismiss();
    close(std::exchange(descriptor, replacement));
    opened = FileOf(descriptor);
}

void LockFile::FailToOpen() const {
    throw StoreFailure(kErrSystemFailure,
                       "The network's lock file " + path.string() +
                           " cannot be opened: " + std::generic_category().message(errno) + ".");
}

bool LockFile::SystemLock(short type, off_t byte) const {
    struct flock range = Range(type, byte, 1);
    return fcntl(descriptor, F_OFD_SETLK, &range) == 0;
}

bool LockFile::Lock(off_t byte, Kind kind) {
    const std::scoped_lock lock(mutex);
    Descriptor();
    Holders& holders = held[byte];
    const bool first = holders.shared == 0 && !holders.exclusive;
    const bool fits = kind == Kind::kShared ? !holders.exclusive : first;
    if (fits && (!first || SystemLock(kind == Kind::kShared ? F_RDLCK : F_WRLCK, byte))) {
        if (kind == Kind::kShared) {
            ++holders.shared;
        } else {
            holders.exclusive = true;
        }
        return true;
    }
    if (first) held.erase(byte);
    return false;
}

void LockFile::Unlock(off_t byte, Kind kind, unsigned process) {
    const std::scoped_lock lock(mutex);
    // A child of a fork holds nothing that its parent locked, though it may hold the same byte.
    if (process != Process() || openedIn != process) return;
    const auto found = held.find(byte);
    if (found == held.end()) return;
    Holders& holders = found->second;
    if (kind == Kind::kShared) {
        --holders.shared;
    } else {
        holders.exclusive = false;
    }
    if (holders.shared > 0 || holders.exclusive) return;
    held.erase(found);
    SystemLock(F_UNLCK, byte);
}

bool LockFile::AnyHeld(off_t first, off_t count) {
    const std::scoped_lock lock(mutex);
    if (descriptor >= 0 && openedIn == Process()) {
        FollowReplacement();
        for (off_t byte = first; byte < first + count; ++byte) {
            if (held.contains(byte)) return true;
        }
        return OthersHold(descriptor, first, count);
    }
    // Nothing of this program's is held: another's, if the file is there at all. One that is
    // there but cannot be asked is not an answer that nothing is open.
    const int probe = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (probe < 0 && errno == ENOENT) return false;
    if (probe < 0) FailToOpen();
    const ScopeGuard closeProbe([&] { close(probe); });
    return OthersHold(probe, first, count);
}

}  // namespace network
