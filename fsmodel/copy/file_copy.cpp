/*
 * Copies one file between servers and workstation, or within a server, and reports the step and
 * error of a failure. QXCopyFile builds a FileCopy for a single Run, which forms both workstation
 * paths, settles whether a compressed image is copied, opens the source, creates the destination,
 * and moves the data before any resource fork or extended attributes. The two ends, the flags and
 * the outcome are shared by these steps, and Check writes the outcome. Anything short of kCopied
 * discards the destination, while a failure in finishing leaves the copied file in place.
 */
#include "fsmodel/copy/file_copy.h"

#include "client/qxcalls/files/name_spaces.h"
#include "client/qxcalls/server_info.h"
#include "fsmodel/copy/blocks.h"
#include "fsmodel/copy/workstation_path.h"
#include "fsmodel/directory_handle.h"
#include "fsmodel/paths.h"

CopyOutcome QXCopyFile(TAB& source, TAB& destination, std::uint32_t flags) {
    return qxfiles::FileCopy(source, destination, flags).Run();
}

namespace qxfiles {
namespace {

constexpr std::size_t kImageHeaderBytes = 32;

}  // namespace

// Tests one bit of the answer, so any other bits the check may set do not make a server old.
bool IsServerOlder(ConnectionHandle connection, ClientVersion version) {
    return QXCheckServerVersion(connection, version) & kServerVersionTooLow;
}

// The exchange marks the question as asked before the answer is known, so a failed query is not
// repeated. The version then stays empty and the end counts as new. For kVersionOfNameSpaces, a
// server of 3.10 is older and one of 3.11 is not.
bool FileCopy::End::IsOlderThan(ClientVersion version) const {
    if (!std::exchange(versionAsked, true)) {
        ServerInformation information;
        if (QXGetFileServerInformation(tab.connection, information) == kSuccess) {
            serverVersion = information.version;
        }
    }
    return serverVersion && *serverVersion < version;
}

std::string FileCopy::End::Path() const {
    return JoinPath(tab.directory, tab.name);
}

// The name must be a bare one: "A\B" is turned down, since its separator would lead the joined
// path out of the record's directory.
ServerResult FileCopy::End::FormWorkstationPath() {
    if (tab.name.empty() || tab.name.find_first_of("\\/") != std::string::npos) {
        return kErrInvalidFileName;
    }
    return BuildWorkstationPath(tab.connection, Path(), workstationPath);
}

// CopiesImage looks at kCopyCompressed alone, so kCopyImageAnywhere has to bring that flag with
// it.
FileCopy::FileCopy(TAB& source, TAB& destination, std::uint32_t flags)
    : from{source},
      to{destination},
      flags(flags & kCopyImageAnywhere ? flags | kCopyCompressed : flags) {}

CopyOutcome FileCopy::Run() {
    // Cleared first because the caller reads it after the run, and its record may still hold an
    // earlier answer.
    to.tab.nameChanged = false;
    outcome.result = CopyEverything();
    if (outcome.result != CopyOutcome::Result::kCopied) {
        DiscardDestination();
    } else if (!FinishCopy()) {
        outcome.result = CopyOutcome::Result::kNotFinished;
    }
    return outcome;
}

// Success leaves the outcome untouched, so an error recorded by a step that does not stop the copy
// survives later successes. A later failure overwrites it.
bool FileCopy::Check(CopyStep step, ServerResult result) {
    if (result == kSuccess) return true;
    outcome.step = step;
    outcome.error = result;
    return false;
}

// A full disk is singled out first, so that it gives the same code whichever category reports it.
// Other workstation errors are translated by their number, the rest by the whole error code.
bool FileCopy::Check(CopyStep step, std::error_code error) {
    if (error == std::errc::no_space_on_device) return Check(step, kErrOutOfDiskSpace);
    const bool ofWorkstation =
        error.category() == std::system_category() || error.category() == std::generic_category();
    return Check(step, ofWorkstation ? ToServerResult(error.value()) : QXResultOf(error));
}

std::uint16_t FileCopy::Access(std::uint16_t plain) const {
    return CopiesImage() ? plain | kOpenCompressed : plain;
}

CopyOutcome::Result FileCopy::CopyEverything() {
    using enum CopyOutcome::Result;
    // Both names are checked before anything is opened or created, so a bad destination name costs
    // nothing.
    if (!Check(CopyStep::kOpenSource, from.FormWorkstationPath()) ||
        !Check(CopyStep::kCreateLocally, to.FormWorkstationPath())) {
        return kNotCopied;
    }
    // Must come before the opens, since Access and every later CopiesImage test depend on the
    // flag. Once it is cleared, the rest of the run is a plain copy.
    if (CopiesImage() && !ChoosesCompressedForm()) flags &= ~kCopyCompressed;
    if (!from.file && !OpenCopySource()) return kNotCopied;
    if (!CreateCopyDestination()) return kNotCopied;
    if (!CopyFileData()) return kDataNotCopied;

    // A Macintosh file takes its own route, which ends with the extended attributes where both
    // servers keep them. A DOS file has them copied only under that same condition, another name
    // space without it, and a record with no name space not at all.
    const std::optional<NameSpace> space = to.tab.nameSpace;
    if (space == NameSpace::kMacintosh) return CopyMacResourceFork() ? kCopied : kDataNotCopied;
    const bool hasAttributes =
        space == NameSpace::kDos ? BothKeepExtendedAttributes() : space.has_value();
    return !hasAttributes || CopyExtendedAttributes() ? kCopied : kNotCopied;
}

bool FileCopy::OpenCopySource() {
    const TAB& source = from.tab;
    if (source.connection == kNoConnection) {
        return OpenThroughWorkstation(from, OpenMode::kRead, CopyStep::kOpenSource);
    }

    const NameSpace space = source.nameSpace.value_or(NameSpace::kDos);
    std::string name;
    if (!Check(CopyStep::kOpenSource, SourceName(name))) return false;
    const NDirectoryHandle directory(source.connection, source.directory, space);
    if (!Check(CopyStep::kOpenSource, directory.Error())) return false;
    const ServerResult result =
        QXOpenDataStream(source.connection, directory, space, Fork::kData, name,
                         {.access = Access(kOpenRead | kOpenDenyWrite)}, from.file);

    // An image has no second way in: it must open with compressed access, and its header must be
    // readable.
    if (std::string header; CopiesImage()) {
        return Check(CopyStep::kOpenSource, result) && ReadImageHeader(header, kImageHeaderBytes);
    }
    if (result == kSuccess) return true;
    // Plain data can also be read through the workstation. If that fails too, the server's first
    // answer is reported, not the workstation's.
    auto plain = OpenFile(from.workstationPath, OpenMode::kRead);
    if (!plain) return Check(CopyStep::kOpenSource, result);
    from.file = std::move(*plain);
    return true;
}

bool FileCopy::OpenThroughWorkstation(End& end, OpenMode mode, CopyStep step) {
    auto file = OpenFile(end.workstationPath, mode);
    if (file) end.file = std::move(*file);
    return Check(step, file.Error());
}

/// In the name space that made the file.
ServerResult FileCopy::SourceName(std::string& name) const {
    name = from.tab.name;
    const NameSpace space = from.tab.nameSpace.value_or(NameSpace::kDos);
    if (space == NameSpace::kDos || space == PathSpace()) return kSuccess;
    return QXGetNameSpaceEntryName(from.tab.connection, kNoDirectoryHandle, from.Path(),
                                   PathSpace(), space, name);
}

bool FileCopy::CopyFileData() {
    // The version test stands last, so the server is asked only when the other conditions hold.
    const bool sparse = (flags & kCopySparse) && !CopiesImage() &&
                        to.tab.connection != kNoConnection && !to.IsOlderThan(kVersionOfHoles);
    // An image is copied by the recorded size; an empty length means up to the end of the file.
    const auto length = CopiesImage() ? std::optional(from.tab.size) : std::nullopt;
    const bool inServer = CopiesInServer();
    // The count of bytes copied replaces from.tab.size, from which the destination's sizes are
    // then taken.
    if (!Transfer(*from.file, *to.file, inServer, sparse, length, from.tab.size)) return false;
    if (!CopiesImage()) from.tab.secondSize = from.tab.size;
    to.tab.size = from.tab.size;
    to.tab.secondSize = from.tab.secondSize;

    // Both files must still be open here, as the stamp is read from one and set on the other.
    CopyStamp();
    if (CopiesImage() && !DeclareImage()) return false;
    from.file.reset();
    // Closing can fail as well, and counts as a failure of the copy. The exchange empties to.file
    // first, so DiscardDestination does not touch a closed file.
    return Check(inServer ? CopyStep::kCopyInServer : CopyStep::kCopyBlocks,
                 std::exchange(to.file, nullptr)->Close());
}

bool FileCopy::CopiesInServer() const {
    if (from.IsLocal() || to.IsLocal() || from.tab.connection != to.tab.connection) return false;
    // Servers of these types would fill the holes.
    int type = kServerTypeDirectory;
    // The type matters only when holes are to be kept; otherwise no server is asked and the
    // initial type stands.
    if (flags & kCopySparse) QXGetFileServerType(to.tab.connection, type);
    return type != kServerType310 && type != kServerType3x;
}

bool FileCopy::Transfer(File& source, File& destination, bool inServer, bool sparse,
                        std::optional<std::uint32_t> length, std::uint32_t& copied) {
    // The server's own copy takes no sparse argument, which is why CopiesInServer has to settle
    // the matter of holes beforehand.
    if (inServer) {
        return Check(
            CopyStep::kCopyInServer,
            QXFileServerFileCopy(source, destination, 0, 0, length.value_or(kCopyToEnd), copied));
    }
    const Result<std::uint64_t> count = CopyBlocks(source, destination, length, sparse);
    if (count) copied = static_cast<std::uint32_t>(*count);
    return Check(CopyStep::kCopyBlocks, count.Error());
}

/// A failure is recorded, but does not stop the copy.
void FileCopy::CopyStamp() {
    const Result<PackedDateTime> stamp = from.file->Stamp();
    if (Check(CopyStep::kReadStamp, stamp.Error())) {
        Check(CopyStep::kSetStamp, to.file->SetStamp(*stamp));
    }
}

/// The failure that has led here is the one to report, whatever happens now.
void FileCopy::DiscardDestination() {
    // One who may create but not erase is left an empty file, not one that looks whole.
    if (to.file) std::ignore = to.file->SetLength(0);
    // Closed before the removal, since a file still held open may refuse to be erased.
    to.file.reset();
    if (created) std::ignore = RemoveFile(to.workstationPath);
}

}  // namespace qxfiles
