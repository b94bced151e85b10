#include "schema/mail/mailbox_dirs.h"

#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/files/trustees.h"
#include "client/qxcalls/files/volumes.h"
#include "client/qxnet/names.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "resources/schema/mail_strings.h"
#include "resources/schema/model_strings.h"
#include "resources/shared_strings.h"
#include "schema/file_names.h"
#include "schema/mail/mail_report.h"
#include "schema/mail/retain_mail_dialog.h"
#include "schema/messages.h"

namespace mail {
namespace {

constexpr FileRights kMailboxRights = 0xDB;
constexpr FileRights kPublicRights = kFileRightRead | kFileRightWrite;
constexpr std::string_view kPublicFiles[] = {"KVB.LCK", "UID.CTR"};
constexpr std::string_view kMailboxFolders[] = {"KVB", "IPARCEL"};
/// A mailbox, or the user's rights to the public files, could not be removed.
constexpr int kMailboxNotRemoved = 2987;
/// A messaging server never has this many mailboxes of one family.
constexpr int kMostIdAttempts = 10000;

std::string VolumeOf(const MailBase& base) {
    return base.path.substr(0, base.path.find(':'));
}

/// The entries of a directory, of the kind that the attributes ask for; none if it cannot be read.
std::optional<std::vector<QXENTRY_INFO>> Entries(ConnectionHandle connection, std::string_view path,
                                                 bool directories) {
    DirectoryHandle handle = kNoDirectoryHandle;
    if (QXAllocTemporaryDirectoryHandle(connection, kNoDirectoryHandle, path, handle)) {
        return std::nullopt;
    }
    std::vector<QXENTRY_INFO> entries;
    const SearchAttributes attributes = directories ? kSearchDirectories : kSearchAllFiles;
    std::uint32_t sequence = kScanStart;
    ServerResult result = kSuccess;
    for (QXENTRY_INFO found; (result = QXIntScanDirEntryInfo(connection, handle, attributes,
                                                             sequence, "*", found)) == kSuccess;) {
        if (found.IsDirectory() == directories) entries.push_back(found);
    }
    QXDeallocateDirectoryHandle(connection, handle);
    // Only running out of entries ends a listing that is complete.
    if (result != kErrNotFound) return std::nullopt;
    return entries;
}

/// Asks again while the server does not know the user yet.
int MapUser(std::string_view user, ConnectionHandle connection, const MailBase& base,
            ObjectId& id) {
    for (;;) {
        const DsResult result = QXDSMapNameToID(NModelDS::context, connection, user, id);
        if (result == kSuccess) return kSuccess;
        const std::string question = TrusteeSynchronizationQuestion(base.database.volumeName);
        if (ShowMessage(question, MB_RETRYCANCEL | MB_ICONQUESTION, str::kCaption) != IDRETRY) {
            return result;
        }
    }
}

int Grant(ConnectionHandle connection, std::string_view path, ObjectId id, FileRights rights,
          int code) {
    const ServerResult result = QXAddTrustee(connection, kNoDirectoryHandle, path, id, rights);
    if (result != kSuccess) Report(str::kInsufficientRights, code);
    return result;
}

/// Clears the files' attributes, so that none keeps them from being erased, and erases them.
void EraseFiles(ConnectionHandle connection, const std::string& directory) {
    for (const QXENTRY_INFO& file :
         Entries(connection, directory, false).value_or(std::vector<QXENTRY_INFO>())) {
        QXSetFileAttributes(connection, kNoDirectoryHandle, directory + "\\" + file.name,
                            kSearchAllFiles, 0);
    }
    QXIntEraseFiles(connection, kNoDirectoryHandle, directory + "\\*", kSearchHiddenAndSystem);
}

/// Copies the files of one directory; a failure has been reported with the code.
int CopyFiles(ConnectionHandle connection, VolumeNumber volume, const std::string& from,
              const TAB& to, int code) {
    const std::optional<std::vector<QXENTRY_INFO>> files = Entries(connection, from, false);
    if (!files) {
        Report(str::kInsufficientRights, code - 1);
        return kErrInvalidPath;
    }
    for (const QXENTRY_INFO& file : *files) {
        TAB source{.name = file.name,
                   .directory = from,
                   .connection = connection,
                   .volume = volume,
                   .nameSpace = file.nameSpace};
        TAB destination = to;
        destination.name = file.name;
        const CopyOutcome outcome = QXCopyFile(source, destination, kCopyAttributes);
        if (outcome.result != CopyOutcome::Result::kCopied) {
            Report(str::kInsufficientRights, code);
            return outcome.error ? outcome.error : kErrRequesterFailure;
        }
    }
    return kSuccess;
}

/// Gives the user its rights to the new mailbox, to the folders in it and to the public files.
int FurnishMailbox(ConnectionHandle connection, const MailBase& base, const std::string& mailbox,
                   ObjectId userId) {
    if (const int failure = Grant(connection, mailbox, userId, kMailboxRights, 2974)) {
        return failure;
    }
    int code = 2975;
    for (const std::string_view folder : kMailboxFolders) {
        const std::string path = mailbox + "\\" + std::string(folder);
        QXCreateDirectory(connection, kNoDirectoryHandle, path, 0);
        if (const int failure = Grant(connection, path, userId, kMailboxRights, code++)) {
            return failure;
        }
    }
    for (const std::string_view file : kPublicFiles) {
        const std::string path = base.Public(file);
        const FileRights rights = GetObjectsFileRights(connection, path, userId) | kPublicRights;
        if (const int failure = Grant(connection, path, userId, rights, code++)) return failure;
    }
    return kSuccess;
}

/// A mailbox that was just made holds nothing but its empty folders.
void RemoveEmptyMailbox(ConnectionHandle connection, const std::string& mailbox) {
    for (const std::string_view folder : kMailboxFolders) {
        QXDeleteDirectory(connection, kNoDirectoryHandle, mailbox + "\\" + std::string(folder));
    }
    QXDeleteDirectory(connection, kNoDirectoryHandle, mailbox);
}

}  // namespace

bool MailboxCopy::IsMadeFor(std::string_view someone) const {
    return destination.connection != kNoConnection && EqualsIgnoringCase(user, someone);
}

FileRights GetObjectsFileRights(ConnectionHandle connection, std::string_view path, ObjectId id) {
    std::uint32_t sequence = 0;
    for (std::vector<FileTrustee> trustees;
         QXIntScanForTrustees(connection, kNoDirectoryHandle, path, sequence, trustees) == kSuccess;
         trustees.clear()) {
        for (const FileTrustee& trustee : trustees) {
            if (trustee.objectID == id) return trustee.rights;
        }
        if (trustees.empty()) break;
    }
    return 0;
}

int CreateMailDirs(std::string_view user, std::string& id, const MailBase& base,
                   ConnectionHandle connection, MailboxCopy* made) {
    if (!IsValidMailboxId(id)) {
        Report(str::kConsoleOutOfMemory, 2973);
        return -1;
    }
    ObjectId userId = 0;
    if (const int result = MapUser(user, connection, base, userId)) return result;

    for (const char* folder : {"\\KVB", "\\KVB\\MAIL", "\\KVB\\MAIL\\USERS"}) {
        QXCreateDirectory(connection, kNoDirectoryHandle, base.path + folder, 0);
    }
    ServerResult created = kErrNotFound;
    for (int attempt = 0; attempt < kMostIdAttempts; ++attempt) {
        created = QXCreateDirectory(connection, kNoDirectoryHandle, base.Mailbox(id), 0);
        if (created != kErrNotFound) break;
        IncrementFileName(id);
    }
    if (created != kSuccess) {
        ShowMessage({str::kMailboxIdExists, ToUpper(id)}, MB_ICONEXCLAMATION, str::kCaption);
        return created;
    }

    const std::string mailbox = base.Mailbox(id);
    if (const int failure = FurnishMailbox(connection, base, mailbox, userId)) {
        RemoveEmptyMailbox(connection, mailbox);
        return failure;
    }
    if (made) {
        VolumeNumber volume = 0;
        QXGetVolumeNumber(connection, VolumeOf(base), volume);
        *made = {.user = std::string(user),
                 .destination = {.directory = mailbox, .connection = connection, .volume = volume}};
    }
    return kSuccess;
}

int DeleteMailDirs(std::string_view user, std::string_view id, const MailBase& base,
                   ConnectionHandle connection, MailPolicy& policy) {
    if (!IsValidMailboxId(id)) {
        Report(str::kConsoleOutOfMemory, 2979);
        return -1;
    }
    ObjectId userId = 0;
    if (const DsResult result = QXDSMapNameToID(NModelDS::context, connection, user, userId)) {
        Report(str::kInvalidName, 2980);
        return result;
    }
    if (policy == MailPolicy::kUndecided) policy = AskRetainMail();
    const bool deletes = policy == MailPolicy::kDelete ||
                         (policy == MailPolicy::kAsk &&
                          ShowMessage({str::kDeleteMailOf, ToUpper(id)},
                                      MB_YESNO | MB_ICONINFORMATION, str::kCaption) == IDYES);
    if (!deletes) return kSuccess;

    // Deeper levels are not visited, so a directory that still holds something stays.
    const std::string mailbox = base.Mailbox(id);
    for (const QXENTRY_INFO& folder :
         Entries(connection, mailbox, true).value_or(std::vector<QXENTRY_INFO>())) {
        const std::string path = mailbox + "\\" + folder.name;
        EraseFiles(connection, path);
        QXDeleteDirectory(connection, kNoDirectoryHandle, path);
    }
    EraseFiles(connection, mailbox);
    const ServerResult removed = QXDeleteDirectory(connection, kNoDirectoryHandle, mailbox);
    if (removed != kSuccess && removed != kErrInvalidPath) {
        Report(str::kInsufficientRights, kMailboxNotRemoved);
        return removed;
    }

    for (const std::string_view file : kPublicFiles) {
        const ServerResult result =
            QXDeleteTrustee(connection, kNoDirectoryHandle, base.Public(file), userId);
        if (result != kSuccess && result != kErrNoSuchTrustee) {
            Report(str::kInsufficientRights, kMailboxNotRemoved);
            return result;
        }
    }
    return kSuccess;
}

int CopyMailDirs(std::string_view id, const MailBase& base, ConnectionHandle connection,
                 const MailboxCopy& to) {
    if (!IsValidMailboxId(id) || to.destination.connection == kNoConnection) {
        Report(str::kConsoleOutOfMemory, 2981);
        return -1;
    }
    VolumeNumber volume = 0;
    if (const ServerResult result = QXGetVolumeNumber(connection, VolumeOf(base), volume)) {
        Report(str::kInsufficientRights, 2982);
        return result;
    }
    const std::string source = base.Mailbox(id);
    const std::optional<std::vector<QXENTRY_INFO>> folders = Entries(connection, source, true);
    if (!folders) {
        Report(str::kInsufficientRights, 2983);
        return kErrInvalidPath;
    }
    for (const QXENTRY_INFO& folder : *folders) {
        TAB into = to.destination;
        into.directory += "\\" + folder.name;
        QXCreateDirectory(into.connection, kNoDirectoryHandle, into.directory, 0);
        const std::string from = source + "\\" + folder.name;
        if (const int result = CopyFiles(connection, volume, from, into, 2985)) return result;
    }
    return CopyFiles(connection, volume, source, to.destination, 2986);
}

}  // namespace mail

int MailboxAlreadyOnMsgServer(ContextHandle, ConnectionHandle connection,
                              const char* messagingServer, const char* mailboxId) {
    using namespace mail;
    const std::string_view server = messagingServer ? messagingServer : "";
    const std::string_view id = mailboxId ? mailboxId : "";
    if (server.empty() || id.empty()) {
        Report(str::kConsoleOutOfMemory, 2979);
        return -1;
    }
    const std::optional<MailBase> base = ReadMailBase(server);
    if (!base || !IsValidMailboxId(id)) return 1;
    DirectoryHandle handle = kNoDirectoryHandle;
    const ServerResult result =
        QXAllocTemporaryDirectoryHandle(connection, kNoDirectoryHandle, base->Mailbox(id), handle);
    if (result == kSuccess) QXDeallocateDirectoryHandle(connection, handle);
    // Only a path that the server knows to be missing is free; any other failure tells nothing.
    return result == kErrInvalidPath ? 0 : 1;
}
