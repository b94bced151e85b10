/*
 * Carries out a directory's operations on the server: creating, deleting, renaming, listing, and
 * reading or changing its record and space figures. Most work opens an NDirectoryHandle or a
 * connection for that one operation and returns its error before anything is requested. Listing
 * and counting share ForEachEntry, which runs one search per kind of entry. The record and the
 * changes to it take one of two routes, depending on whether the server is at least
 * kServerType310. The space figures come from one cached reading, which Clear drops.
 */
#include "fsmodel/directory_model.h"

#include "client/qxcalls/files/volumes.h"
#include "framework/preferences/filter_prefs.h"
#include "framework/spinning_cursor.h"
#include "fsmodel/directory_handle.h"
#include "fsmodel/paths.h"
#include "fsmodel/space_units.h"
#include "platform/system/files.h"
#include "platform/system/text.h"

using namespace qxfiles;

namespace {

constexpr std::string_view kEveryName = "*.*";
constexpr unsigned kSpinDelaySeconds = 3;
/// A stored limit above this stands for no space at all.
constexpr std::uint32_t kLargestDirectoryLimit = 0x8FFFFFFF;

/// In the order of a listing.
constexpr std::pair<std::string_view, SearchAttributes> kKindsOfEntry[] = {
    {classes::kDirectory, kSearchAllDirectories},
    {classes::kFile, kSearchAllFiles},
};

// The parent's error is tested here, so Conceive and Add can pass a handle straight from its
// constructor. That temporary lives until the call returns, which keeps the handle valid during
// the request.
ServerResult CreateIn(const NDirectoryHandle& parent, std::string_view name) {
    if (parent.Error()) return parent.Error();
    return QXCreateDirectory(parent.ConnID(), parent, name, kAllOldFileRights);
}

}  // namespace

NModelFSDirectory::NModelFSDirectory(const NModelInit& init)
    : NModelFSEntry(init, class_types::kDirectory) {}

ServerResult NModelFSDirectory::Conceive(std::string_view path) {
    // The last name is the directory to create, and what precedes it must already exist, since the
    // handle is opened there.
    const auto [directory, name] = SplitLastName(ToUpper(path));
    return CreateIn(NDirectoryHandle(directory, NConnectionID(GetServer(path))), name);
}

ServerResult NModelFSDirectory::Add(std::string_view name) {
    return CreateIn(NDirectoryHandle(*this), name);
}

int NModelFSDirectory::Remove() {
    // The handle is on the directory that holds this one, because the delete call takes a parent
    // and a name.
    const NDirectoryHandle parent(HoldingDirectory(), Connect());
    return parent.Error() ? parent.Error() : QXDeleteDirectory(parent.ConnID(), parent, OwnName());
}

NModel::Presence NModelFSDirectory::FindOnNetwork() {
    return FindThrough([this](const NConnectionID& connection) {
        // With no own name there is no entry to look up in a parent, so being able to start a
        // search there counts as presence.
        if (FileSearch search; OwnName().empty()) {
            return StartSearch(connection, HoldingDirectory(), search) == kSuccess;
        }
        QXENTRY_INFO found;
        return FindEntry(connection, HoldingDirectory(), OwnName(), kSearchAllDirectories, found) ==
               kSuccess;
    });
}

ServerResult NModelFSDirectory::SetNSNames(std::string_view nameSpace, std::string& newName,
                                           RenameScope scope) {
    if (newName.empty()) return kErrInvalidFileName;
    // Tested before the name check, so a lost connection is reported as such and not as the
    // outcome of looking for the new name.
    if (const NConnectionID connection = Connect(); !connection.IsValid())
        return connection.Error();
    // A name with a path in it is the server's to refuse, whatever that path leads to.
    const bool oneName = newName.find_first_of("\\/") == std::string::npos;
    // The new name is looked for beside this directory, where the rename would put it. A name with
    // a slash or backslash skips this check.
    if (oneName && PathExists(ServerName() + '/' + JoinPath(HoldingDirectory(), newName))) {
        return kErrAllNamesExist;
    }
    return NModelFSEntry::SetNSNames(nameSpace, newName, scope);
}

ServerResult NModelFSDirectory::RenameInDos(const NDirectoryHandle& handle,
                                            std::string_view newName) {
    // The directory is named by its full path, with no base handle; the handle passed in only
    // lends its connection.
    return QXRenameDirectory(handle.ConnID(), kNoDirectoryHandle, PathWithoutServer(), newName);
}

void NModelFSDirectory::Clear() {
    NModelFSEntry::Clear();
    space.Drop();
}

// Listing.

int NModelFSDirectory::GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) {
    // The count stays unknown until both kinds have been listed. After a failure, records may hold
    // part of the listing, but no count claims that it is complete.
    SetSubordCount(std::nullopt);
    const std::string pattern =
        AnsiToOem(filter && !filter->fileFilter.empty() ? filter->fileFilter : kEveryName);
    const std::size_t before = records.size();
    const std::string path = Path();
    for (const auto& [className, attributes] : kKindsOfEntry) {
        // Only files can be left out by class; directories are listed even if the filter excludes
        // them.
        if (filter && className == classes::kFile && filter->IsExcluded(className)) continue;
        const std::size_t first = records.size();
        const ServerResult result =
            ForEachEntry(attributes, pattern, [&](const QXENTRY_INFO& entry) {
                records.push_back(std::make_unique<NMFSEntryInfoInit>(
                    RecordBelow(path, entry.name, className, nullptr)));
            });
        // Sorts just the records added for this kind, so directories stay ahead of files and
        // records the caller already had are not moved. Without a filter the order is the
        // server's.
        if (filter) BROWSERSHELLSORT(std::span(records).subspan(first));
        if (result != kSuccess) return result;
    }
    // The list need not be empty on entry: with 3 records before and 10 after, the count is 7.
    SetSubordCount(records.size() - before);
    return kSuccess;
}

int NModelFSDirectory::GetSubordsCount(std::size_t& count) {
    SetSubordCount(std::nullopt);
    count = 0;
    // Counts by the same searches as a listing, but with every name and both kinds, so a filtered
    // GetSubords can set a smaller count. On failure count holds what was found so far, while the
    // stored count stays unset.
    for (const auto& [className, attributes] : kKindsOfEntry) {
        const auto add = [&](const QXENTRY_INFO&) { ++count; };
        if (const ServerResult result = ForEachEntry(attributes, kEveryName, add)) return result;
    }
    SetSubordCount(count);
    return kSuccess;
}

int NModelFSDirectory::ListContainable(std::vector<std::string>& classNames) {
    for (const auto& [className, attributes] : kKindsOfEntry) classNames.emplace_back(className);
    return kSuccess;
}

NMFSEntryInfoInit NModelFSDirectory::ChildRecord(std::string_view path, std::string_view className,
                                                 NUpdate* parent) const {
    return RecordBelow(Path(), path, className, parent);
}

NMFSEntryInfoInit NModelFSDirectory::RecordBelow(std::string_view directory, std::string_view path,
                                                 std::string_view className,
                                                 NUpdate* parent) const {
    const std::string name = OemToAnsi(JoinPath(directory, path));
    // The title starts after the last backslash: in "VOL:\A\BC" that is at 6, so the offset is 7.
    // With no backslash, npos + 1 wraps to 0, the start of the name.
    NMFSEntryInfoInit child(name, className,
                            {.volumeObject = DSVolumeName(),
                             .serverObject = DSServerName(),
                             .titleOffset = name.rfind('\\') + 1},
                            parent);
    // Tells NDirectoryHandle whether to open the child itself or the directory that holds it.
    child.SetContainer(className == classes::kDirectory);
    return child;
}

ServerResult NModelFSDirectory::ForEachEntry(
    SearchAttributes attributes, std::string_view pattern,
    const std::function<void(const QXENTRY_INFO&)>& visit) {
    const NConnectionID connection = Connect();
    if (!connection.IsValid()) return connection.Error();
    FileSearch search;
    if (const auto result = StartSearch(connection, PathWithoutServer(), search)) return result;

    NSpinningCursor cursor(kSpinDelaySeconds);
    // One entry is filled again for each hit, so visit must copy what it wants to keep. The search
    // object carries the position from call to call and must outlive the loop.
    for (QXENTRY_INFO entry;; cursor.Spin()) {
        const ServerResult result =
            QXIntFileSearchContinue(connection, search, attributes, pattern, entry);
        // Running out of entries is the normal end and becomes kSuccess. Any other error is
        // returned as it is, after visit may already have seen some entries.
        if (result != kSuccess) return result == kErrNotFound ? ServerResult{kSuccess} : result;
        visit(entry);
    }
}

// The entry's record.

ServerResult NModelFSDirectory::ReadInfo(const NDirectoryHandle& handle, QXENTRY_INFO& info) {
    // The older call gives fewer fields, so ReadOldInfo puts the record together from two
    // requests.
    if (!IsServerOfAtLeast(kServerType310)) return ReadOldInfo(handle.ConnID(), info);
    std::uint32_t sequence = kScanStart;
    return QXIntScanDirEntryInfo(handle.ConnID(), handle, kSearchAllDirectories, sequence, {},
                                 info);
}

ServerResult NModelFSDirectory::SendChanges(const NDirectoryHandle& handle,
                                            const QXENTRY_INFO& current) {
    // The calls name the directory by its path, which another one may have taken meanwhile.
    if (const ServerResult result = RefuseAnother(handle, current)) return result;
    if (!IsServerOfAtLeast(kServerType310)) return SendOldChanges(handle.ConnID(), current);
    // The entry is addressed by the sequence in the current record, and changeMask says which
    // fields of pending count.
    return QXModifyEntryInfo(handle.ConnID(), handle, kSearchAllDirectories, current.sequence,
                             changeMask, pending);
}

ServerResult NModelFSDirectory::ReadOldInfo(ConnectionHandle connection, QXENTRY_INFO& info) {
    DirectoryInformation old;
    if (const ServerResult result = QXIntScanDirectoryInformation(connection, kNoDirectoryHandle,
                                                                  PathWithoutServer(), old)) {
        return result;
    }
    // The old call supplies no archiving or modification data, so these stay empty, and the
    // attributes are added from a second lookup below.
    info = {.sequence = old.sequence,
            .name = old.name,
            .created = old.created,
            .ownerID = old.ownerID,
            .archived = {},
            .modified = {},
            .inheritedRightsMask = old.maximumRights};
    // A directory without an own name has no entry in a parent, so its attributes stay at their
    // initial value.
    if (OwnName().empty()) return kSuccess;

    QXENTRY_INFO listed;
    const ServerResult result =
        FindEntry(connection, HoldingDirectory(), OwnName(), kSearchAllDirectories, listed);
    info.attributes = static_cast<std::uint8_t>(listed.attributes);
    return result;
}

ServerResult NModelFSDirectory::SendOldChanges(ConnectionHandle connection,
                                               const QXENTRY_INFO& current) {
    const std::string path = PathWithoutServer();
    // Picks the new value for a field whose bit is set, and the present one otherwise.
    const auto from = [&](std::uint32_t bit) -> const QXENTRY_INFO& {
        return changeMask & bit ? pending : current;
    };

    ServerResult result = kSuccess;
    // One request writes date, time, owner and rights together, so unchanged fields must be sent
    // with their present values. If only the owner changes, pending gives ownerID and current
    // gives both halves of the creation time; a blank there would overwrite the stored one.
    if (changeMask & (kChangeCreationDate | kChangeCreationTime | kChangeOwner)) {
        DirectoryInformation old;
        old.created = {from(kChangeCreationDate).created.date,
                       from(kChangeCreationTime).created.time};
        old.ownerID = from(kChangeOwner).ownerID;
        // The rights go out unchanged here; a change to them is left to the next request.
        old.maximumRights = static_cast<std::uint8_t>(current.inheritedRightsMask);
        result = QXSetDirInformation(connection, kNoDirectoryHandle, path, old);
    }
    // Each request is sent only if those before it succeeded. Nothing is rolled back, so after an
    // error the earlier changes remain in force.
    if (result == kSuccess && (changeMask & kChangeInheritedRights)) {
        result = QXSetDirMaxRightsMask(connection, kNoDirectoryHandle, path, kAllOldFileRights,
                                       static_cast<std::uint8_t>(pending.inheritedRightsMask));
    }
    if (result == kSuccess && (changeMask & kChangeAttributes)) {
        result = QXSetFileAttributes(connection, kNoDirectoryHandle, path, kSearchAllDirectories,
                                     static_cast<std::uint8_t>(pending.attributes));
    }
    return result;
}

// Space.

bool NModelFSDirectory::IsRestricted(ServerResult* error) {
    return Info(error).maximumSpace != kNoDirectoryLimit;
}

std::uint32_t NModelFSDirectory::RestrictionLimit(ServerResult* error) {
    // The caller may pass null for error, yet a failed read must be told from a stored limit, so
    // the result is kept locally first.
    ServerResult result = kSuccess;
    const std::uint32_t units = Info(&result).maximumSpace;
    if (error) *error = result;
    // Zero is returned both for a failed read and for a directory allowed no space; only error
    // tells the two apart.
    if (result != kSuccess || units > kLargestDirectoryLimit) return 0;
    return units == kNoDirectoryLimit ? kNoLimit : units * kKilobytesPerUnit;
}

ServerResult NModelFSDirectory::SetRestrictionLimit(std::uint32_t kilobytes) {
    const std::uint32_t units = kilobytes / kKilobytesPerUnit;
    // The division drops any part of a unit. A limit below one unit comes to 0 and is stored as
    // kZeroDirectoryLimit instead.
    return Change(kChangeMaximumSpace, pending.maximumSpace, units ? units : kZeroDirectoryLimit);
}

ServerResult NModelFSDirectory::RemoveRestrictionLimit() {
    // Removing the limit is itself a change of the field, to the value that IsRestricted compares
    // with.
    return Change(kChangeMaximumSpace, pending.maximumSpace, kNoDirectoryLimit);
}

std::uint64_t NModelFSDirectory::SpaceUsed(ServerResult* error) {
    const DirSpaceInfo& figures = Space(error);
    const std::uint32_t blocks = figures.totalBlocks - figures.availableBlocks;
    return std::uint64_t{blocks / kSectorsPerKilobyte} * figures.sectorsPerBlock;
}

std::uint64_t NModelFSDirectory::MaxSpaceAvailable(ServerResult* error) {
    const DirSpaceInfo& figures = Space(error);
    return std::uint64_t{figures.totalBlocks / kSectorsPerKilobyte} * figures.sectorsPerBlock;
}

std::uint64_t NModelFSDirectory::CurrentSpaceAvailable(ServerResult* error) {
    const DirSpaceInfo& figures = Space(error);
    // Widened before multiplying, because the product can exceed 32 bits: 0x40000000 blocks of 8
    // sectors make 2 to the 33rd. Dividing last loses less than one kilobyte.
    return std::uint64_t{figures.availableBlocks} * figures.sectorsPerBlock / kSectorsPerKilobyte;
}

const DirSpaceInfo& NModelFSDirectory::Space(ServerResult* error) {
    return space.Get(error, [this](DirSpaceInfo& figures) {
        // An older server gets no request and yields kErrFailed, so callers should look at error
        // before using the figures.
        return IsServerOfAtLeast(kServerType310) ? ReadSpace(figures) : kErrFailed;
    });
}

ServerResult NModelFSDirectory::ReadSpace(DirSpaceInfo& figures) {
    // Lives until the function returns, so the handle is released only after the request has been
    // answered.
    const NDirectoryHandle handle(*this);
    return handle.Error() ? handle.Error() : QXGetDirSpaceInfo(handle.ConnID(), handle, 0, figures);
}
