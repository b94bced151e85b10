/*
 * Reads and changes how much of a volume one object may use. Amounts are held in the server's
 * units and converted to and from kilobytes at the public methods. A new limit waits in
 * `newLimit`, where HasLimit and Limit already see it, until Write sends it.
 */
#include "fsmodel/restriction_info.h"

#include "client/qxcalls/files/volumes.h"
#include "fsmodel/space_units.h"
#include "fsmodel/volume_model.h"

using qxfiles::kKilobytesPerUnit;

// Only the volume's address is kept, so the volume must outlive this object.
NMFSObjectRestrictionInfo::NMFSObjectRestrictionInfo(NModelFSVolume& volume, ObjectId objectID)
    : volume(&volume), objectID(objectID) {}

ObjectId NMFSObjectRestrictionInfo::ObjectID(ServerResult* error) {
    return GetValues(error).objectID;
}

bool NMFSObjectRestrictionInfo::HasLimit(ServerResult* error) {
    // The argument of value_or is evaluated in any case, so `error` is passed to GetValues even
    // while a new limit is waiting.
    return newLimit.value_or(GetValues(error).limit) < kNoObjectLimit;
}

std::uint32_t NMFSObjectRestrictionInfo::Limit(ServerResult* error) {
    const std::uint32_t units = newLimit.value_or(GetValues(error).limit);
    // 0 can mean no limit, a limit of nothing or a failed read; HasLimit and `error` tell these
    // apart.
    return units < kNoObjectLimit ? units * kKilobytesPerUnit : 0;
}

std::uint64_t NMFSObjectRestrictionInfo::InUse(ServerResult* error) {
    // Widened before the multiplication, so that large amounts do not overflow 32 bits.
    return std::uint64_t{GetValues(error).inUse} * kKilobytesPerUnit;
}

std::uint32_t NMFSObjectRestrictionInfo::UsedFiles(ServerResult* error) {
    return GetUtilizationValues(error).files;
}

std::uint32_t NMFSObjectRestrictionInfo::UsedDirectories(ServerResult* error) {
    return GetUtilizationValues(error).directories;
}

void NMFSObjectRestrictionInfo::SetLimit(std::uint32_t kilobytes) {
    // Rounds down to whole units: if a unit were 4 kilobytes, 10 would become 2 units and read
    // back as 8. From kNoObjectLimit units upwards, Write removes the restriction.
    newLimit = kilobytes / kKilobytesPerUnit;
}

ServerResult NMFSObjectRestrictionInfo::Write() {
    if (!newLimit) return kSuccess;
    const std::uint32_t units = *newLimit;
    const ServerResult result = OnVolume([&](ConnectionHandle connection, VolumeNumber number) {
        return units < kNoObjectLimit
                   ? QXSetObjectVolumeRestriction(connection, number, objectID, units)
                   : QXRemoveObjectDiskRestriction(connection, number, objectID);
    });
    // After a success the next getter reads the server again. After a failure the new limit stays,
    // so Write can be repeated.
    if (result == kSuccess) Clear();
    return result;
}

void NMFSObjectRestrictionInfo::Clear() {
    newLimit.reset();
    values.Drop();
    usage.Drop();
}

ServerResult NMFSObjectRestrictionInfo::OnVolume(const NModelFSEntry::VolumeCall& call) {
    return volume ? volume->OnVolume(call) : kErrFailed;
}

const NMFSObjectRestrictionInfo::Values& NMFSObjectRestrictionInfo::GetValues(ServerResult* error) {
    return values.Get(error, [this](Values& read) {
        // The call gives back only the limit and the amount in use, so the ID is filled in here.
        read.objectID = objectID;
        return OnVolume([&](ConnectionHandle connection, VolumeNumber number) {
            return QXGetObjectVolumeRestriction(connection, number, objectID, read.limit,
                                                read.inUse);
        });
    });
}

const ObjectDiskUsage& NMFSObjectRestrictionInfo::GetUtilizationValues(ServerResult* error) {
    return usage.Get(error, [this](ObjectDiskUsage& read) {
        return OnVolume([&](ConnectionHandle connection, VolumeNumber number) {
            return QXGetObjectDiskUsage(connection, objectID, number, read);
        });
    });
}
