/*
 * Accounts for disk space in units and holds it to the limits of the volume, its directories and
 * its owners. BookSpace adds a file's change to each directory above it, MoveSpace shifts a total
 * from one branch to another, and the queries at the end turn the same totals into blocks and
 * sectors for replies. Deleted files are outside the directories' totals but inside the volume's
 * usage by kind, so their space counts as free until a booking needs it and MakeRoom purges them.
 */
#include "network/volumes/space.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>

#include "network/volumes/file_rights.h"

namespace network {
namespace {

// An object without a row has no limit. A row of 0 units is a real limit, under which nothing more
// can be booked.
const Tables kTables(R"(
    CREATE TABLE volume_limits (
        volume INTEGER NOT NULL REFERENCES volumes,
        object INTEGER NOT NULL,
        units INTEGER NOT NULL,
        PRIMARY KEY (volume, object)
    ) WITHOUT ROWID;
)");

// What each directory holds below it, with its subdirectories, in units: every file's booking adds
// to each directory on its way up. Rows this small share a page among hundreds of directories, so
// a booking rewrites one page or two where the directories' own rows would take a page each. A
// directory that has never held anything has no row.
const Tables kSpaceBelowTables(R"(
    CREATE TABLE space_below (
        directory INTEGER PRIMARY KEY REFERENCES files ON DELETE CASCADE,
        units INTEGER NOT NULL
    );
)",
                               8,
                               {.carryOver = R"(
    INSERT INTO space_below SELECT id, units_below FROM files WHERE units_below != 0;
    ALTER TABLE files DROP COLUMN units_below;
)",
                                .standIn = R"(
    CREATE TEMP VIEW space_below AS
        SELECT id AS directory, units_below AS units FROM main.files WHERE units_below != 0;
)"});

constexpr std::uint32_t kSectorsPerUnit = kSpaceUnitBytes / kSectorBytes;
// This is 18.2 ticks a second, counted by the minute to stay a whole number.
constexpr std::int64_t kTicksPerMinute = 1092;

struct Totals {
    std::uint32_t entries = 0;
    std::uint32_t units = 0;
};

// Replies carry 32-bit figures, while the sums here are signed and wider. A negative one, such as
// what is left under a limit set below what is already used, becomes 0, and one too large becomes
// the greatest that fits.
std::uint32_t Clamped(std::int64_t figure) {
    return static_cast<std::uint32_t>(
        std::clamp<std::int64_t>(figure, 0, std::numeric_limits<std::uint32_t>::max()));
}

// An amount of 5 in steps of 4 gives (5 + 3) / 4 = 2, and an amount of 0 gives 0. The step must
// not be 0.
std::uint32_t RoundedUp(std::int64_t amount, std::uint32_t step) {
    return Clamped((amount + step - 1) / step);
}

Totals ReadTotals(Query row) {
    if (!row.Next()) return {};
    return {row.Get<std::uint32_t>(0), row.Get<std::uint32_t>(1)};
}

Totals TotalsOf(const VolumeSession& session, NodeKind kind) {
    return ReadTotals(session.store.Select(
        "SELECT sum(entries), sum(units) FROM volume_usage WHERE volume = ? AND kind = ?",
        session.volume.id, kind));
}

// An owner with nothing of that kind may have no row, which reads as zero totals.
Totals TotalsOf(const VolumeSession& session, NodeKind kind, ObjectId owner) {
    return ReadTotals(session.store.Select(
        "SELECT entries, units FROM volume_usage WHERE volume = ? AND kind = ? AND owner = ?",
        session.volume.id, kind, owner));
}

std::int64_t UnitsBelow(const VolumeSession& session, EntryNumber directory) {
    return session.store
        .SelectOne<std::int64_t>("SELECT units FROM space_below WHERE directory = ?", directory)
        .value_or(0);
}

// The units may be negative. The first booking makes the directory's row and later ones add to it,
// so callers need not know whether it exists.
void AddUnitsBelow(const VolumeSession& session, EntryNumber directory, std::int64_t units) {
    session.store.Execute(
        "INSERT INTO space_below VALUES (?1, ?2)"
        " ON CONFLICT DO UPDATE SET units = units + ?2",
        directory, units);
}

void AddUnitsBelow(const VolumeSession& session, std::span<const Node> directories,
                   std::int64_t units) {
    for (const Node& directory : directories) AddUnitsBelow(session, directory.Id(), units);
}

/// With what deleted files take up, since they give way.
std::int64_t FreeUnits(const VolumeSession& session) {
    // The root's total stands for the whole volume. Deleted files are not in it, so whoever needs
    // space that is free of them as well must subtract them, as Statistics does.
    return session.volume.units - UnitsBelow(session, session.volume.root);
}

/// What the directories' own limits leave, at most `free`.
std::int64_t FreeUnderLimits(const VolumeSession& session, std::span<const Node> directories,
                             std::int64_t free) {
    for (const Node& directory : directories) {
        if (directory.maximumSpace == kNoDirectoryLimit) continue;
        // A limit of nothing has a value of its own, distinct from the one for no limit, and must
        // be turned into 0 before it is reckoned with.
        const std::int64_t limit =
            directory.maximumSpace == kZeroDirectoryLimit ? 0 : directory.maximumSpace;
        // With 100 units free, a limit of 80 and 50 in use below the directory, 30 are left. The
        // result falls below zero where a directory already holds more than its limit.
        free = std::min(free, limit - UnitsBelow(session, directory.Id()));
    }
    return free;
}

std::int64_t FreeUnitsAlong(const VolumeSession& session, const std::vector<Node>& directories) {
    return FreeUnderLimits(session, directories, FreeUnits(session));
}

/// Files and directories take an entry each, deleted files none: read as one range of the totals'
/// key, since each new entry asks.
std::uint32_t FreeEntries(const VolumeSession& session) {
    // The query takes both kinds as one range, which holds only while their numbers are
    // neighbours.
    static_assert(static_cast<int>(NodeKind::kDirectory) == static_cast<int>(NodeKind::kFile) + 1);
    const std::int64_t taken = *session.store.SelectOne<std::int64_t>(
        "SELECT ifnull(sum(entries), 0) FROM volume_usage"
        " WHERE volume = ? AND kind BETWEEN ? AND ?",
        session.volume.id, NodeKind::kFile, NodeKind::kDirectory);
    return Clamped(std::int64_t{session.volume.directoryEntries} - taken);
}

/// Purges the oldest deleted files until the others fit in the `free` units beside the live ones.
void MakeRoom(const VolumeSession& session, const Node& spared, std::int64_t free) {
    // With 30 units in deleted files and 20 free, the excess is 10. Purging files of 4 and then 8
    // units brings it to 6 and then to -2, which ends the loop.
    std::int64_t excess = TotalsOf(session, NodeKind::kDeletedFile).units - free;
    // A file that is being salvaged has been booked, but still counts as deleted.
    if (spared.Kind() == NodeKind::kDeletedFile) excess -= spared.units;
    // While there is an excess, some deleted file other than the spared one must exist, or the
    // query would give nothing to purge. That holds because BookSpace passes a `free` that is not
    // negative.
    while (excess > 0) {
        const Node oldest =
            *FindNode(session, *session.store.SelectOne<EntryNumber>(
                                   "SELECT id FROM files WHERE volume = ? AND kind = 2 AND id != ?"
                                   " ORDER BY deleted_at, id LIMIT 1",
                                   session.volume.id, spared.Id()));
        DeleteNode(session, oldest);
        excess -= oldest.units;
    }
}

// Blocks in use are rounded up and free ones down. With 4 units to a block, 5 used and 10 free,
// that is 2 and 2, so the total is 4. Under a directory's limit the total is therefore what the
// directory can hold, not the size of the volume.
DirSpaceInfo Describe(const VolumeSession& session, std::int64_t used, std::int64_t free) {
    const Volume& volume = session.volume;
    const std::uint32_t available = Clamped(free / volume.unitsPerBlock);
    return {
        .totalBlocks = RoundedUp(used, volume.unitsPerBlock) + available,
        .availableBlocks = available,
        .purgeableBlocks = TotalsOf(session, NodeKind::kDeletedFile).units / volume.unitsPerBlock,
        .totalDirEntries = volume.directoryEntries,
        .availableDirEntries = FreeEntries(session),
        .sectorsPerBlock = static_cast<std::uint8_t>(volume.unitsPerBlock * kSectorsPerUnit)};
}

struct Tally {
    std::uint32_t files;
    std::uint32_t sectors;
    std::uint32_t imageSectors;
};

// Sizes are rounded up to sectors file by file before they are summed, so two files of one byte
// count as two sectors. Deleted files are left out.
Tally TallyWith(const VolumeSession& session, std::uint32_t attribute) {
    Query row = session.store.Select(
        "SELECT count(*), sum((size + ?1 - 1) / ?1), sum((image_size + ?1 - 1) / ?1) FROM files"
        " WHERE volume = ?2 AND deleted_at = 0 AND attributes & ?3",
        kSectorBytes, session.volume.id, attribute);
    row.Next();
    return {Clamped(row.Integer(0)), Clamped(row.Integer(1)), Clamped(row.Integer(2))};
}

std::uint32_t AgeOfOldestDeletedFile(const VolumeSession& session) {
    const auto oldest = session.store.SelectOne<std::time_t>(
        "SELECT min(deleted_at) FROM files WHERE volume = ? AND kind = 2", session.volume.id);
    // Multiplied before it is divided, so that the fraction of a tick survives: 10 seconds give
    // 10920 / 60 = 182 ticks, not 180. A deletion time ahead of the clock gives 0.
    return oldest ? Clamped((CurrentTime() - *oldest) * kTicksPerMinute / 60) : 0;
}

}  // namespace

// Each fork is rounded up by itself. With 4 units to a block, one byte in each fork takes 4 + 4 =
// 8 units, but only 2 where the volume suballocates and the file does not forbid it. A compressed
// file is charged for its image instead of its data.
std::uint32_t UnitsNeeded(const Volume& volume, const Node& file) {
    const bool subAllocated =
        (volume.features & kVolumeSubAllocation) && !(file.attributes & kFileAttrDontSubAllocate);
    const std::uint32_t step = subAllocated ? 1 : volume.unitsPerBlock;
    const std::uint32_t data = file.attributes & kFileAttrCompressed ? file.imageSize : file.size;
    return step * (RoundedUp(data, step * kSpaceUnitBytes) +
                   RoundedUp(file.resourceSize, step * kSpaceUnitBytes));
}

// `units` is the change, not the file's new total. The way up is read and all limits are checked
// before anything is written, so a refusal leaves the totals as they were. Giving space back skips
// the limits, as it must work even where one is already exceeded.
void BookSpace(const VolumeSession& session, const Node& file, std::int64_t units) {
    if (units == 0) return;
    // What a booking needs of each directory on the way up, read along with the way itself.
    static const std::string kSql =
        "SELECT parent, deleted_at, space_limit,"
        " ifnull((SELECT units FROM space_below WHERE directory = files.id), 0) FROM files"
        " WHERE id = ? AND volume = ?";
    std::vector<EntryNumber> directories;
    std::int64_t underLimits = std::numeric_limits<std::int64_t>::max();
    std::optional<std::int64_t> used;
    for (EntryNumber id = file.parent; id != kNoParent;) {
        Query row = session.store.Select(kSql, id, session.volume.id);
        // Every directory on the way must belong to this volume and not be deleted; otherwise a
        // file could be booked, or salvaged, into a place that is gone.
        Require(row.Next() && row.Integer(1) == 0, kErrNotFound);
        const std::int64_t below = row.Integer(3);
        if (const auto limit = row.Get<std::uint32_t>(2); limit != kNoDirectoryLimit) {
            underLimits = std::min(underLimits, (limit == kZeroDirectoryLimit ? 0 : limit) - below);
        }
        if (id == session.volume.root) used = below;
        directories.push_back(id);
        id = row.Get<EntryNumber>(0);
    }
    const auto book = [&] {
        for (const EntryNumber directory : directories) {
            AddUnitsBelow(session, directory, units);
        }
    };
    if (units < 0) return book();
    // A root that is not on the way keeps its total.
    const bool rootBooked = used.has_value();
    if (!rootBooked) used = UnitsBelow(session, session.volume.root);
    const std::int64_t free = session.volume.units - *used;
    Require(units <= std::min(free, underLimits), kErrOutOfDiskSpace);
    // The owner's files are among those in use, so only a limit below what is in use once these
    // are booked needs them counted.
    const std::uint32_t allowance = LimitOf(session, file.ownerID);
    // With 70 units in use on the volume and 20 to book, no owner can end above 90, so an
    // allowance of 200 needs no count. Where the root is not on the way, its total does not cover
    // this file, and the count is made regardless.
    if (!rootBooked || *used + units > allowance) {
        Require(TotalsOf(session, NodeKind::kFile, file.ownerID).units + units <= allowance,
                kErrOutOfDiskSpace);
    }
    book();
    // `free` was read before the booking, so the new units come off it if the root took them. Of
    // 30 free units, a booking of 20 leaves deleted files 10.
    MakeRoom(session, file, rootBooked ? free - units : free);
}

void MoveSpace(const VolumeSession& session, const Node& entry, const Node& directory) {
    // A directory brings all that lies below it, and its own total stays as it is: only the
    // directories above it change.
    const std::int64_t units = entry.IsDirectory() ? UnitsBelow(session, entry.Id()) : entry.units;
    if (units == 0) return;
    const std::vector<Node> from = Lineage(session, GetNode(session, entry.parent));
    const std::vector<Node> to = Lineage(session, directory);
    // What both lineages share keeps its figures.
    const auto shared = static_cast<std::size_t>(
        std::ranges::mismatch(from, to, {}, &Node::Id, &Node::Id).in1 - from.begin());
    const std::span<const Node> joined = std::span(to).subspan(shared);
    // The volume's total does not change, so only the limits of newly joined directories matter.
    // From root/A/B to root/A/C the first two are shared, so B loses the units and C must have
    // room for them. Passing `units` as the free space means that the result equals it unless some
    // limit leaves less.
    Require(units <= FreeUnderLimits(session, joined, units), kErrOutOfDiskSpace);
    AddUnitsBelow(session, std::span(from).subspan(shared), -units);
    AddUnitsBelow(session, joined, units);
}

void RequireAllowance(const VolumeSession& session, ObjectId owner, std::int64_t units) {
    const std::int64_t owned = TotalsOf(session, NodeKind::kFile, owner).units;
    // An owner already above the limit can still take on something that needs no units. Deleted
    // files do not count towards what is owned.
    Require(units == 0 || owned + units <= LimitOf(session, owner), kErrOutOfDiskSpace);
}

void RequireFreeEntry(const VolumeSession& session) {
    Require(FreeEntries(session) > 0, kErrDirectoryFull);
}

DirSpaceInfo SpaceOf(const VolumeSession& session, const Node& directory) {
    // What is used is the directory's own total, but what is free is the least that the volume and
    // any limit in its lineage leave.
    return Describe(session, UnitsBelow(session, directory.Id()),
                    FreeUnitsAlong(session, Lineage(session, directory)));
}

DirSpaceInfo SpaceOfVolume(const VolumeSession& session) {
    return Describe(session, UnitsBelow(session, session.volume.root), FreeUnits(session));
}

ExtendedVolumeInfo Statistics(const VolumeSession& session) {
    const DirSpaceInfo space = SpaceOfVolume(session);
    const Totals deleted = TotalsOf(session, NodeKind::kDeletedFile);
    const Tally compressed = TallyWith(session, kFileAttrCompressed);
    const Tally migrated = TallyWith(session, kFileAttrMigrated);
    return {
        .features = session.volume.features,
        .sectorSize = kSectorBytes,
        .sectorsPerBlock = space.sectorsPerBlock,
        .totalBlocks = space.totalBlocks,
        .freeBlocks = Clamped((FreeUnits(session) - deleted.units) / session.volume.unitsPerBlock),
        .purgeableSectors = Clamped(std::int64_t{deleted.units} * kSectorsPerUnit),
        .deletedFiles = deleted.entries,
        .oldestDeletedFileAge = AgeOfOldestDeletedFile(session),
        .compressedFiles = compressed.files,
        .notCompressibleFiles = TallyWith(session, kFileAttrCantCompress).files,
        .sectorsBeforeCompression = compressed.sectors,
        .sectorsAfterCompression = compressed.imageSectors,
        .migratedFiles = migrated.files,
        .migratedSectors = migrated.sectors,
        .totalDirEntries = space.totalDirEntries,
        .availableDirEntries = space.availableDirEntries};
}

ObjectDiskUsage UsageOf(const VolumeSession& session, ObjectId owner) {
    const Totals files = TotalsOf(session, NodeKind::kFile, owner);
    return {TotalsOf(session, NodeKind::kDirectory, owner).entries, files.entries, files.units};
}

std::uint32_t LimitOf(const VolumeSession& session, ObjectId object) {
    return session.store
        .SelectOne<std::uint32_t>("SELECT units FROM volume_limits WHERE volume = ? AND object = ?",
                                  session.volume.id, object)
        .value_or(kNoObjectLimit);
}

void SetLimit(const VolumeSession& session, ObjectId object, std::uint32_t limit) {
    // The right is asked at the volume's root, since a limit covers the object's files wherever
    // they lie on the volume.
    Require(Supervises(session, GetNode(session, session.volume.root)), kErrNoModifyRights);
    // Lifting a limit removes its row, so Restrictions lists real limits only. What the object
    // already owns is not checked: a limit below it takes effect at the next booking.
    if (limit >= kNoObjectLimit) {
        session.store.Execute("DELETE FROM volume_limits WHERE volume = ? AND object = ?",
                              session.volume.id, object);
        return;
    }
    session.store.Execute("INSERT OR REPLACE INTO volume_limits VALUES (?, ?, ?)",
                          session.volume.id, object, limit);
}

// `skipped` counts rows in order of object, so a caller pages through by adding up what it has
// received. A limit set or lifted between two calls can shift the later pages.
std::vector<ObjectRestriction> Restrictions(const VolumeSession& session, std::uint32_t skipped,
                                            std::size_t count) {
    std::vector<ObjectRestriction> restrictions;
    for (Query row = session.store.Select("SELECT object, units FROM volume_limits WHERE volume = ?"
                                          " ORDER BY object LIMIT ? OFFSET ?",
                                          session.volume.id, count, skipped);
         row.Next();) {
        restrictions.push_back({row.Get<ObjectId>(0), row.Get<std::uint32_t>(1)});
    }
    return restrictions;
}

}  // namespace network
