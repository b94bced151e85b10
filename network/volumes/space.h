#pragma once

// Who uses how much of a volume, and the limits on that. Units are of kSpaceUnitBytes.

#include "network/volumes/node.h"

namespace network {

/// What the file's contents, as the node now describes them, take up.
std::uint32_t UnitsNeeded(const Volume& volume, const Node& file);
/// Books `units` more, or fewer, for the file in its directories. Growth must fit every directory's
/// limit, its owner's and the volume, else kErrOutOfDiskSpace; deleted files give way to it. Call
/// it before the node is saved with the change.
void BookSpace(const VolumeSession& session, const Node& file, std::int64_t units);
/// Books what the entry, and all below it, takes up in the directory's lineage instead of its
/// parent's. It must fit every limit that it comes under, else kErrOutOfDiskSpace. Call it before
/// the node is saved with its new parent.
void MoveSpace(const VolumeSession& session, const Node& entry, const Node& directory);
/// Refuses with kErrOutOfDiskSpace unless the object's limit allows it `units` more.
void RequireAllowance(const VolumeSession& session, ObjectId owner, std::int64_t units);
/// Refuses with kErrDirectoryFull unless the volume can take another entry.
void RequireFreeEntry(const VolumeSession& session);

QX_API DirSpaceInfo SpaceOf(const VolumeSession& session, const Node& directory);
QX_API DirSpaceInfo SpaceOfVolume(const VolumeSession& session);
QX_API ExtendedVolumeInfo Statistics(const VolumeSession& session);
QX_API ObjectDiskUsage UsageOf(const VolumeSession& session, ObjectId owner);

QX_API std::uint32_t LimitOf(const VolumeSession& session, ObjectId object);
/// kNoObjectLimit, or more, removes it.
QX_API void SetLimit(const VolumeSession& session, ObjectId object, std::uint32_t limit);
/// Up to `count` of them after the first `skipped`, in the order of their IDs.
QX_API std::vector<ObjectRestriction> Restrictions(const VolumeSession& session,
                                                   std::uint32_t skipped, std::size_t count);

}  // namespace network
