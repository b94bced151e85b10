#include "print/queues/queue_pages.h"

#include "client/qxcalls/queues.h"
#include "framework/messages.h"
#include "platform/windows/input.h"
#include "resources/print_queues/queues.h"
#include "schema/lists/attr_list.h"

namespace qxspool {
namespace {

using namespace queue_identification;

/// Each box shows a permission, where the status keeps a bit that forbids.
constexpr std::pair<int, std::uint32_t> kFlags[] = {
    {kUsersSubmit, kQueueNoSubmit},
    {kServersAttach, kQueueNoNewServers},
    {kServersService, kQueueNoService},
};

/// A queue made a moment ago may take its server a while to know.
constexpr int kIdAttempts = 2001;

}  // namespace

QIdentificationDlg::QIdentificationDlg(TWindowsObject* window, ResourceName name,
                                       NModelDSDetails& model, std::optional<std::string> reference)
    : IdentificationPage(window, std::move(name), model, kIdentification),
      reference(std::move(reference)) {
    for (const auto& [box, bit] : kFlags) {
        OnChild(box, BN_CLICKED, &QIdentificationDlg::FlagClicked);
    }
}

void QIdentificationDlg::SetupWindow() {
    IdentificationPage::SetupWindow();
    if (reference) {
        SetItemText(kPlace, *reference);
        return;
    }
    const std::vector<std::string> volumes = List("Volume").Strings();
    if (!volumes.empty()) SetItemText(kPlace, volumes.front());
    ReadFlags();
}

void QIdentificationDlg::ReadFlags() {
    const WaitCursor wait;
    int result = FindQueueOnServer(Model().ObjectName(), queue, kIdAttempts);
    if (result == kSuccess) result = QXReadQueueCurrentStatus2(queue.connection, queue.id, status);
    if (result == kSuccess) {
        flagsRead = true;
        for (const auto& [box, bit] : kFlags) CheckItem(box, (status & bit) == 0);
        return;
    }
    for (const auto& [box, bit] : kFlags) EnableItem(box, false);
    ShowError(IsResult(result, kErrNoQueueRights) ? str::kNoRightToReadJobList
                                                  : str::kCannotReadQueueId);
}

void QIdentificationDlg::FlagClicked() {
    flagsChanged = true;
    SetChanged();
}

bool QIdentificationDlg::CanClose() {
    if (!IdentificationPage::CanClose()) return false;
    if (!flagsChanged || !flagsRead) return true;
    // Only the flags that the user changed go over the status as it is now: what another
    // workstation changed meanwhile stays.
    std::uint32_t changed = status;
    if (QXReadQueueCurrentStatus2(queue.connection, queue.id, changed) != kSuccess)
        changed = status;
    for (const auto& [box, bit] : kFlags) {
        const bool allowed = IsItemChecked(box);
        if (allowed == ((status & bit) == 0)) continue;
        changed = allowed ? changed & ~bit : changed | bit;
    }
    // A failure here keeps nothing else from being saved.
    if (QXSetQueueCurrentStatus2(queue.connection, queue.id, changed) != kSuccess) {
        ShowWarning(str::kCannotSetOperatorFlags, str::kErrorCaption);
    } else {
        status = changed;
        flagsChanged = false;
    }
    return true;
}

QConnectionDlg::QConnectionDlg(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, queue_assignments::kTemplate),
      model(model),
      servers(this, queue_assignments::kPrintServers),
      printers(this, queue_assignments::kPrinters) {}

void QConnectionDlg::SetupWindow() {
    MpewDialog::SetupWindow();
    servers.Fill(model.List("Server").Strings());
    printers.Fill(model.List("Device").Strings());
}

}  // namespace qxspool
