/*
 * Turns a file's fork into a byte of the store's lock file and holds that byte locked for as long
 * as the object lives.
 */
#include "network/volumes/file_lock.h"

#include "client/common/results.h"

namespace network {
namespace {

constexpr off_t kForks = 2;

off_t ByteOf(EntryNumber file, Fork fork) {
    return file * kForks + static_cast<off_t>(fork);
}

}  // namespace

FileLock::FileLock(const Store& store, EntryNumber file, Fork fork, Kind kind)
    : locks(store.Locks()), byte(ByteOf(file, fork)), kind(kind), process(LockFile::Process()) {
    if (!locks->Lock(byte, kind)) Refuse(kErrFileInUse);
}

FileLock::~FileLock() {
    // A moved-from lock has a null pointer and must not release the byte that its successor holds.
    if (locks) locks->Unlock(byte, kind, process);
}

bool FileLock::IsOpen(const Store& store, EntryNumber file) {
    return store.Locks()->AnyHeld(ByteOf(file, Fork::kData), kForks);
}

}  // namespace network
