// Creating the file that a copy writes to.

#include "framework/messages.h"
#include "fsmodel/copy/file_copy.h"
#include "fsmodel/directory_handle.h"
#include "fsmodel/name_spaces.h"
#include "fsmodel/paths.h"
#include "platform/system/text.h"
#include "resources/fsmodel/strings.h"

namespace qxfiles {
namespace {

constexpr std::uint32_t kProtecting = kFileAttrReadOnly | kFileAttrDeleteInhibit;

/// Says that the Finder has given the file its place, which a copy still needs.
constexpr std::size_t kFinderFlagsByte = 8;
constexpr std::uint8_t kFinderHasPlaced = 0x01;

}  // namespace

bool FileCopy::CreateCopyDestination() {
    const std::optional<NameSpace> space = to.IsLocal() ? std::nullopt : to.tab.nameSpace;
    if (space == NameSpace::kMacintosh) return CreateMacFile();
    if (space && (space != NameSpace::kDos || !to.IsOlderThan(kVersionOfNameSpaces))) {
        return CreateInNameSpace(*space);
    }
    created = OpenThroughWorkstation(to, OpenMode::kCreate, CopyStep::kCreateLocally);
    return created;
}

bool FileCopy::CreateInNameSpace(NameSpace space) {
    std::string name = to.tab.name;
    const bool keepsName = space != NameSpace::kDos && from.tab.name == to.tab.name;
    if (keepsName && !Check(CopyStep::kNameInNameSpace, SourceName(name))) return false;

    ServerResult result = OpenDestination(space, name, OpenAction::kCreateOrReplace);
    if (result == kErrAllReadOnly && MayReplaceProtected(space, name)) {
        result = OpenDestination(space, name, OpenAction::kCreateOrReplace);
    }
    if (!Check(CopyStep::kCreate, result)) return false;

    // Until the server has said which DOS name it chose, the one in the record may be another
    // file's. So the new file can be removed again only by that answer, which is worth two tries.
    std::string dosName;
    const auto findDosName = [&] {
        return FindDosName(to.tab.connection, to.tab.directory, space, name, dosName);
    };
    result = findDosName();
    if (result == kSuccess || findDosName() == kSuccess) TakeDosName(dosName);
    return Check(CopyStep::kNameInNameSpace, result);
}

bool FileCopy::CreateMacFile() {
    const TAB& source = from.tab;
    const TAB& target = to.tab;
    MacEntryInfo original;
    EntryNumber directory = 0;
    if (!ReadSourceMacInfo(original) ||
        !Check(CopyStep::kDestinationMacID, QXGetMacEntryID(target.connection, kNoDirectoryHandle,
                                                            target.directory, directory))) {
        return false;
    }

    const std::string name = source.name == target.name ? original.macName : target.name;
    original.finderInfo[kFinderFlagsByte] &= ~kFinderHasPlaced;
    EntryNumber entry = 0;
    const auto create = [&] {
        return QXCreateMacFile(target.connection, target.volume, directory, true,
                               original.finderInfo, name, entry);
    };
    ServerResult result = create();
    if (result == kErrAllReadOnly && MayReplaceProtected(NameSpace::kMacintosh, name)) {
        result = create();
    }
    if (!Check(CopyStep::kCreate, result)) return false;

    MacEntryInfo made;
    if (!Check(CopyStep::kDestinationMacInfo,
               QXGetMacEntryInfo(target.connection, target.volume, entry, made))) {
        QXDeleteMacEntry(target.connection, target.volume, entry);
        return false;
    }
    TakeDosName(made.dosName);

    if (to.IsOlderThan(kVersionOfNameSpaces)) {
        return OpenThroughWorkstation(to, OpenMode::kReadWrite, CopyStep::kCreateLocally);
    }
    return Check(CopyStep::kCreate,
                 OpenDestination(NameSpace::kMacintosh, Escaped(NameSpace::kMacintosh, name),
                                 OpenAction::kOpen));
}

ServerResult FileCopy::OpenDestination(NameSpace space, std::string_view name, OpenAction action) {
    const NDirectoryHandle directory(to.tab.connection, to.tab.directory, space);
    if (directory.Error()) return directory.Error();
    const OpenRecord record{
        .action = action,
        .access = Access(kOpenRead | kOpenWrite | kOpenDenyRead | kOpenDenyWrite)};
    return QXOpenCreateFileInNameSpace(to.tab.connection, directory, space, name, record, to.file);
}

/// Asks the user, and takes the protection off the file that is in the way.
bool FileCopy::MayReplaceProtected(NameSpace space, std::string_view name) {
    const ConnectionHandle connection = to.tab.connection;
    const NDirectoryHandle directory(connection, to.tab.directory);
    std::string dosName;
    std::uint32_t sequence = kScanStart;
    QXENTRY_INFO entry;
    if (directory.Error() || FindDosName(connection, to.tab.directory, space, name, dosName) ||
        QXIntScanDirEntryInfo(connection, directory, kSearchPlainFiles, sequence, dosName, entry) ||
        !(entry.attributes & kProtecting)) {
        return false;
    }
    if (ShowMessage({str::kConfirmReplaceProtectedFile, OemToAnsi(name)},
                    MB_YESNOCANCEL | MB_ICONINFORMATION) != IDYES) {
        return false;
    }
    entry.attributes &= ~kProtecting;
    return QXModifyEntryInfo(connection, directory, kSearchPlainFiles, entry.sequence,
                             kChangeAttributes, entry) == kSuccess;
}

void FileCopy::TakeDosName(const std::string& dosName) {
    to.tab.nameChanged = !from.tab.os2Name && !EqualsIgnoringCase(dosName, to.tab.name);
    to.tab.name = dosName;
    to.workstationPath = JoinPath(SplitLastName(to.workstationPath).directory, dosName);
    created = true;
}

}  // namespace qxfiles
