#pragma once

#include <optional>

#include "framework/use.h"
#include "fsmodel/entry_model.h"

class NModelFSVolume;

/// How much of a volume one object may fill, and how much it does. Sizes are in KB. A getter
/// answers 0 when the server cannot be asked, and gives the reason in `error`.
class QX_API NMFSObjectRestrictionInfo {
public:
    /// Reads nothing yet. Once the volume's model has gone, every call gives kErrFailed.
    NMFSObjectRestrictionInfo(NModelFSVolume& volume, ObjectId objectID);

    /// Like the others, 0 when the object's values cannot be read.
    ObjectId ObjectID(ServerResult* error = nullptr);
    /// These two follow SetLimit and RemoveLimit at once. Without a limit, Limit is 0.
    bool HasLimit(ServerResult* error = nullptr);
    std::uint32_t Limit(ServerResult* error = nullptr);
    std::uint64_t InUse(ServerResult* error = nullptr);
    std::uint32_t UsedFiles(ServerResult* error = nullptr);
    std::uint32_t UsedDirectories(ServerResult* error = nullptr);

    /// Rounds down to units of 4 KB.
    void SetLimit(std::uint32_t kilobytes);
    void RemoveLimit() { newLimit = kNoObjectLimit; }
    bool HasChanged() const { return newLimit.has_value(); }
    /// Sends the new limit, if there is one, and then clears. A refused one is kept for another
    /// try.
    ServerResult Write();
    /// Forgets the new limit and what has been read.
    void Clear();

private:
    /// In units of 4 KB.
    struct Values {
        ObjectId objectID = 0;
        std::uint32_t limit = kNoObjectLimit;
        std::uint32_t inUse = 0;
    };

    ServerResult OnVolume(const NModelFSEntry::VolumeCall& call);
    const Values& GetValues(ServerResult* error);
    const ObjectDiskUsage& GetUtilizationValues(ServerResult* error);

    Watch<NModelFSEntry> volume;
    ObjectId objectID;
    std::optional<std::uint32_t> newLimit;
    Cached<Values> values;
    Cached<ObjectDiskUsage> usage;
};
