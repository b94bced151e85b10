/*
 * Keeps the volumes of one server as rows of the volumes table and turns those rows into Volume
 * values. Adding a volume checks its settings, inserts the row, reads it back as a Volume, then
 * makes its first directories and writes their numbers into the row. Lookups share one SELECT that
 * sees mounted volumes alone. Those by number go through a cache that a write to the table
 * empties, while those by name query the store each time. Names are stored in upper case, so each
 * name coming in is raised to upper case before it is compared.
 */
#include "network/volumes/volume.h"

#include <bit>
#include <limits>
#include <tuple>
#include <utility>

#include "network/network.h"
#include "network/store/kept_answers.h"
#include "network/volumes/entry_name.h"
#include "network/volumes/node.h"
#include "platform/system/text.h"

namespace network {
namespace {

// The two directory columns start at 0 because the row must exist before nodes can be made for it;
// MakeFirstDirectories fills them in. A new row counts as mounted without being told so.
const Tables kTables(R"(
    CREATE TABLE volumes (
        id INTEGER PRIMARY KEY,
        server INTEGER NOT NULL REFERENCES servers,
        number INTEGER NOT NULL,
        name TEXT NOT NULL,
        units INTEGER NOT NULL,
        units_per_block INTEGER NOT NULL,
        directory_entries INTEGER NOT NULL,
        features INTEGER NOT NULL,
        name_spaces INTEGER NOT NULL,
        removable INTEGER NOT NULL,
        mounted INTEGER NOT NULL DEFAULT 1,
        root INTEGER NOT NULL DEFAULT 0,
        deleted_files_directory INTEGER NOT NULL DEFAULT 0,
        UNIQUE (server, number),
        UNIQUE (server, name)
    );
)");

const WatchedTables kVolumeTables({"volumes"});

/// What Volumes::Find gave, by server, server type and number, for as long as nothing has written
/// the volumes.
struct KnownVolumes : KeptAnswers<KnownVolumes, std::tuple<ServerId, int, VolumeNumber>,
                                  std::optional<Volume>, kKeepAll, &kVolumeTables> {};

constexpr std::size_t kMinNameBytes = 2;
constexpr std::size_t kMaxNameBytes = 15;
constexpr std::uint32_t kKilobytesPerUnit = kSpaceUnitBytes / 1024;
constexpr std::uint32_t kUnitsPerMegabyte = 1024 / kKilobytesPerUnit;
constexpr std::uint32_t kMaxBlockKilobytes = 64;
// With units of 4 KB a megabyte is 256 units, so the limit is 4294967295 / 256 = 16777215. One
// megabyte more would make 2^32 units, which wraps to 0.
constexpr std::uint32_t kMaxMegabytes =
    std::numeric_limits<decltype(Volume::units)>::max() / kUnitsPerMegabyte;

// The shift is defined only for enumerators below 32; one whose value is 2 gives the mask 4.
constexpr std::uint32_t BitOf(NameSpace space) {
    return 1u << static_cast<unsigned>(space);
}

void CheckSettings(const VolumeSettings& settings) {
    const std::string& name = settings.name;
    Require(name.size() >= kMinNameBytes && name.size() <= kMaxNameBytes &&
                IsValidName(NameSpace::kOs2, name),
            kErrInvalidFileName);
    const std::uint32_t block = settings.blockKilobytes;
    // Zero has no bit set, so it fails the first test. A power of two that is at least one unit is
    // also a whole number of units, which the division in Add relies on.
    Require(std::has_single_bit(block) && block >= kKilobytesPerUnit && block <= kMaxBlockKilobytes,
            kErrInvalidParameter);
    // The size is kept as a count of units, which must not go round.
    Require(settings.megabytes <= kMaxMegabytes, kErrInvalidParameter);
}

// Needs the volume's row to be in the table already. Fills in both directory numbers in the
// caller's volume as well as in the row, so that Add can return it without reading again.
void MakeFirstDirectories(Store& store, Volume& volume) {
    const VolumeSession session{store, volume, FileUser::System()};
    volume.root = InsertNode(session, kNoParent, NameSpace::kDos, kFileAttrDirectory).Id();

    Node deleted = InsertNode(session, volume.root, NameSpace::kDos,
                              kFileAttrDirectory | kFileAttrHidden | kFileAttrSystem |
                                  kFileAttrRenameInhibit | kFileAttrDeleteInhibit);
    SetAllNames(session, deleted, NameSpace::kDos, kDeletedFilesDirectory);
    volume.deletedFilesDirectory = deleted.Id();
    // Get has already cached this volume with both directories at 0. Writing the table drops that
    // answer, so the next Find reads the real numbers.
    store.Execute("UPDATE volumes SET root = ?, deleted_files_directory = ? WHERE id = ?",
                  volume.root, deleted.Id(), volume.id);
}

// ReadVolume takes these columns by position, so a change to their order or number must be made in
// both places. The two queries below are built from this string when the program starts and must
// stay after it.
const std::string kMountedVolumes =
    "SELECT id, number, name, units, units_per_block, directory_entries, features, name_spaces,"
    " removable, root, deleted_files_directory FROM volumes WHERE server = ? AND mounted";
const std::string kVolumeByNumber = kMountedVolumes + " AND number = ?";
const std::string kVolumeByName = kMountedVolumes + " AND name = ?";

std::optional<Volume> ReadVolume(Query row, int serverType) {
    if (!row.Next()) return std::nullopt;
    return Volume{.id = row.Integer(0),
                  .serverType = serverType,
                  .number = row.Get<VolumeNumber>(1),
                  .name = row.Get<std::string>(2),
                  .units = row.Get<std::uint32_t>(3),
                  .unitsPerBlock = row.Get<std::uint32_t>(4),
                  .directoryEntries = row.Get<std::uint32_t>(5),
                  .features = row.Get<std::uint32_t>(6),
                  .nameSpaceBits = row.Get<std::uint32_t>(7),
                  .removable = row.Get<bool>(8),
                  .root = row.Get<EntryNumber>(9),
                  .deletedFilesDirectory = row.Get<EntryNumber>(10)};
}

}  // namespace

// The range is tested first, so that a value beyond the known name spaces is never used as a shift
// count.
bool Volume::Carries(NameSpace space) const {
    return static_cast<std::size_t>(space) < kNameSpaceCount && (nameSpaceBits & BitOf(space));
}

std::vector<NameSpace> Volume::NameSpaces() const {
    std::vector<NameSpace> spaces;
    for (std::uint8_t each = 0; each < kNameSpaceCount; ++each) {
        if (Carries(NameSpace{each})) spaces.push_back(NameSpace{each});
    }
    return spaces;
}

Volumes::Volumes(Network& network, const Server& server)
    : network(network), store(network.GetStore()), server(server.id), serverType(server.type) {}

Volume Volumes::Add(const VolumeSettings& settings) {
    CheckSettings(settings);
    const std::string name = ToUpper(settings.name);
    // Volumes that are not mounted are counted too, so their names stay taken.
    Require(!store.Exists("SELECT 1 FROM volumes WHERE server = ? AND name = ?", server, name),
            kErrAllNamesExist);

    // DOS is put in whatever the settings say, and a name space listed twice sets the same bit
    // again.
    std::uint32_t nameSpaceBits = BitOf(NameSpace::kDos);
    for (const NameSpace space : settings.nameSpaces) nameSpaceBits |= BitOf(space);
    // Numbers run from 0, so the count is the next free one: after 0, 1 and 2 comes 3. This holds
    // only while rows are never removed, which is why dismounting just clears a flag.
    const auto number =
        *store.SelectOne<VolumeNumber>("SELECT count(*) FROM volumes WHERE server = ?", server);
    // CheckSettings has made sure that the product fits. 500 MB becomes 128000 units, and a block
    // of 64 KB becomes 16.
    store.Execute(
        "INSERT INTO volumes (server, number, name, units, units_per_block, directory_entries,"
        " features, name_spaces, removable) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        server, number, name, settings.megabytes * kUnitsPerMegabyte,
        settings.blockKilobytes / kKilobytesPerUnit, settings.directoryEntries, settings.features,
        nameSpaceBits, settings.removable);

    Volume volume = Get(number);
    MakeFirstDirectories(store, volume);
    return volume;
}

// The update does not ask whether the volume is mounted, so it can bring back one that the lookups
// no longer see. A name is unique within its server, so one row changes or none does.
void Volumes::SetMounted(std::string_view name, bool mounted) {
    Require(store.Execute("UPDATE volumes SET mounted = ? WHERE server = ? AND name = ?", mounted,
                          server, ToUpper(name)) == 1,
            kErrNoSuchVolume);
}

std::optional<Volume> Volumes::Find(VolumeNumber number) const {
    // The server type is part of the key because it is copied into the Volume that is kept. That
    // no volume was found is kept as an answer too.
    return KnownVolumes::Find(store, {server, serverType, number}, [&] {
        return ReadVolume(store.Select(kVolumeByNumber, server, number), serverType);
    });
}

Volume Volumes::Get(VolumeNumber number) const {
    std::optional<Volume> volume = Find(number);
    Require(volume.has_value(), kErrNoSuchVolume);
    // The value inside a local optional is not moved by a plain return, so the move saves copying
    // the name.
    return std::move(*volume);
}

Volume Volumes::Get(std::string_view name) const {
    std::optional<Volume> volume =
        ReadVolume(store.Select(kVolumeByName, server, ToUpper(name)), serverType);
    Require(volume.has_value(), kErrNoSuchVolume);
    return std::move(*volume);
}

}  // namespace network
