#include "print/queues/job_list_page.h"

#include "client/common/print_job_record.h"
#include "client/qxcalls/bindery.h"
#include "client/qxcalls/queues.h"
#include "controls/shown_meanwhile.h"
#include "framework/messages.h"
#include "platform/system/format.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/message_loop.h"
#include "print/queues/job_details_dialog.h"
#include "resources/print_queues/queues.h"
#include "schema/lists/attr_list.h"

namespace qxspool {
namespace {

using namespace job_list;

enum Column { kPosition, kName, kDescription, kForm, kState, kNumber, kColumnCount };
constexpr int kColumnWidths[kColumnCount] = {35, 105, 165, 40, 60, 70};

std::string StateOf(const QXQueueJobStruct& entry) {
    if (entry.servicingServer != 0) return ResourceString(str::kJobActive);
    if (entry.controlFlags & kJobHolds) return ResourceString(str::kJobHeld);
    if (entry.controlFlags & kJobEntryOpen) return ResourceString(str::kJobAdding);
    return ResourceString(str::kJobReady);
}

/// A job's change that the server refused is left for the next refresh to show. One that the
/// network's database refused, its disk full or another program holding it, would be refused for
/// every other job alike: it is told, and the rest are not tried.
bool ToldAsTheNetworks(ServerResult result) {
    return result != kSuccess && ShowDatabaseFailure(result);
}

}  // namespace

QJobListDlg::QJobListDlg(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, kTemplate),
      model(model),
      grid(this, LBS_NOTIFY | LBS_MULTIPLESEL, kGrid, kColumnCount, kGrid) {
    OnMessage(WM_TIMER, &QJobListDlg::Refresh);
    OnCommand(kDelete, &QJobListDlg::JobDelete);
    OnCommand(kDetails, &QJobListDlg::JobDetail);
    OnCommand(kHold, &QJobListDlg::JobHold);
    OnCommand(kResume, &QJobListDlg::JobRelease);
    OnChild(kGrid, LBN_SELCHANGE, &QJobListDlg::SelectionChanged);
    OnChild(kGrid, LBN_SETFOCUS, &QJobListDlg::SelectionChanged);
    OnChild(kGrid, LBN_DBLCLK, [this] {
        if (!busy && grid.CountSelects() == 1) JobDetail();
    });
}

void QJobListDlg::SetupWindow() {
    MpewDialog::SetupWindow();
    ProbeRights();
    SetItemText(kQueueName, model.ObjectTitle());
    if (!queue.connection) FindQueueOnServer(model.ObjectName(), queue);

    // Less the room of the vertical scroll bar, which a long list shows.
    const int width = GetClientRect(grid.Handle()).Width() - GetSystemMetrics(SM_CXVSCROLL);
    int total = 0;
    for (const int share : kColumnWidths) total += share;
    for (int column = 0; column < kColumnCount; ++column) {
        grid.SetColWidth(column, width * kColumnWidths[column] / total);
    }
    BuildJobList({});
    EnableItems({kDelete, kDetails, kHold, kResume}, false);
    timer = StartRefreshTimer(Handle(), kPeriod);
}

void QJobListDlg::WMDestroy(TMessage& message) {
    StopTimer();
    MpewDialog::WMDestroy(message);
}

void QJobListDlg::StopTimer() {
    if (timer) KillTimer(Handle(), timer);
    timer = 0;
}

void QJobListDlg::ProbeRights() {
    // Whoever may write the status back unchanged is an operator.
    if (model.List("Host Server").Strings().size() != 1) return;
    if (FindQueueOnServer(model.ObjectName(), queue) != kSuccess) {
        ShowError(str::kCannotReadQueueId);
        return;
    }
    std::uint32_t status = 0;
    if (QXReadQueueCurrentStatus2(queue.connection, queue.id, status) != kSuccess) return;
    isOperator = QXSetQueueCurrentStatus2(queue.connection, queue.id, status) == kSuccess;
    probeRefused = !isOperator;
}

void QJobListDlg::BuildJobList(const std::vector<std::uint32_t>& selected,
                               const std::vector<std::uint32_t>& fromFocus) {
    if (FindQueueId(model.ObjectName(), queue) != kSuccess) {
        StopTimer();
        ShowError(str::kCannotReadQueueId);
        return;
    }
    QueueJobList list;
    if (const ServerResult result = QXGetQueueJobList2(queue.connection, queue.id, 0, list)) {
        StopTimer();
        ShowError(result == kErrNoQueueRights ? str::kNoRightToReadJobList
                                              : str::kCannotReadJobList);
        return;
    }
    std::vector<QXQueueJobStruct> entries;
    const auto shown = std::min<std::uint32_t>(list.total, kMaxJobs);
    for (std::uint32_t index = 0; index < shown; ++index) {
        QXQueueJobStruct entry;
        // A job that has gone meanwhile is left out.
        if (QXReadQueueJobEntry2(queue.connection, queue.id, list.jobs[index], entry)) continue;
        entries.push_back(entry);
    }

    total = list.total;
    ShowTotal();
    grid.DisableUpdate();
    grid.Clear();
    for (const QXQueueJobStruct& entry : entries) {
        const int row = grid.CountRows();
        grid.AddRow(row);
        grid.AddString(Format("%3.3u", unsigned(entry.position)));
        grid.AddString(FieldText(entry.client.bannerName));
        grid.AddString(FieldText(entry.description));
        grid.AddString(Format("%4d", int(QXWordSwap(entry.jobType))));
        grid.AddString(StateOf(entry));
        grid.AddString(Format("%8.8lX", static_cast<unsigned long>(entry.jobNumber)));
        // Entries lie packed, so their numbers are copied out before they are compared.
        const std::uint32_t number = entry.jobNumber;
        grid.SetRowItemData(row, number);
        if (std::ranges::count(selected, number)) grid.SetSelect(row, true);
    }
    PlaceFocus(fromFocus);
    grid.EnableUpdate();
    if (entries.empty()) EnableItems({kDelete, kDetails, kHold, kResume}, false);
}

void QJobListDlg::ShowTotal() {
    SetItemText(kCount, Format("%lu", static_cast<unsigned long>(total)));
}

std::vector<std::uint32_t> QJobListDlg::SelectedJobs() const {
    std::vector<std::uint32_t> jobs;
    for (const int row : grid.SelectedRows()) {
        jobs.push_back(static_cast<std::uint32_t>(grid.GetRowItemData(row)));
    }
    return jobs;
}

std::vector<std::uint32_t> QJobListDlg::JobsFromFocus() const {
    std::vector<std::uint32_t> jobs;
    for (int row = grid.GetFocusRow(); row < grid.CountRows(); ++row) {
        jobs.push_back(static_cast<std::uint32_t>(grid.GetRowItemData(row)));
    }
    return jobs;
}

void QJobListDlg::PlaceFocus(const std::vector<std::uint32_t>& fromFocus) {
    if (fromFocus.empty() || grid.CountRows() == 0) return;
    // A job that was printed meanwhile leaves its place to the next one that is still there.
    for (const std::uint32_t job : fromFocus) {
        for (int row = 0; row < grid.CountRows(); ++row) {
            if (static_cast<std::uint32_t>(grid.GetRowItemData(row)) == job) {
                grid.SetFocusRow(row);
                return;
            }
        }
    }
    grid.SetFocusRow(grid.CountRows() - 1);
}

void QJobListDlg::Refresh() {
    busy = true;
    BuildJobList(SelectedJobs(), JobsFromFocus());
    busy = false;
    SelectionChanged();
}

void QJobListDlg::SelectionChanged() {
    if (busy) return;
    const int count = grid.CountSelects();
    if (count == 0) {
        EnableItems({kDelete, kDetails, kHold, kResume}, false);
        return;
    }
    EnableItems({kDelete, kHold}, true);
    EnableItem(kDetails, count == 1);
    if (count == 1) EnableItem(kResume, true);
}

void QJobListDlg::JobDelete() {
    grid.DisableUpdate();
    for (int row = grid.GetNextSelect(); row != NClub::kNoRow;) {
        const auto job = static_cast<std::uint32_t>(grid.GetRowItemData(row));
        const ServerResult result = QXRemoveJobFromQueue2(queue.connection, queue.id, job);
        if (result == kSuccess) {
            grid.DeleteRow(row);
            if (total > 0) --total;
            row = grid.GetNextSelect(row - 1);
            continue;
        }
        // A removal that the server refused leaves the row; the next refresh shows the truth.
        const ShownMeanwhile shown(grid);
        if (ToldAsTheNetworks(result)) break;
        row = grid.GetNextSelect(row);
    }
    grid.EnableUpdate();
    // The count goes with the rows, until the list is read again.
    ShowTotal();
    SelectionChanged();
}

void QJobListDlg::JobHold() {
    const bool probed = isOperator || probeRefused;
    for (const std::uint32_t job : SelectedJobs()) {
        QXQueueJobStruct entry;
        if (QXReadQueueJobEntry2(queue.connection, queue.id, job, entry)) continue;
        if (entry.servicingServer || (entry.controlFlags & (kJobHolds | kJobEntryOpen))) continue;
        entry.controlFlags |= isOperator ? kJobOperatorHold : kJobUserHold;
        if (probed &&
            ToldAsTheNetworks(QXChangeQueueJobEntry2(queue.connection, queue.id, entry))) {
            break;
        }
    }
    Refresh();
}

void QJobListDlg::JobRelease() {
    bool written = false;
    for (const std::uint32_t job : SelectedJobs()) {
        QXQueueJobStruct entry;
        if (QXReadQueueJobEntry2(queue.connection, queue.id, job, entry)) continue;
        if (entry.servicingServer || !(entry.controlFlags & kJobHolds) ||
            (entry.controlFlags & kJobEntryOpen)) {
            continue;
        }
        entry.controlFlags = 0;
        const ServerResult result = QXChangeQueueJobEntry2(queue.connection, queue.id, entry);
        if (ToldAsTheNetworks(result)) break;
        written |= result == kSuccess;
    }
    if (written) Refresh();
}

void QJobListDlg::JobDetail() {
    if (grid.CountSelects() != 1 || !(isOperator || probeRefused)) return;
    const auto job = static_cast<std::uint32_t>(grid.GetRowItemData(grid.GetNextSelect()));
    QXQueueJobStruct entry;
    if (QXReadQueueJobEntry2(queue.connection, queue.id, job, entry)) return;
    JobRights rights = JobRights::kNone;
    // Whoever may write the job back unchanged may edit it; an operator as an operator.
    if (!entry.servicingServer &&
        QXChangeQueueJobEntry2(queue.connection, queue.id, entry) == kSuccess) {
        rights = isOperator ? JobRights::kOperator : JobRights::kOwner;
    }
    if (entry.controlFlags & kJobEntryOpen) return;

    StopTimer();
    NJobDtlDlg(this, model, queue, job, rights).Execute();
    Refresh();
    timer = StartRefreshTimer(Handle(), kShortPeriod);
}

}  // namespace qxspool
