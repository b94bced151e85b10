// Copying and moving files and whole trees into a directory.

#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/files/extended_attributes.h"
#include "client/qxcalls/files/name_spaces.h"
#include "client/qxcalls/files/open_files.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "framework/spinning_cursor.h"
#include "fsmodel/copy/file_copy.h"
#include "fsmodel/directory_handle.h"
#include "fsmodel/directory_model.h"
#include "fsmodel/paths.h"
#include "fsmodel/plain_file_model.h"
#include "platform/system/text.h"
#include "resources/fsmodel/strings.h"

namespace qxfiles {
namespace {

using enum NameSpace;

constexpr int kMaxDepth = 31;
constexpr unsigned kSpinDelaySeconds = 3;

CopyFailure Refused(int message) {
    return {message, kErrFailed};
}

CopyFailure NotCopied(ServerResult error) {
    return {str::kEntryNotCopied, error};
}

/// An entry as the name space that created it knows it, and where it lies.
struct Origin {
    NameSpace space = kDos;
    std::string name;
    ConnectionHandle connection = kNoConnection;
    VolumeNumber volume = 0;
};

/// A directory that entries are copied into, and the record of it that each copy starts from.
struct Target {
    NModelFSDirectory& directory;
    TAB record;
};

ServerResult ReadOldOrigin(ConnectionHandle connection, VolumeNumber volume, std::string_view path,
                           Origin& origin) {
    ServerResult result = QXCheckMacNameSpaceOld(connection, volume);
    if (result == kErrInvalidNameSpace) return kSuccess;
    if (result == kSuccess) {
        result = QXGetPathNameSpaceOld(connection, kNoDirectoryHandle, path, origin.space);
    }
    if (result != kSuccess || origin.space == kDos) return result;

    EntryNumber entry = 0;
    MacEntryInfo information;
    result = QXGetMacEntryID(connection, kNoDirectoryHandle, path, entry);
    if (result == kSuccess) result = QXGetMacEntryInfo(connection, volume, entry, information);
    origin.name = information.macName;
    return result;
}

ServerResult ReadOrigin(NModelFSEntry& entry, Origin& origin) {
    origin = {kDos, entry.OwnName()};
    const std::string path = entry.PathWithoutServer();
    return entry.OnVolume([&](ConnectionHandle connection, VolumeNumber volume) {
        origin.connection = connection;
        origin.volume = volume;
        if (!entry.IsServerOfAtLeast(kServerType3x)) {
            return ReadOldOrigin(connection, volume, path, origin);
        }
        const auto result = QXGetEntryNameSpace(connection, kNoDirectoryHandle, path, origin.space);
        if (result != kSuccess || origin.space == kDos) return result;
        return QXGetNameSpaceEntryName(connection, kNoDirectoryHandle, path, kDos, origin.space,
                                       origin.name);
    });
}

/// kErrInvalidNameSpace when files of that name space cannot be kept in the directory.
ServerResult RequireNameSpace(NModelFSDirectory& directory, NameSpace space) {
    if (space == kDos) return kSuccess;
    if (space == kMacintosh && !directory.IsServerOfAtLeast(kServerType3x)) {
        return directory.OnVolume(QXCheckMacNameSpaceOld);
    }
    ServerResult error = kSuccess;
    return directory.IsNSSupported(space, &error) || error ? error : kErrInvalidNameSpace;
}

/// Under its own name where the server can, else under its DOS name, which `dosName` brings and
/// takes back. kErrNotFound when the name is taken.
ServerResult CreateDirectory(NModelFSDirectory& parent, const Origin& origin,
                             std::string& dosName) {
    const NConnectionID connection = parent.Connect();
    if (!connection.IsValid()) return connection.Error();
    if (origin.space == kDos || !parent.IsServerOfAtLeast(kServerType3x))
        return parent.Add(dosName);

    const std::string path = parent.PathWithoutServer();
    const NDirectoryHandle handle(connection.ConnID(), path, origin.space);
    if (handle.Error() == kErrInvalidNameSpace) return parent.Add(dosName);
    if (handle.Error()) return handle.Error();

    const OpenRecord record{.action = OpenAction::kCreate,
                            .searchAttributes = kSearchDirectories,
                            .attributes = kFileAttrDirectory | kFileAttrNeedsArchiving,
                            .access = 0};
    std::unique_ptr<File> none;
    const ServerResult made =
        QXOpenCreateFileInNameSpace(connection, handle, origin.space, origin.name, record, none);
    if (made != kSuccess && made != kErrNotFound) return made;
    if (FindDosName(connection, path, origin.space, origin.name, dosName)) return kErrFailed;
    if (made != kSuccess) return made;
    return QXSetDirMaxRightsMask(connection, kNoDirectoryHandle, JoinPath(path, dosName),
                                 kAllOldFileRights, kAllOldFileRights);
}

/// Success when the file has at least one extended attribute, kEADone when it has none.
ServerResult FindExtendedAttribute(const TAB& file) {
    EAHandle handle;
    const std::string path = file.directory + '\\' + file.name;
    if (const ServerResult result =
            QXOpenEAHandle(file.connection, kNoDirectoryHandle, path, NameSpace::kDos, handle)) {
        return result;
    }
    EAScan scan;
    EAStream reader;
    const ServerResult found = QXFirstExtendedAttribute(handle, scan, reader);
    QXCloseEAHandle(reader);
    return found;
}

/// A server older than that keeps no extended attributes, and a copy there leaves them behind.
bool LosesExtendedAttributes(const TAB& from, const TAB& to) {
    if (IsServerOlder(from.connection, kVersionOfNameSpaces) ||
        !IsServerOlder(to.connection, kVersionOfNameSpaces)) {
        return false;
    }
    return FindExtendedAttribute(from) != kEADone;
}

/// Connects to the directory once for all the entries that go into it.
CopyFailure Enter(NModelFSDirectory& directory, std::optional<Target>& target) {
    if (const NConnectionID connection = directory.Connect(); !connection.IsValid()) {
        return {str::kCopyLostConnection, connection.Error()};
    }
    TAB record{.directory = directory.PathWithoutServer()};
    const ServerResult located =
        directory.OnVolume([&](ConnectionHandle connection, VolumeNumber volume) {
            record.connection = connection;
            record.volume = volume;
            return ServerResult{kSuccess};
        });
    if (located != kSuccess) return NotCopied(located);
    target.emplace(directory, std::move(record));
    return {};
}

/// Success when a file at the destination has either of the source's names.
ServerResult FindNamesake(const TAB& destination, const Origin& origin) {
    QXENTRY_INFO found;
    const ServerResult result = FindEntry(destination.connection, destination.directory,
                                          destination.name, kSearchAllFiles, found);
    if (result != kErrNotFound || origin.space == kDos) return result;
    return FindDosName(destination.connection, destination.directory, origin.space, origin.name,
                       found.name);
}

CopyFailure Explain(const CopyOutcome& outcome, NModelFSPlainFile& source) {
    const ServerResult error = outcome.error;
    switch (error) {
    case kErrOutOfDiskSpace: return {str::kCopyNoSpace, error};
    case kErrFileInUse:
    case kErrAllFilesInUse: return {str::kCopyInUse, error};
    case kErrAllReadOnly: return {str::kCopyCannotReplace, error};
    case kErrNotFound:
        if (source.HasAttribute(kFileAttrExecuteOnly)) return {str::kCopyExecuteOnly, error};
        if (outcome.result == CopyOutcome::Result::kNotFinished &&
            source.HasAttribute(kFileAttrSystem | kFileAttrHidden)) {
            return {str::kCopiedWithoutAttributes, error};
        }
    }
    return NotCopied(error);
}

/// Why the server has not moved an entry.
CopyFailure MoveRefused(ServerResult error) {
    switch (error) {
    case kErrNoRenameRights:
    case kErrNoCreateRights: return {str::kCopyNoRights, error};
    case kErrAllFilesInUse: return {str::kCopyInUse, error};
    case kErrOutOfDiskSpace: return {str::kCopyNoSpace, error};
    }
    return NotCopied(error);
}

/// Within one volume the server moves the entry itself, with its trustees and all below it.
/// Nothing when the destination has an entry of one of its names, with which a copy then merges
/// it or which the copy replaces, and when the entry is flagged so that the server does not move
/// it: the copy then asks about each file in the way, and tells what it cannot replace.
std::optional<CopyFailure> MoveWithinVolume(NModelFSEntry& entry, NModelFSDirectory& destination) {
    if (!EqualsIgnoringCase(entry.ServerName(), destination.ServerName())) return std::nullopt;
    ServerResult error = kSuccess;
    const VolumeNumber volume = entry.VolumeNumber(&error);
    if (error != kSuccess || destination.VolumeNumber(&error) != volume || error != kSuccess) {
        return std::nullopt;
    }
    const NConnectionID connection = entry.Connect();
    const ServerResult moved =
        QXMoveEntry(connection.ConnID(), kNoDirectoryHandle, entry.PathWithoutServer(),
                    destination.PathWithoutServer());
    if (moved == kErrAllNamesExist || moved == kErrAllReadOnly) return std::nullopt;
    if (moved != kSuccess) return MoveRefused(moved);
    entry.madeNewEntry = true;
    entry.NotifyDependents(NUPDATE_DELETE);
    return CopyFailure{};
}

class TreeCopy {
public:
    enum class Mode { kCopy, kMove };

    explicit TreeCopy(Mode mode) : mode(mode) {}

    /// Waits for the disk once, at the end, and reports nothing done before that.
    CopyFailure Run(std::span<NMarkedNode> sources, NModelFSDirectory& destination) {
        FileBatch batch;
        const CopyFailure failure = Walk(sources, destination);
        const ServerResult waited = batch.Finish();
        if (failure || waited == kSuccess) return failure;
        sources.front().marked = true;
        return NotCopied(waited);
    }

private:
    CopyFailure Walk(std::span<NMarkedNode> sources, NModelFSDirectory& destination) {
        for (NMarkedNode& node : sources) node.marked = false;
        if (sources.empty()) return {};
        std::optional<Target> target;
        if (const CopyFailure failure = Enter(destination, target)) {
            sources.front().marked = true;
            return failure;
        }
        for (NMarkedNode& node : sources) {
            if (const CopyFailure failure = CopyEntry(node.model, *target, 1)) {
                node.marked = true;
                return failure;
            }
        }
        return {};
    }

    /// Takes a use of its own, since the source's dependents let go of it once it is moved.
    CopyFailure CopyEntry(Use<NModel> source, const Target& target, int depth) {
        cursor.Spin();
        if (!source) return Refused(str::kEntryNotFound);
        NModelFSDirectory& destination = target.directory;
        auto* const entry = dynamic_cast<NModelFSEntry*>(source.Get());
        if (!entry || !destination.Containable(entry->BaseClass())) {
            return Refused(str::kCopyNotContainable);
        }
        if (const NConnectionID connection = entry->Connect(); !connection.IsValid()) {
            return {str::kCopyLostConnection, connection.Error()};
        }
        if (!entry->DoIReallyExist()) return Refused(str::kEntryNotFound);
        if (NModelFS::IsWithin(destination.Path(), entry->Path())) {
            return Refused(str::kCopyCannotCreate);
        }
        if (NModelFS::IsSamePath(JoinPath(destination.Path(), entry->OwnName()), entry->Path())) {
            return Refused(str::kCopyOntoItself);
        }

        if (mode == Mode::kMove) {
            if (const auto moved = MoveWithinVolume(*entry, destination)) return *moved;
        }
        Origin origin;
        if (const ServerResult result = ReadOrigin(*entry, origin)) return NotCopied(result);
        if (auto* const directory = dynamic_cast<NModelFSDirectory*>(entry)) {
            return CopyDirectory(*directory, origin, destination, depth);
        }
        return CopyFile(static_cast<NModelFSPlainFile&>(*entry), origin, target);
    }

    CopyFailure CopyDirectory(NModelFSDirectory& source, const Origin& origin,
                              NModelFSDirectory& destination, int depth) {
        if (depth >= kMaxDepth) return Refused(str::kCopyCannotCreate);
        NList<NModelInit> children;
        if (const int result = source.GetSubords(children, nullptr)) {
            return NotCopied(ToServerResult(result));
        }

        std::string name = source.OwnName();
        const ServerResult created = CreateDirectory(destination, origin, name);
        if (created != kSuccess && created != kErrNotFound) return Refused(str::kCopyCannotCreate);
        const auto copy =
            NSnapin::CallSnapinFunc(kNewModel, destination.ChildRecord(name, classes::kDirectory))
                .As<NModelFSDirectory>();
        // What has taken the name may be a file.
        if (!copy || (created != kSuccess && !copy->DoIReallyExist())) {
            return Refused(str::kCopyCannotCreate);
        }
        source.madeNewEntry = created == kSuccess && EqualsIgnoringCase(name, source.OwnName());

        if (!children.empty()) {
            std::optional<Target> target;
            if (const CopyFailure failure = Enter(*copy, target)) return failure;
            for (const auto& child : children) {
                const Use<NModel> model = NSnapin::CallSnapinFunc(kNewModel, *child);
                if (const CopyFailure failure = CopyEntry(model, *target, depth + 1)) {
                    return failure;
                }
            }
        }
        return mode == Mode::kMove ? Announce(source, ToServerResult(source.Remove()))
                                   : CopyFailure();
    }

    CopyFailure CopyFile(NModelFSPlainFile& source, const Origin& origin, const Target& target) {
        TAB from{.name = source.OwnName(),
                 .directory = source.HoldingDirectory(),
                 .connection = origin.connection,
                 .volume = origin.volume,
                 .nameSpace = origin.space};
        TAB to = target.record;
        to.name = from.name;
        to.nameSpace = origin.space;

        if (const CopyFailure failure = CheckSource(source, origin, target.directory)) {
            return failure;
        }
        // A move would erase what the destination cannot keep.
        if (mode == Mode::kMove && LosesExtendedAttributes(from, to)) {
            return Refused(str::kCopyLosesNameSpace);
        }
        const ServerResult namesake = FindNamesake(to, origin);
        if (namesake == kErrInvalidPath) return {str::kInvalidDestination, namesake};
        if (namesake != kSuccess && namesake != kErrNotFound) return NotCopied(namesake);
        const bool replaces = namesake == kSuccess;
        if (replaces && !ConfirmReplacing(origin)) return Refused(str::kCopyAlreadyExists);

        const CopyOutcome outcome = QXCopyFile(from, to, kCopyAttributes | kCopySparse);
        if (!outcome.Flawless()) return Explain(outcome, source);

        source.madeNewEntry = !replaces && !to.nameChanged;
        if (to.nameChanged) {
            ShowInformation({str::kCopyWasRenamed, source.ObjectName(),
                             OemToAnsi(JoinPath(to.directory, to.name))});
        }
        return mode == Mode::kMove ? Announce(source, source.Erase()) : CopyFailure();
    }

    static CopyFailure CheckSource(NModelFSPlainFile& source, const Origin& origin,
                                   NModelFSDirectory& destination) {
        const ServerResult result = RequireNameSpace(destination, origin.space);
        if (result == kErrInvalidNameSpace) return Refused(str::kCopyLosesNameSpace);
        if (result != kSuccess) return NotCopied(result);

        FileRights rights = 0;
        if (source.GetEffectiveRights(rights) != kSuccess) return Refused(str::kCopyRightsUnknown);
        if (!(rights & (kFileRightRead | kFileRightSupervisor))) return Refused(str::kCopyNoRights);
        return {};
    }

    /// Names the file as the question about a protected file in its way does: by its name in the
    /// name space that made it.
    static bool ConfirmReplacing(const Origin& source) {
        const int question =
            source.space == kDos ? str::kConfirmReplaceFile : str::kConfirmMayReplaceFile;
        return ShowMessage({question, OemToAnsi(source.name)}, MB_YESNOCANCEL | MB_ICONQUESTION) ==
               IDYES;
    }

    /// Tells a moved entry's dependents that it is gone, if its removal has succeeded.
    static CopyFailure Announce(NModel& source, ServerResult removal) {
        if (removal != kSuccess) return {str::kCopiedButNotDeleted, removal};
        source.NotifyDependents(NUPDATE_DELETE);
        return {};
    }

    Mode mode;
    NSpinningCursor cursor{kSpinDelaySeconds};
};

}  // namespace
}  // namespace qxfiles

using qxfiles::TreeCopy;

CopyFailure NModelFSDirectory::Copy(std::span<NMarkedNode> sources) {
    return TreeCopy(TreeCopy::Mode::kCopy).Run(sources, *this);
}

CopyFailure NModelFSDirectory::Move(std::span<NMarkedNode> sources) {
    return TreeCopy(TreeCopy::Mode::kMove).Run(sources, *this);
}
