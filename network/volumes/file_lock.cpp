#include "network/volumes/file_lock.h"

#include <fcntl.h>
#include <unistd.h>
#include <utility>

#include "client/common/results.h"
#include "platform/system/scope_guard.h"

namespace network {
namespace {

constexpr off_t kForks = 2;

std::string LockFileOf(const Store& store) {
    return store.Beside("-locks").string();
}

struct flock Range(short type, EntryNumber file, Fork first, off_t forks) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    range.l_start = file * kForks + static_cast<off_t>(first);
    range.l_len = forks;
    return range;
}

}  // namespace

FileLock::FileLock(const Store& store, EntryNumber file, Fork fork, Kind kind) {
    const std::string path = LockFileOf(store);
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) {
        throw StoreFailure(kErrSystemFailure, "The network's lock file " + path +
                                                  " cannot be opened: " +
                                                  std::generic_category().message(errno) + ".");
    }
    struct flock range = Range(kind == Kind::kShared ? F_RDLCK : F_WRLCK, file, fork, 1);
    if (fcntl(descriptor, F_OFD_SETLK, &range) == 0) return;
    close(descriptor);
    Refuse(kErrFileInUse);
}

FileLock::FileLock(FileLock&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

FileLock::~FileLock() {
    if (descriptor >= 0) close(descriptor);
}

bool FileLock::IsOpen(const Store& store, EntryNumber file) {
    const int probe = open(LockFileOf(store).c_str(), O_RDONLY | O_CLOEXEC);
    if (probe < 0) return false;
    const ScopeGuard closeProbe([&] { close(probe); });
    struct flock range = Range(F_WRLCK, file, Fork::kData, kForks);
    return fcntl(probe, F_OFD_GETLK, &range) == 0 && range.l_type != F_UNLCK;
}

}  // namespace network
