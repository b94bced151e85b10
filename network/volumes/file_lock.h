#pragma once

#include "client/common/file_records.h"
#include "network/store/store.h"

namespace network {

/// Marks a fork as open, for every program that uses the network. It is a lock on one byte of an
/// empty file beside the database, so the system lifts it when its program ends, however that is.
class QX_API FileLock {
public:
    enum class Kind { kShared, kExclusive };

    /// Refuses with kErrFileInUse when another lock stands in the way.
    FileLock(const Store& store, EntryNumber file, Fork fork, Kind kind);
    FileLock(FileLock&& other) noexcept;
    ~FileLock();

    static bool IsOpen(const Store& store, EntryNumber file);

private:
    int descriptor;
};

}  // namespace network
