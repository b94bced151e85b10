#include "print/queues/job_details_dialog.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include "client/common/print_job_record.h"
#include "client/qxcalls/bindery.h"
#include "client/qxcalls/queues.h"
#include "client/qxnet/names.h"
#include "client/qxpsrv/print_definitions.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/system/format.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "platform/windows/message_loop.h"
#include "resources/print_queues/queues.h"

namespace qxspool {
namespace {

using namespace job_details;

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr unsigned kMaxCopies = 65000;
constexpr unsigned kMaxTabSize = 18;
constexpr unsigned kMaxPosition = 999;
constexpr int kDefaultTabSize = 8;

/// Every control that edits, with its label; the dates of entry only show.
constexpr int kEditing[] = {
    kDescription,     kUserHold,     kOperatorHold, kPosition,   kPositionLabel,
    kCopies,          kCopiesLabel,  kContents,     kByteStream, kText,
    kTabSize,         kTabSizeLabel, kFormFeed,     kNotify,     kForm,
    kFormLabel,       kBannerBox,    kName,         kNameLabel,  kBannerName,
    kBannerNameLabel, kDefer,        kTargetDate,   kTargetTime, kTargetDateLabel,
    kTargetTimeLabel, IDOK,
};

/// Stores the edit's text unless the field has it already; false, after saying so and taking the
/// focus, for a text that does not fit.
template <std::size_t N>
bool Store(std::array<char, N>& field, const TEdit& edit) {
    const std::string text = edit.Text();
    if (text == FieldText(field) || SetFieldText(field, text)) return true;
    ShowError(str::kQueueJobTextTooLong);
    edit.Focus();
    return false;
}

/// The job as it is now, with each field and flag that the user changed from what was shown: what
/// another workstation changed, and the user did not, stays as they left it.
QXQueueJobStruct Merged(const QXQueueJobStruct& shown, const QXQueueJobStruct& mine,
                        QXQueueJobStruct now) {
    const auto bits = [](std::uint16_t was, std::uint16_t wanted, std::uint16_t current) {
        const auto changed = static_cast<std::uint16_t>(was ^ wanted);
        return static_cast<std::uint16_t>((current & ~changed) | (wanted & changed));
    };
    if (mine.description != shown.description) now.description = mine.description;
    if (mine.jobType != shown.jobType || mine.client.formName != shown.client.formName) {
        now.jobType = mine.jobType;
        now.client.formName = mine.client.formName;
    }
    now.controlFlags = bits(shown.controlFlags, mine.controlFlags, now.controlFlags);
    if (mine.targetTime != shown.targetTime) now.targetTime = mine.targetTime;

    const QueuePrintJob& was = shown.client;
    const QueuePrintJob& wanted = mine.client;
    QueuePrintJob& print = now.client;
    print.printFlags = bits(was.printFlags, wanted.printFlags, print.printFlags);
    if (wanted.copies != was.copies) print.copies = wanted.copies;
    if (wanted.tabSize != was.tabSize) print.tabSize = wanted.tabSize;
    if (wanted.bannerName != was.bannerName) print.bannerName = wanted.bannerName;
    if (wanted.bannerFile != was.bannerFile) print.bannerFile = wanted.bannerFile;
    return now;
}

/// The server gives a removed job's number to the next job that it takes in.
bool IsSameJob(const QXQueueJobStruct& one, const QXQueueJobStruct& other) {
    return one.entryTime == other.entryTime && one.clientId == other.clientId &&
           one.clientStation == other.clientStation;
}

std::tm LocalTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::optional<unsigned> Number(std::string_view text) {
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

QueueJobTime ToBytes(const std::tm& time) {
    const int year = time.tm_year + 1900;
    const int yearByte = year < 1980 ? 80 : year >= 2000 ? year - 2000 : year - 1900;
    return {std::uint8_t(yearByte),     std::uint8_t(time.tm_mon + 1), std::uint8_t(time.tm_mday),
            std::uint8_t(time.tm_hour), std::uint8_t(time.tm_min),     std::uint8_t(time.tm_sec)};
}

}  // namespace

QueTEdit::QueTEdit(TWindowsObject* parent, int id, int textLength, unsigned maximum,
                   unsigned minimum)
    : BaseQXEdit(parent, id, textLength, EditMode::kDigits), maximum(maximum), minimum(minimum) {
    OnNotify(EN_CHANGE, &QueTEdit::Validate);
    OnMessage(kValidate, &QueTEdit::Report);
}

std::optional<unsigned> QueTEdit::GetVal() const {
    return Number(Text());
}

/// Only what the user typed: the dialog shows what the job holds. A field emptied on the way to
/// another number is asked about at OK.
void QueTEdit::Validate() {
    if (!IsModified() || Text().empty()) return;
    const std::optional<unsigned> value = GetVal();
    if (!value || !InRange(*value)) Post(kValidate);
}

void QueTEdit::Report() const {
    ShowMessage(str::kInvalidEntry, MB_OK, str::kCaption);
    Focus();
}

bool QueTEdit::Check() {
    const std::optional<unsigned> value = GetVal();
    if (value && InRange(*value)) return true;
    Report();
    if (!value) SetText(std::to_string(minimum));
    return false;
}

NJobDtlDlg::NJobDtlDlg(TWindowsObject* parent, NModelDSDetails& model, const QueueOnServer& queue,
                       std::uint32_t job, JobRights rights)
    : NDialog(parent, kTemplate),
      model(model),
      queue(queue),
      job(job),
      rights(rights),
      forms(QXDSDuplicateContext(NModelDS::context)),
      description(this, kDescription, static_cast<int>(sizeof entry.description)),
      position(this, kPosition, 5, kMaxPosition, 1),
      copies(this, kCopies, 7, kMaxCopies, 1),
      tabSize(this, kTabSize, 4, kMaxTabSize, 1),
      name(this, kName, static_cast<int>(sizeof entry.client.bannerName)),
      bannerName(this, kBannerName, static_cast<int>(sizeof entry.client.bannerFile)),
      form(this, kForm, 256),
      entryDate(this, kEntryDate),
      entryTime(this, kEntryTime),
      targetDate(this, kTargetDate),
      targetTime(this, kTargetTime) {
    BindHelp(kHelp, help::kJobDetails);
    OnMessage(WM_TIMER, &NJobDtlDlg::ReadJob);
    Track(kPosition, EN_CHANGE, {&positionChanged});
    Track(kCopies, EN_CHANGE, {&clientChanged});
    Track(kTabSize, EN_CHANGE, {&clientChanged});
    Track(kDescription, EN_CHANGE, {&entryChanged});
    Track(kUserHold, BN_CLICKED, {&entryChanged});
    Track(kOperatorHold, BN_CLICKED, {&entryChanged});
    Track(kName, EN_CHANGE, {&clientChanged});
    Track(kBannerName, EN_CHANGE, {&clientChanged});
    Track(kFormFeed, BN_CLICKED, {&clientChanged});
    Track(kNotify, BN_CLICKED, {&clientChanged});
    Track(kTargetDate, EN_CHANGE, {&entryChanged, &targetDateChanged});
    Track(kTargetTime, EN_CHANGE, {&entryChanged, &targetTimeChanged});
    // A notification has one handler: the form, kept in both, marks both.
    Track(kForm, CBN_SELCHANGE, {&entryChanged, &clientChanged});
    OnChild(kDefer, BN_CLICKED, &NJobDtlDlg::DeferClicked);
    OnChild(kBannerBox, BN_CLICKED, &NJobDtlDlg::BannerClicked);
    OnChild(kText, BN_CLICKED, [this] { ContentsClicked(true); });
    OnChild(kByteStream, BN_CLICKED, [this] { ContentsClicked(false); });
}

void NJobDtlDlg::Track(int id, int notification, std::initializer_list<bool*> flags) {
    OnChild(id, notification, [this, changed = std::vector<bool*>(flags)] {
        if (initialising) return;
        for (bool* flag : changed) *flag = true;
        EnableItem(IDOK);
    });
}

void NJobDtlDlg::SetupWindow() {
    initialising = true;
    NDialog::SetupWindow();
    if (forms.IsValid()) {
        QXPSPDFLOCATEDBANDSETCONTEXT(kConfigMode, forms, model.ObjectName());
    }
    loaded = false;
    ReadJob();
    entryChanged = clientChanged = positionChanged = false;
    targetDateChanged = targetTimeChanged = false;
    EnableItems({IDOK, kEntryDate, kEntryTime, kEntryDateLabel, kEntryTimeLabel}, false);
    timer = StartRefreshTimer(Handle(), kPeriod);
    initialising = false;
}

void NJobDtlDlg::WMDestroy(TMessage& message) {
    StopTimer();
    NDialog::WMDestroy(message);
}

void NJobDtlDlg::StopTimer() {
    if (timer) KillTimer(Handle(), timer);
    timer = 0;
}

bool NJobDtlDlg::IsGone(ServerResult result) {
    if (result != kErrNoQueueJob) return false;
    StopTimer();
    DisableControls();
    if (loaded) SetItemText(kStatus, ResourceString(str::kJobRemoved));
    return true;
}

ServerResult NJobDtlDlg::ReadShownJob(QXQueueJobStruct& read) const {
    const ServerResult result = QXReadQueueJobEntry2(queue.connection, queue.id, job, read);
    if (result || !loaded || IsSameJob(read, shown)) return result;
    return kErrNoQueueJob;
}

void NJobDtlDlg::ReadJob() {
    QXQueueJobStruct read;
    if (const ServerResult result = ReadShownJob(read)) {
        if (IsGone(result)) return;
        StopTimer();
        ShowError(result == kErrNoJobRights ? str::kNoRightToExamineJob : str::kCannotReadQueueJob);
        DisableControls();
        return;
    }
    entry = read;
    const bool editable = ShowJobStatus();
    if (!editable) DisableControls();
    if (loaded) return;
    loaded = true;
    const bool wasInitialising = std::exchange(initialising, true);
    shown = entry;
    Fill();
    initialising = wasInitialising;
}

bool NJobDtlDlg::ShowJobStatus() {
    const bool userHold = entry.controlFlags & kJobUserHold;
    const bool operatorHold = entry.controlFlags & kJobOperatorHold;
    int status = str::kJobWaiting;
    if (entry.servicingServer) {
        status = str::kJobBeingServiced;
    } else if (userHold && operatorHold) {
        status = str::kJobBothHolds;
    } else if (userHold) {
        status = str::kJobUserHold;
    } else if (operatorHold) {
        status = str::kJobOperatorHold;
    } else if (FromQueueJobTime(entry.targetTime)) {
        status = str::kJobDeferred;
    }
    SetItemText(kStatus, ResourceString(status));
    return rights != JobRights::kNone && entry.servicingServer == 0;
}

void NJobDtlDlg::DisableControls() {
    FocusItem(IDCANCEL);
    for (const int id : kEditing) EnableItem(id, false);
}

void NJobDtlDlg::Fill() {
    const bool editable = rights != JobRights::kNone && entry.servicingServer == 0;
    const bool operatorEdit = editable && rights == JobRights::kOperator;
    FillForms();

    std::string client;
    if (QXDSMapIDToName(NModelDS::context, queue.connection, entry.clientId, client) == kSuccess) {
        SetItemText(kClient, Format("%s[%d]", client, int(entry.clientStation)));
    } else {
        SetItemText(kClient, ResourceString(str::kUnknownClient));
    }
    if (const std::optional<std::time_t> entered = FromQueueJobTime(entry.entryTime)) {
        entryDate.Date(LocalTime(*entered));
        entryTime.Time(LocalTime(*entered));
    }
    ShowTarget(FromQueueJobTime(entry.targetTime), editable);

    const QueuePrintJob& print = entry.client;
    description.SetText(FieldText(entry.description));
    SetItemText(kNumber, Format("%8.8lX", static_cast<unsigned long>(entry.jobNumber)));
    name.SetText(FieldText(print.bannerName));
    bannerName.SetText(FieldText(print.bannerFile));
    position.SetText(Format("%d", int(entry.position)));
    copies.SetText(Format("%u", unsigned(CopiesOf(print))));
    std::uint32_t size = 0;
    if (QXGetQueueJobFileSize2(queue.connection, queue.id, job, size) == kSuccess) {
        SetItemText(kFileSize, Format("%lu", static_cast<unsigned long>(size)));
    }

    CheckItem(kOperatorHold, entry.controlFlags & kJobOperatorHold);
    CheckItem(kUserHold, entry.controlFlags & kJobUserHold);
    CheckItem(kFormFeed, !(print.printFlags & kPrintNoFormFeed));
    CheckItem(kNotify, print.printFlags & kPrintNotify);

    const bool banner = print.printFlags & kPrintBanner;
    CheckItem(kBannerBox, banner);
    EnableItems({kNameLabel, kName, kBannerNameLabel, kBannerName}, banner && editable);

    const bool text = print.printFlags & kPrintText;
    CheckItem(kText, text);
    CheckItem(kByteStream, !text);
    tabSize.SetText(text ? Format("%d", int(print.tabSize)) : " ");
    EnableItems({kTabSize, kTabSizeLabel}, text && editable);

    if (!editable) return;
    EnableItems({kCopiesLabel, kCopies, kFormLabel, kForm, kDescription, kBannerBox}, true);
    EnableItems({kPosition, kPositionLabel, kOperatorHold}, operatorEdit);
}

void NJobDtlDlg::FillForms() {
    ScanHandle scan = 0;
    std::string formName;
    std::uint16_t number = 0, length = 0, width = 0;
    const int result = forms.IsValid() ? QXPSPDFGETFIRSTFORM(kConfigMode, forms, scan, formName,
                                                             number, length, width)
                                       : kErrNotFound;
    // An empty choice would look as though the job had no form.
    if (ShowUnreadable(*this, kFormUnreadable, IsUnreadable(result)) || result) return;
    const std::uint16_t wanted = QXWordSwap(entry.jobType);
    do {
        const int index = form.AddString(formName);
        if (number != wanted) continue;
        form.SetSelIndex(index);
        shownForm = formName;
    } while (!QXPSPDFGETNEXTFORM(scan, formName, number, length, width));
    QXPSPDFENDNEXT(scan);
}

void NJobDtlDlg::ShowTarget(const std::optional<std::time_t>& target, bool editable) {
    CheckItem(kDefer, target.has_value());
    EnableItems({kTargetDate, kTargetTime, kTargetDateLabel, kTargetTimeLabel}, target && editable);
    if (target) {
        targetDate.Date(LocalTime(*target));
        targetTime.Time(LocalTime(*target));
    } else {
        targetDate.Clear();
        targetTime.Clear();
    }
    EnableItem(kDefer, editable);
}

void NJobDtlDlg::DeferClicked() {
    if (initialising) return;
    entryChanged = targetDateChanged = targetTimeChanged = true;
    EnableItem(IDOK);
    const bool deferred = IsItemChecked(kDefer);
    // A job that is deferred anew is proposed its time of entry.
    ShowTarget(deferred ? FromQueueJobTime(entry.entryTime) : std::nullopt, true);
    CheckItem(kDefer, deferred);
}

void NJobDtlDlg::BannerClicked() {
    if (initialising) return;
    clientChanged = true;
    EnableItem(IDOK);
    const bool banner = IsItemChecked(kBannerBox);
    EnableItems({kNameLabel, kName, kBannerNameLabel, kBannerName}, banner);
    name.SetText(banner ? FieldText(entry.client.bannerName) : " ");
    bannerName.SetText(banner ? FieldText(entry.client.bannerFile) : " ");
}

void NJobDtlDlg::ContentsClicked(bool text) {
    if (initialising) return;
    clientChanged = true;
    EnableItem(IDOK);
    CheckItem(kText, text);
    CheckItem(kByteStream, !text);
    EnableItems({kTabSize, kTabSizeLabel}, text);
    const unsigned stored = entry.client.tabSize;
    const unsigned shown = stored >= 1 && stored <= kMaxTabSize ? stored : kDefaultTabSize;
    tabSize.SetText(text ? std::to_string(shown) : " ");
}

bool NJobDtlDlg::CanClose() {
    // The target's date and time refuse what cannot be one; a deferred job needs both.
    if (!NDialog::CanClose() || !HasTarget()) return false;
    if (IsItemChecked(kText) && !tabSize.Check()) return false;
    if (!copies.Check()) return false;
    if (positionChanged && !position.Check()) return false;

    // Each change goes by the job's number alone, so the job is read as it is now first.
    QXQueueJobStruct now;
    if (positionChanged) {
        const auto place = static_cast<std::uint16_t>(*position.GetVal());
        if (!Changed(ReadShownJob(now)) ||
            !Changed(QXChangeQueueJobPosition2(queue.connection, queue.id, job, place))) {
            return false;
        }
        positionChanged = false;
    }
    if (!entryChanged && !clientChanged) return true;
    entry = shown;
    if (entryChanged && !StoreEntry()) return false;
    if (clientChanged && !StoreClient()) return false;
    // Another workstation may have changed the job meanwhile: only what the user changed is
    // written over the job as it is now.
    if (!Changed(ReadShownJob(now))) return false;
    entry = Merged(shown, entry, now);
    return Changed(QXChangeQueueJobEntry2(queue.connection, queue.id, entry));
}

bool NJobDtlDlg::HasTarget() const {
    if (!IsItemChecked(kDefer)) return true;
    const NSpinControl* const target[] = {&targetDate, &targetTime};
    for (const NSpinControl* control : target) {
        if (!control->IsEmpty()) continue;
        MessageBeep();
        control->Focus();
        return false;
    }
    return true;
}

bool NJobDtlDlg::StoreEntry() {
    if (!Store(entry.description, description)) return false;
    const std::string chosen = form.GetSelString();
    ScanHandle scan = 0;
    std::string formName;
    std::uint16_t number = 0, length = 0, width = 0;
    bool found = false;
    if (!chosen.empty() && forms.IsValid() &&
        !QXPSPDFGETFIRSTFORM(kConfigMode, forms, scan, formName, number, length, width)) {
        do {
            if (formName != chosen) continue;
            // A form's name has room in the job.
            entry.jobType = QXWordSwap(number);
            if (!SetFieldText(entry.client.formName, chosen)) entry.client.formName.fill('\0');
            found = true;
            break;
        } while (!QXPSPDFGETNEXTFORM(scan, formName, number, length, width));
        QXPSPDFENDNEXT(scan);
    }
    // A form that the user chose, and that could not be looked up, is not taken for stored.
    if (!found && chosen != shownForm) {
        ShowError(str::kCannotChangeJob);
        form.Focus();
        return false;
    }
    const auto flag = [this](std::uint16_t bit, bool on) {
        entry.controlFlags = on ? entry.controlFlags | bit : entry.controlFlags & ~bit;
    };
    flag(kJobOperatorHold, IsItemChecked(kOperatorHold));
    flag(kJobUserHold, IsItemChecked(kUserHold));

    // A target that the controls cannot show as it is, past their last year or in an hour that the
    // change to summer time skips, keeps its date, or its time of day, until the user changes that.
    // Deferring anew, or no more, changes both.
    if (!targetDateChanged && !targetTimeChanged) return true;
    if (!IsItemChecked(kDefer)) {
        entry.targetTime = kNoTargetTime;
        return true;
    }
    std::tm target{};
    targetDate.GetDate(target);
    targetTime.GetTime(target);
    const QueueJobTime typed = ToBytes(target);
    // The year, month and day come first, then the hour, minute and second.
    constexpr std::ptrdiff_t kDateBytes = 3;
    const auto split = [](auto& time) { return time.begin() + kDateBytes; };
    if (targetDateChanged) std::copy(typed.begin(), split(typed), entry.targetTime.begin());
    if (targetTimeChanged) std::copy(split(typed), typed.end(), split(entry.targetTime));
    return true;
}

bool NJobDtlDlg::StoreClient() {
    QueuePrintJob& print = entry.client;
    const auto flag = [&print](std::uint16_t bit, bool on) {
        print.printFlags = on ? print.printFlags | bit : print.printFlags & ~bit;
    };
    flag(kPrintNoFormFeed, !IsItemChecked(kFormFeed));
    flag(kPrintNotify, IsItemChecked(kNotify));
    SetCopies(print, std::uint16_t(*copies.GetVal()));
    const bool text = IsItemChecked(kText);
    flag(kPrintText, text);
    if (text) print.tabSize = std::uint8_t(*tabSize.GetVal());
    const bool banner = IsItemChecked(kBannerBox);
    flag(kPrintBanner, banner);
    return !banner || (Store(print.bannerName, name) && Store(print.bannerFile, bannerName));
}

bool NJobDtlDlg::Changed(ServerResult result) {
    if (result == kSuccess) return true;
    // The network's database, its disk full or another program holding it, is told as such.
    if (!IsGone(result) && !ShowDatabaseFailure(result)) ShowError(str::kCannotChangeJob);
    return false;
}

}  // namespace qxspool
