/*
 * Supplies what the entry model needs for plain files: creating, erasing, finding, reading and
 * renaming them. Requests about an existing file mostly go through a directory handle, whose error
 * is checked before it is used. The setters hand their values to the base class, and SendChanges
 * sends the pending values together with the mask that says which of them count.
 */
#include "fsmodel/plain_file_model.h"

#include <algorithm>
#include <bit>

#include "fsmodel/directory_handle.h"
#include "fsmodel/paths.h"
#include "resources/shared_strings.h"

using namespace qxfiles;

namespace {

// The shift follows from the lowest set bit of the mask, so the two cannot disagree: a mask of
// binary 11100 would give 2.
constexpr int kSearchModeShift = std::countr_zero(kFileAttrSearchMode);

/// An attribute that keeps a file from being erased, and how the server then answers.
struct Protection {
    std::uint32_t attribute;
    ServerResult refusal;
    int message;
};

// The order counts, as Remove reports the first attribute that fits. Erase asks for plain files
// only, so system and hidden files are answered as not found instead of as protected.
constexpr Protection kProtections[] = {
    {kFileAttrReadOnly, kErrAllReadOnly, str::kNotDeletedReadOnly},
    {kFileAttrDeleteInhibit, kErrAllReadOnly, str::kNotDeletedInhibited},
    {kFileAttrTransactional, kErrAllReadOnly, str::kNotDeletedTransactional},
    {kFileAttrSystem, kErrNotFound, str::kNotDeletedSystem},
    {kFileAttrHidden, kErrNotFound, str::kNotDeletedHidden},
};

}  // namespace

NModelFSPlainFile::NModelFSPlainFile(const NModelInit& init)
    : NModelFSEntry(init, class_types::kFile) {}

// Needs no model, since the file does not exist yet. The directory must exist, because the handle
// is made on it and its error ends the attempt.
ServerResult NModelFSPlainFile::Conceive(std::string_view path) {
    const auto [directory, name] = SplitLastName(path);
    const NDirectoryHandle parent(directory, NConnectionID(GetServer(path)));
    return parent.Error() ? parent.Error() : QXCreateFile(parent.ConnID(), parent, name);
}

std::uint8_t NModelFSPlainFile::SearchMode(ServerResult* error) {
    // A failed read also gives 0, which only `error` tells apart from a real mode 0.
    return (Attributes(error) & kFileAttrSearchMode) >> kSearchModeShift;
}

ServerResult NModelFSPlainFile::SetSearchMode(std::uint8_t mode) {
    // `mode` must lie between 0 and 7, since a larger one would reach past the mask once shifted.
    return ChangeStoredAttributes(kFileAttrSearchMode, mode << kSearchModeShift);
}

ServerResult NModelFSPlainFile::SetLastModifierID(ObjectId modifier) {
    return Change(kChangeModifier, pending.modifierID, modifier);
}

ServerResult NModelFSPlainFile::SetLastAccessDate(std::uint16_t date) {
    return Change(kChangeLastAccessDate, pending.lastAccessDate, date);
}

int NModelFSPlainFile::Remove() {
    const ServerResult result = Erase();
    for (const auto& [attribute, refusal, message] : kProtections) {
        // Attributes are looked at only after a matching refusal. A file that is really missing
        // has neither the system nor the hidden attribute to blame, so kErrNotFound is returned as
        // it is.
        if (result == refusal && HasAttribute(attribute)) return message;
    }
    return result;
}

bool NModelFSPlainFile::IsRemovalMessage(int result) {
    // The two kinds of result are told apart by number alone, so no message here may share its
    // number with a server's code.
    return std::ranges::count(kProtections, result, &Protection::message) > 0;
}

ServerResult NModelFSPlainFile::Erase() {
    const NDirectoryHandle handle(*this);
    if (handle.Error()) return handle.Error();
    // The server would take the name for a pattern, and erase every file that fits.
    if (handle.Path().find_first_of("*?") != std::string::npos) return kErrWildcardInName;
    return QXIntEraseFiles(handle.ConnID(), handle, handle.Path(), kSearchPlainFiles);
}

NModel::Presence NModelFSPlainFile::FindOnNetwork() {
    return FindThrough([this](const NConnectionID& connection) {
        QXENTRY_INFO found;
        // Searches among all files, so hidden and system files are found as well. Any failure of
        // the search counts as gone; failures to connect are sorted out by FindThrough.
        return FindEntry(connection, HoldingDirectory(), OwnName(), kSearchAllFiles, found) ==
               kSuccess;
    });
}

ServerResult NModelFSPlainFile::ReadInfo(const NDirectoryHandle& handle, QXENTRY_INFO& info) {
    if (IsServerOfAtLeast(kServerType310)) {
        std::uint32_t sequence = kScanStart;
        return QXIntScanDirEntryInfo(handle.ConnID(), handle, kSearchAllFiles, sequence,
                                     handle.Path(), info);
    }

    FileInformation old;
    const ServerResult result =
        QXScanFileInformationOld(handle.ConnID(), handle, handle.Path(), kSearchAllFiles, old);
    // Older servers give fewer fields: of the creation only the date is known, and fields not
    // named here keep their defaults. This runs even after a failure, so `info` means nothing
    // until the result has been checked.
    info = {.sequence = old.sequence,
            .attributes = old.attributes,
            .name = old.name,
            .created = {.date = old.creationDate},
            .ownerID = old.ownerID,
            .archived = old.archived,
            .modified = old.modified,
            .size = old.size,
            .lastAccessDate = old.lastAccessDate};
    return result;
}

ServerResult NModelFSPlainFile::SendChanges(const NDirectoryHandle& handle,
                                            const QXENTRY_INFO& current) {
    // The request carries the entry number from `current`, which must therefore have been read for
    // this same file.
    return QXModifyEntryInfo(handle.ConnID(), handle, kSearchAllFiles, current.sequence, changeMask,
                             pending);
}

ServerResult NModelFSPlainFile::RenameInDos(const NDirectoryHandle& handle,
                                            std::string_view newName) {
    return QXRenameFile(handle.ConnID(), handle, handle.Path(), kSearchAllFiles, newName);
}
