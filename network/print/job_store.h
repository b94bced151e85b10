#pragma once

// The print job configurations that users and containers hold. Each object keeps its own in its
// stream "Print Job Configuration", which never names the object itself: so the stream can be
// copied to another object as it is, and means the same there.

#include <compare>
#include <optional>
#include <string>
#include <vector>

#include "client/common/print_job_record.h"
#include "network/directory/entry.h"

namespace network {
class Directory;
}

namespace network::print {

inline constexpr std::string_view kJobsAttribute = "Print Job Configuration";
/// In characters.
inline constexpr std::size_t kMaxJobNameLength = 32;

struct StoreVersion {
    int major = 0;
    int minor = 0;

    auto operator<=>(const StoreVersion&) const = default;
};
/// What every store gets when it is written.
inline constexpr StoreVersion kJobStoreVersion{4, 1};

struct StoredJob {
    std::string name;
    PrintJobRecord record;
};

struct QX_API JobStore {
    StoreVersion version = kJobStoreVersion;
    std::vector<StoredJob> jobs;
    /// The holder's default configuration; none when the name is empty. It is the holder's own
    /// when the owner is empty, and otherwise that of the container with this full name.
    std::string defaultName;
    std::string defaultOwner;

    /// Refuses bytes that are no such store with kErrDamagedDatabase.
    static JobStore Decode(std::string_view bytes);
    std::string Encode() const;

    /// Names are compared without regard to case.
    StoredJob* Find(std::string_view name);
};

/// Needs the right to read the stream; an object without one holds no configurations.
QX_API JobStore ReadJobStore(const Directory& directory, EntryId holder);
/// Needs the right to write the stream, which gets the current version.
QX_API void WriteJobStore(Directory& directory, EntryId holder, JobStore store);

struct VisibleJob {
    EntryId owner = kNoEntry;
    std::string name;
    bool isDefault = false;
};

/// The object's own configurations, then those of each container above it, nearest first, that the
/// caller may read. The object's own stream must be readable.
QX_API std::vector<VisibleJob> VisibleJobs(const Directory& directory, EntryId object);

/// Refuse with kErrNoSuchProperty when the owner has no configuration of that name.
QX_API PrintJobRecord ReadJob(const Directory& directory, EntryId owner, std::string_view name);
/// Adds the configuration, or replaces the one of that name. The name has 1 to 32 characters.
QX_API void WriteJob(Directory& directory, EntryId owner, std::string_view name,
                     const PrintJobRecord& record);
/// The owner's default goes with it.
QX_API void DeleteJob(Directory& directory, EntryId owner, std::string_view name);

struct DefaultJob {
    std::string name;
    EntryId owner = kNoEntry;
    PrintJobRecord record;
};

/// The object's default; kErrNoSuchProperty when it has none, or it no longer exists.
QX_API DefaultJob ReadDefaultJob(const Directory& directory, EntryId object);
/// An empty name leaves the object without a default. The owner is the object itself or a
/// container above it, and must have a configuration of that name.
QX_API void SetDefaultJob(Directory& directory, EntryId object, std::string_view name,
                          EntryId owner);

/// Of the object's own store.
QX_API StoreVersion JobStoreVersion(const Directory& directory, EntryId object);

}  // namespace network::print
