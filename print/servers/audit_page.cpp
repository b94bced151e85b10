/*
 * Shows and edits a print server's auditing: the log itself, and the enabled flag and size limit
 * in the 40-byte header file beside it. Opening the page looks up the directory once, and both
 * paths are built from it, so no file is touched while auditDir is empty. The enable button, the
 * limit box and the spins change only controls and members; CanClose writes the header, and only
 * after a change. Viewing and deleting the log act at once. Limits show in thousands of bytes but
 * are stored in bytes, so the value as read is remembered to spare an untouched limit from
 * rounding.
 */
#include "print/servers/audit_page.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "client/qxnet/names.h"
#include "client/qxpsrv/print_servers.h"
#include "dirhelpers/full_name.h"
#include "framework/messages.h"
#include "platform/system/files.h"
#include "platform/system/format.h"
#include "platform/windows/input.h"
#include "resources/print_servers/print_servers.h"

namespace qxprtsrv {
namespace {

using namespace print_server_audit;

constexpr std::string_view kLogFile = "\\PRTHOST.LOG";
constexpr std::string_view kHeaderFile = "\\PRTHOST.AUD";
/// One step of the limit: room for a thousand jobs' lines.
constexpr std::uint32_t kLimitStep = 682000;
// Tied to the two step constants: 682000 bytes / 1000 jobs = 682. Change the three together, or
// the size and job fields drift apart as the user spins.
constexpr std::uint32_t kBytesPerJob = 682;
constexpr std::uint32_t kNoLimit = 0xFFFFFFFF;
constexpr std::uint32_t kJobsPerStep = 1000;

std::string WithCommas(std::uint64_t number) {
    return FormatNumber(std::to_string(number), true);
}

// Drops the commas, then reads digits up to the first other character: "1,364 KB" gives 1364, and
// empty text gives 0.
std::uint64_t NumberOf(const std::string& text) {
    const std::string digits = FormatNumber(text, false);
    std::uint64_t number = 0;
    for (const char digit : digits) {
        if (digit < '0' || digit > '9') break;
        number = number * 10 + std::uint64_t(digit - '0');
    }
    return number;
}

bool IsMissing(std::error_code error) {
    return error == std::errc::no_such_file_or_directory;
}

bool IsTooMany(std::error_code error) {
    return error == std::errc::too_many_files_open;
}

// Reads from the current position, so it expects a file just opened. The length is set before
// anything can fail, and is 0 when it cannot be told. Fewer than 40 bytes give no header; a longer
// file gives its first 40, and the caller compares the length if that matters.
std::optional<PsAuditHeader> ReadHeader(File& file, std::uint64_t& length) {
    const Result<std::uint64_t> size = file.Length();
    length = size ? *size : 0;
    PsAuditHeader header;
    std::array<char, sizeof header> bytes{};
    const Result<std::size_t> read = file.Read(bytes);
    if (!read || *read < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    return header;
}

}  // namespace

PsAuditHeader PsAuditHeader::New() {
    PsAuditHeader header;
    // Both texts have 15 characters, so the last byte of each 16-byte array keeps its zero. The
    // copy does not check the room: a text of more than 16 would run past the array.
    std::ranges::copy(std::string_view("Version=1.00   "), header.version.begin());
    std::ranges::copy(std::string_view("Jan 1, 1900    "), header.date.begin());
    return header;
}

std::string FormatNumber(std::string_view text, bool insert) {
    // Commas go first even when grouping is wanted, so text that is already grouped does not get
    // them twice.
    std::string plain;
    std::ranges::copy_if(text, std::back_inserter(plain), [](char c) { return c != ','; });
    if (!insert) return plain;
    std::string grouped;
    for (std::size_t index = 0; index < plain.size(); ++index) {
        // A comma goes before a character when those from it to the end number a multiple of
        // three: in "1234567" at index 1 (6 left) and index 4 (3 left). The test on index keeps
        // "123" from starting with one.
        if (index > 0 && (plain.size() - index) % 3 == 0) grouped += ',';
        grouped += plain[index];
    }
    return grouped;
}

// Goes from the object's host server attribute to the server's name, then to a connection, then to
// the object's ID there, which names the directory. Each failure shows its message here, so a
// caller that gets none need not report it again.
std::optional<std::string> FindAuditDirectory(const NModelDSDetails& printServer) {
    const std::string& name = printServer.ObjectName();
    const DSNameParts parts = DSRemoveNameFromFullName(name);
    if (parts.parent.empty() || parts.parent == "[Root]") {
        ShowMessage({str::kInvalidPrintServerName, name}, MB_OK | MB_ICONEXCLAMATION,
                    str::kErrorCaption);
        return std::nullopt;
    }
    const auto failed = [] {
        ShowMessage(str::kNoAuditDirectory, MB_OK | MB_ICONEXCLAMATION, str::kErrorCaption);
        return std::nullopt;
    };
    std::string host;
    if (QXPSCfgGetFirstPrintServerAttr(PrintConfigMode::kDirectoryObject, NModelDS::context, name,
                                       PrintServerAttribute::kHostServer, host) != kSuccess) {
        return failed();
    }
    const std::string server = DSRemoveNameFromFullName(host).value;
    ConnectionHandle connection = kNoConnection;
    std::uint32_t id = 0;
    // The ID is asked over the host server's own connection, because the path built from it lies
    // on that server's volume.
    if (QXGetConnectionHandle(server, connection) != kSuccess ||
        QXDSMapNameToID(NModelDS::context, connection, name, id) != kSuccess) {
        return failed();
    }
    return Format("%s/SYS:SYSTEM\\%08X", server, QXLongSwap(id));
}

PsAuditDlg::PsAuditDlg(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, kTemplate),
      model(model),
      limitKilobytes(this, kLimitKilobytes, kLimitKilobytesSpin),
      maximumJobs(this, kMaximumJobs, kMaximumJobsSpin) {
    OnCommand(kView, &PsAuditDlg::ViewAuditLog);
    OnCommand(kDelete, &PsAuditDlg::DeleteAuditLog);
    OnCommand(kEnable, &PsAuditDlg::ChangeEnableAuditLogStatus);
    OnCommand(kLimit, &PsAuditDlg::CBLimitAuditLogSize);
    // Both spins share one handler, so a click on either moves the size and the jobs together.
    OnChild(kLimitKilobytesSpin, &PsAuditDlg::MSLimitAuditLogSize);
    OnChild(kMaximumJobsSpin, &PsAuditDlg::MSLimitAuditLogSize);
}

// Dereferences auditDir, as HeaderPath does: call either only once the directory is known to be
// there.
std::string PsAuditDlg::LogPath() const {
    return *auditDir + std::string(kLogFile);
}

std::string PsAuditDlg::HeaderPath() const {
    return *auditDir + std::string(kHeaderFile);
}

void PsAuditDlg::SetupWindow() {
    auditDir = FindAuditDirectory(model);
    MpewDialog::SetupWindow();
    EnableItem(kView, false);
    // The log is only opened and measured here; its text waits for the View button, which stays
    // disabled if the log cannot be opened. A missing or short header shows auditing as off.
    // Without a directory the calls below still run and show the defaults.
    if (auditDir) {
        if (Result<std::unique_ptr<File>> log = OpenFile(LogPath(), OpenMode::kRead)) {
            const Result<std::uint64_t> length = (*log)->Length();
            logSize = length ? *length : 0;
            EnableItem(kView);
        }
        if (Result<std::unique_ptr<File>> header = OpenFile(HeaderPath(), OpenMode::kRead)) {
            std::uint64_t length = 0;
            const std::optional<PsAuditHeader> read = ReadHeader(**header, length);
            auditEnabled = read && read->enabled != 0;
        }
        SetItemText(kLocation, LogPath());
    }
    ShowEnabled();
    ShowSize();
    ReadLimit();
}

void PsAuditDlg::ShowEnabled() {
    SetItemText(kEnable,
                ResourceString(auditEnabled ? str::kDisableAuditing : str::kEnableAuditing));
    SetItemText(kStatus,
                ResourceString(auditEnabled ? str::kAuditingEnabled : str::kAuditingNotEnabled));
}

void PsAuditDlg::ShowSize() {
    SetItemText(kSize, WithCommas(logSize / 1000));
}

void PsAuditDlg::ReadLimit() {
    std::uint32_t limit = kNoLimit;
    bool readable = false;
    bool kept = false;
    if (auditDir) {
        if (Result<std::unique_ptr<File>> header = OpenFile(HeaderPath(), OpenMode::kRead)) {
            readable = true;
            std::uint64_t length = 0;
            const std::optional<PsAuditHeader> read = ReadHeader(**header, length);
            // A header of another length has a limit that means nothing.
            kept = read && length == sizeof(PsAuditHeader);
            if (kept) limit = read->sizeLimit;
        }
    }
    // Both stored forms of no limit, 0 and 0xFFFFFFFF, clear the box and show "0", as does a
    // header that cannot be read.
    const bool limited = readable && limit != kNoLimit && limit > 0;
    const std::string text = limited ? WithCommas(limit / 1000) : "0";
    CheckItem(kLimit, limited);
    EnableItems({kLimitKilobytes, kMaximumJobs, kLimitKilobytesSpin, kMaximumJobsSpin}, limited);
    SetItemText(kLimitKilobytes, text);
    // The job count is derived, not stored: a limit of 1,364,000 bytes shows as 1,364 and 2,000
    // jobs.
    SetItemText(kMaximumJobs, limited ? WithCommas(limit / kBytesPerJob) : "0");
    // Remembered only for a header of the exact length; otherwise GetFileSize works out the limit
    // from the controls.
    if (kept) shownLimit = ShownLimit{limit, limited, text};
}

void PsAuditDlg::ChangeEnableAuditLogStatus() {
    SetChanged();
    auditEnabled = !auditEnabled;
    ShowEnabled();
}

void PsAuditDlg::CBLimitAuditLogSize() {
    SetChanged();
    const bool limited = IsItemChecked(kLimit);
    // The numbers stay in the disabled fields, so ticking the box again brings them back.
    EnableItems({kLimitKilobytes, kMaximumJobs, kLimitKilobytesSpin, kMaximumJobsSpin}, limited);
    if (limited) FocusItem(kLimitKilobytes);
}

void PsAuditDlg::MSLimitAuditLogSize(TMessage& message) {
    SetChanged();
    // Starts from the fields, not from the stored limit, so typed numbers count and bytes below a
    // thousand are gone after a click.
    std::uint64_t limit = NumberOf(ItemText(kLimitKilobytes)) * 1000;
    std::uint64_t jobs = NumberOf(ItemText(kMaximumJobs));
    if (message.wParam == SB_LINEUP) {
        // The limit is stored in 32 bits, so a step that would pass 4,294,967,295 leaves both
        // fields alone.
        if (limit + kLimitStep > std::numeric_limits<std::uint32_t>::max()) return;
        limit += kLimitStep;
        jobs += kJobsPerStep;
    } else {
        // Anything but SB_LINEUP counts down. From 1,000 the first click gives 318, and the next
        // does nothing, as 318,000 is less than a step. The jobs stop at 0 by themselves, since
        // the user may have typed a number that does not match the size.
        if (limit < kLimitStep) return;
        limit -= kLimitStep;
        jobs = jobs >= kJobsPerStep ? jobs - kJobsPerStep : 0;
    }
    SetItemText(kLimitKilobytes, WithCommas(limit / 1000));
    SetItemText(kMaximumJobs, WithCommas(jobs));
}

std::uint32_t PsAuditDlg::GetFileSize() const {
    // The limit shows in whole KB: one that the user left as it was shown is kept to the byte.
    const bool limited = IsItemChecked(kLimit);
    // With 1,500,750 stored the field shows "1,500"; left alone, it is saved as 1,500,750 and not
    // 1,500,000. Likewise a stored 0 stays 0 while the box stays clear, instead of becoming
    // 0xFFFFFFFF.
    if (shownLimit && shownLimit->limited == limited &&
        (!limited || ItemText(kLimitKilobytes) == shownLimit->text)) {
        return shownLimit->stored;
    }
    if (!limited) return kNoLimit;
    // Only the size field is stored; the job count merely illustrates it. The product is capped in
    // 64 bits before it is narrowed, so 5,000,000 does not wrap to a small limit.
    return std::uint32_t(std::min<std::uint64_t>(NumberOf(ItemText(kLimitKilobytes)) * 1000,
                                                 std::numeric_limits<std::uint32_t>::max()));
}

void PsAuditDlg::ViewAuditLog() {
    if (!auditDir) return;
    Result<std::unique_ptr<File>> log = OpenFile(LogPath(), OpenMode::kRead);
    if (!log) {
        const std::error_code error = log.Error();
        const UiText text = IsMissing(error)   ? UiText(str::kAuditLogMissing, *auditDir)
                            : IsTooMany(error) ? UiText(str::kAuditLogTooManyFiles)
                                               : UiText(str::kAuditLogDenied);
        ShowMessage(text, MB_OK, str::kWarningCaption);
        return;
    }
    const Result<std::uint64_t> length = (*log)->Length();
    const std::uint64_t size = length ? *length : 0;
    // The log is measured anew at each press, and the text is loaded again only if the size
    // differs from the one on display.
    if (logShown && size == logSize) return;
    logSize = size;
    ShowSize();
    const Result<std::string> text = (*log)->ReadAll();
    if (!text) {
        ShowMessage(str::kAuditLogDenied, MB_OK, str::kWarningCaption);
        return;
    }
    SetItemText(kLog, *text);
    logShown = true;
}

void PsAuditDlg::DeleteAuditLog() {
    // Without its directory there is no file to delete, and none on the workstation is touched.
    if (!auditDir) {
        ShowMessage(str::kCannotDeleteAuditLog, MB_OK | MB_ICONEXCLAMATION, str::kErrorCaption);
        return;
    }
    if (ShowMessage({str::kDeleteAuditLog, *auditDir}, MB_OKCANCEL, str::kDeleteAuditLogCaption) !=
        IDOK) {
        return;
    }
    if (RemoveFile(LogPath())) {
        ShowMessage(str::kCannotDeleteAuditLog, MB_OK | MB_ICONEXCLAMATION, str::kErrorCaption);
        return;
    }
    // Forgetting that a log was shown makes the next View load the file whatever its size.
    logSize = 0;
    logShown = false;
    ShowSize();
    SetItemText(kLog, "");
}

// Each failure shows a message and still answers true, so a header that cannot be written does not
// hold the window open.
bool PsAuditDlg::CanClose() {
    if (!GetChanged()) return true;
    const auto refuse = [](int text) {
        ShowMessage(text, MB_OK, str::kWarningCaption);
        return true;
    };
    // Without the directory there is no header file, and none can be made: the settings are not
    // kept.
    if (!auditDir) return refuse(str::kCannotCreateAuditHeader);
    Result<std::unique_ptr<File>> file = OpenFile(HeaderPath(), OpenMode::kReadWrite);
    PsAuditHeader header;
    if (file) {
        std::uint64_t length = 0;
        // Starting from the header on file preserves its version, date and reserved field; one too
        // short to read is replaced by a new one. Only a missing file is created: after other
        // errors a file may exist, and it is left alone.
        header = ReadHeader(**file, length).value_or(PsAuditHeader::New());
    } else if (IsMissing(file.Error())) {
        file = OpenFile(HeaderPath(), OpenMode::kCreate);
        if (!file) return refuse(str::kCannotCreateAuditHeader);
        header = PsAuditHeader::New();
    } else {
        return refuse(IsTooMany(file.Error()) ? str::kAuditHeaderTooManyFiles
                                              : str::kAuditHeaderDenied);
    }
    header.enabled = auditEnabled ? 1 : 0;
    header.sizeLimit = GetFileSize();
    std::string bytes(sizeof header, '\0');
    std::memcpy(bytes.data(), &header, sizeof header);
    // Reading the header moved the position, so the write must first go back to the start. Each
    // call yields an error when it fails, and the first failure skips the rest. Close is checked
    // too, as a write may fail only then.
    if ((*file)->Seek(0) || (*file)->Write(bytes) || (*file)->Close()) {
        return refuse(str::kAuditHeaderDenied);
    }
    return true;
}

}  // namespace qxprtsrv
