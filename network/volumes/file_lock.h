#pragma once

#include <memory>

#include "client/common/file_records.h"
#include "network/store/store.h"

namespace network {

/// Marks a fork as open, for every program that uses the network: a byte of the store's lock
/// file, so the system lifts it when its program ends, however that is.
class QX_API FileLock {
public:
    using Kind = LockFile::Kind;

    /// Refuses with kErrFileInUse when another lock stands in the way.
    FileLock(const Store& store, EntryNumber file, Fork fork, Kind kind);
    FileLock(FileLock&& other) noexcept = default;
    FileLock& operator=(FileLock&&) = delete;
    ~FileLock();

    static bool IsOpen(const Store& store, EntryNumber file);

private:
    std::shared_ptr<LockFile> locks;
    off_t byte;
    Kind kind;
    unsigned process;
};

}  // namespace network
