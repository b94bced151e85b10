// Giving a copied file the attributes and the time of its source.

#include "client/qxcalls/files/entries.h"
#include "fsmodel/copy/file_copy.h"
#include "fsmodel/directory_handle.h"

namespace qxfiles {
namespace {

// A hidden or system file is as much the copy's as any other.
ServerResult ReadEntry(const NDirectoryHandle& directory, std::string_view name,
                       QXENTRY_INFO& entry) {
    // A directory that could not be opened is reported as the failure to read the entry, and no
    // scan is made.
    if (directory.Error()) return directory.Error();
    std::uint32_t sequence = kScanStart;
    return QXIntScanDirEntryInfo(directory.ConnID(), directory, kSearchAllFiles, sequence, name,
                                 entry);
}

ServerResult ReadOldEntry(ConnectionHandle connection, std::string_view path,
                          FileInformation& entry) {
    return QXScanFileInformationOld(connection, kNoDirectoryHandle, path, kSearchAllFiles, entry);
}

}  // namespace

// The local test comes first, because the later ones ask servers for versions and entries, and a
// local end may have no connection. If either server is older than 3.0, both ends go through the
// old calls.
bool FileCopy::FinishCopy() {
    if (from.IsLocal() || to.IsLocal()) return FinishLocally();
    if (from.IsOlderThan(kVersionOfHoles) || to.IsOlderThan(kVersionOfHoles)) {
        return FinishOnOldServers();
    }

    const NDirectoryHandle source(from.tab.connection, from.tab.directory);
    const NDirectoryHandle target(to.tab.connection, to.tab.directory);
    QXENTRY_INFO original;
    QXENTRY_INFO copy;
    if (!Check(CopyStep::kSourceEntry, ReadEntry(source, from.tab.name, original)) ||
        !Check(CopyStep::kDestinationEntry, ReadEntry(target, to.tab.name, copy))) {
        return false;
    }
    // The stamp follows the source whatever the flags say; only the attributes depend on
    // kCopyAttributes.
    const std::uint32_t attributes = AttributesFor(original.attributes);
    // Setting the stamp and closing the copy have mostly given it both already.
    if (copy.attributes == attributes && copy.modified == original.modified) return true;
    copy.attributes = attributes;
    copy.modified = original.modified;
    // The sequence from the scan tells the server which entry is meant, and the mask limits the
    // change to attributes and modification time.
    return Check(
        CopyStep::kDestinationEntry,
        QXModifyEntryInfo(to.tab.connection, target, kSearchAllFiles, copy.sequence,
                          kChangeAttributes | kChangeModifyDate | kChangeModifyTime, copy));
}

// Without kCopyAttributes nothing is read or set.
bool FileCopy::FinishLocally() {
    if (!(flags & kCopyAttributes)) return true;
    const Result<std::uint8_t> attributes = GetFileAttributes(from.workstationPath);
    // The error is checked before the attributes are dereferenced, and the shareable bit is
    // dropped from what the copy receives.
    return Check(CopyStep::kReadLocalAttributes, attributes.Error()) &&
           Check(CopyStep::kSetLocalAttributes,
                 SetFileAttributes(to.workstationPath, *attributes & ~kFileAttrShareable));
}

// This call takes a whole record and no mask of changes. The copy's own record is therefore read
// first, so that its other fields go back as they were.
bool FileCopy::FinishOnOldServers() {
    FileInformation original;
    FileInformation copy;
    if (!Check(CopyStep::kOldSourceEntry,
               ReadOldEntry(from.tab.connection, from.Path(), original)) ||
        !Check(CopyStep::kOldDestinationEntry, ReadOldEntry(to.tab.connection, to.Path(), copy))) {
        return false;
    }
    copy.attributes = static_cast<std::uint16_t>(AttributesFor(original.attributes));
    copy.modified = original.modified;
    return Check(CopyStep::kSetOldEntry, QXSetFileInformation(to.tab.connection, kNoDirectoryHandle,
                                                              to.Path(), kSearchAllFiles, copy));
}

// With the flag, a read-only source gives a read-only copy. Without it, the copy is only marked as
// needing archiving, whatever the source had.
std::uint32_t FileCopy::AttributesFor(std::uint32_t ofSource) const {
    return flags & kCopyAttributes ? ofSource : kFileAttrNeedsArchiving;
}

}  // namespace qxfiles
