#include "print/printers/status_page.h"

#include "client/common/results.h"
#include "client/qxpsrv/print_definitions.h"
#include "framework/dialog.h"
#include "framework/messages.h"
#include "platform/classes/edit.h"
#include "platform/classes/list_box.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "platform/windows/message_loop.h"
#include "resources/print_printers/printers.h"

namespace qxprtdev {
namespace {

using namespace printer_status;

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr int kFirstTimer = 1;
constexpr int kLastTimer = 16;
constexpr std::uint32_t kWhole = 10000;
constexpr unsigned kLastForm = 255;
constexpr int kFormDigits = 255;

constexpr int kJobFields[] = {kQueue,    kDescription,     kJobNumber,
                              kForm,     kCopiesRequested, kCopiesComplete,
                              kCopySize, kBytesPrinted,    kPercent};
constexpr int kButtons[] = {kPause, kStart, kAbortJob, kMountForm, kEject};

/// Which of Pause, Start, Mount Form and Eject Page the state allows.
struct Allowed {
    bool pause;
    bool start;
    bool mount;
    bool eject;
};

Allowed AllowedBy(std::uint8_t status) {
    switch (status) {
    case kPrinterWaitingForJob: return {true, false, true, true};
    case kPrinterWaitingForForm: return {false, false, true, false};
    case kPrinterPrinting: return {true, false, false, false};
    case kPrinterPaused:
    case kPrinterStopped: return {false, true, true, true};
    default: return {false, false, false, false};
    }
}

int MessageFor(int result) {
    if (IsResult(result, kErrPrintServerDown)) return str::kPrintServerNotResponding;
    if (IsResult(result, kErrInvalidConnection)) return str::kNotAttachedToPrintServer;
    if (IsResult(result, kErrNotPrintServerOperator)) return str::kNotPrintServerOperator;
    return str::kPrinterStatusError;
}

/// Chooses the form to mount among those of the printer's container, or by its number.
class NMountFormDlg : public NDialog {
public:
    NMountFormDlg(TWindowsObject* parent, NModelDSDetails& model, ContextHandle context,
                  std::uint16_t& form)
        : NDialog(parent, mount_form::kTemplate),
          model(model),
          context(context),
          form(form),
          list(this, mount_form::kForms),
          number(this, mount_form::kNumber, kFormDigits + 1) {
        BindHelp(mount_form::kHelp, help::kMountForm);
        OnChild(mount_form::kForms, LBN_SELCHANGE, &NMountFormDlg::FormChosen);
    }

    bool CanClose() override {
        const std::optional<std::int64_t> chosen = ParseInteger(number.Text());
        if (!chosen || *chosen < 0 || *chosen > kLastForm) {
            ShowError(str::kFormOutOfRange);
            number.Focus();
            return false;
        }
        form = static_cast<std::uint16_t>(*chosen);
        return true;
    }

protected:
    void SetupWindow() override {
        NDialog::SetupWindow();
        number.SetText("");
        SetItemText(mount_form::kContainer, model.GetParentContextString());
        ScanHandle scan = 0;
        std::string name;
        std::uint16_t defined = 0, length = 0, width = 0;
        if (context == kNoContext ||
            QXPSPDFGETFIRSTFORM(kConfigMode, context, scan, name, defined, length, width)) {
            return;
        }
        do {
            list.SetItemData(list.AddString(name), defined);
        } while (!QXPSPDFGETNEXTFORM(scan, name, defined, length, width));
        QXPSPDFENDNEXT(scan);
    }

private:
    void FormChosen() {
        const int chosen = list.GetSelIndex();
        if (chosen < 0) return;
        number.SetText(std::to_string(list.GetItemData(chosen)));
    }

    NModelDSDetails& model;
    const ContextHandle context;
    std::uint16_t& form;
    TListBox list;
    TEdit number;
};

}  // namespace

std::uint32_t PercentComplete(std::uint16_t copies, std::uint16_t complete, std::uint32_t size,
                              std::uint32_t printed) {
    if (copies == 0) return kWhole;
    // In 64 bits, so that a large copy does not wrap round.
    std::uint64_t percent = std::uint64_t(complete) * kWhole / copies;
    if (complete < copies && size != 0) {
        percent += std::uint64_t(printed) * 100 / size * 100 / copies;
    }
    return static_cast<std::uint32_t>(percent);
}

PrtStatusDialog::PrtStatusDialog(TWindowsObject* window, NModelDSDetails& model,
                                 PrintServerConnection connection, std::uint8_t printer,
                                 std::uint8_t level)
    : MpewDialog(window, kTemplate),
      model(model),
      connection(connection),
      printer(printer),
      level(level),
      forms(QXDSDuplicateContext(model.Context())) {
    OnMessage(WM_TIMER, [this] { Refresh(); });
    OnCommand(kPause, [this] {
        Act(QXPSComPausePrinter);
        FocusItem(kStart);
    });
    OnCommand(kStart, [this] { Act(QXPSComStartPrinter); });
    OnCommand(kAbortJob, [this] { Act(QXPSComAbortPrintJob); });
    OnCommand(kEject, [this] { Act(QXPSComEjectPage); });
    OnCommand(kMountForm, &PrtStatusDialog::MountForm);
}

void PrtStatusDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    ClearJob();
    if (forms.IsValid()) QXPSPDFLOCATEDBANDSETCONTEXT(kConfigMode, forms, model.ObjectName());
    for (const int button : kButtons) EnableItem(button, false);
    // A print server that does not answer now is not asked again.
    if (!Refresh()) return;
    for (int id = kFirstTimer; id <= kLastTimer && !timer; ++id) {
        if (SetTimer(Handle(), id, kPeriod)) timer = id;
    }
    if (!timer) ShowError(str::kNoPrinterTimer);
}

void PrtStatusDialog::WMDestroy(TMessage& message) {
    StopTimer();
    MpewDialog::WMDestroy(message);
}

void PrtStatusDialog::StopTimer() {
    if (timer) KillTimer(Handle(), timer);
    timer = 0;
}

bool PrtStatusDialog::Refresh() {
    PrinterStatusReply status;
    if (const int result = QXPSComGetPrinterStatus(connection, printer, status)) {
        StopTimer();
        for (const int button : kButtons) EnableItem(button, false);
        ShowError(MessageFor(result));
        return false;
    }
    ShowStatus(status);
    if (status.queue.empty()) {
        EnableItem(kAbortJob, false);
        if (jobShown) ClearJob();
        return true;
    }
    PrintJobStatusReply job;
    if (QXPSComGetPrintJobStatus(connection, printer, job) != kSuccess) return true;
    ShowJob(job);
    if (IsOperator()) EnableItem(kAbortJob);
    return true;
}

void PrtStatusDialog::Show(int id, const std::string& text) {
    std::string& last = shown[id];
    if (last == text) return;
    last = text;
    SetItemText(id, text);
}

void PrtStatusDialog::ShowStatus(const PrinterStatusReply& status) {
    if (IsOperator()) {
        const Allowed allowed = AllowedBy(status.status);
        EnableItem(kPause, allowed.pause);
        EnableItem(kStart, allowed.start);
        EnableItem(kMountForm, allowed.mount);
        EnableItem(kEject, allowed.eject);
    }
    Show(kStatus, status.trouble != kPrinterNoTrouble
                      ? ResourceString(str::kPrinterTroubles + status.trouble)
                      : ResourceString(str::kPrinterStates + status.status));
    Show(kMountedForm,
         status.formName.empty() ? std::to_string(status.mountedForm) : status.formName);
    Show(kServiceMode, ResourceString(str::kServiceModes + status.serviceMode));
}

void PrtStatusDialog::ShowJob(const PrintJobStatusReply& job) {
    jobShown = true;
    Show(kQueue, job.queue.starts_with('.') ? job.queue.substr(1) : job.queue);
    Show(kDescription, job.description);
    Show(kJobNumber, Format("%8.8lX", static_cast<unsigned long>(job.job)));
    Show(kForm, std::to_string(job.form));
    Show(kCopiesRequested, std::to_string(job.copies));
    Show(kCopySize, std::to_string(job.copySize));
    Show(kCopiesComplete, std::to_string(job.copiesComplete));
    Show(kBytesPrinted, std::to_string(job.bytesPrinted));
    const std::uint32_t percent =
        PercentComplete(job.copies, job.copiesComplete, job.copySize, job.bytesPrinted);
    Show(kPercent, std::to_string(percent / 100));
}

void PrtStatusDialog::ClearJob() {
    jobShown = false;
    for (const int id : kJobFields) Show(id, "");
}

void PrtStatusDialog::Act(int (*call)(PrintServerConnection, std::uint8_t)) {
    Acted(call(connection, printer));
}

void PrtStatusDialog::Acted(int result) {
    // A refusal leaves the page as it is. One by the network's database, its disk full or another
    // program holding it, is told, since the page would not say why nothing happened.
    if (result == kSuccess) {
        Refresh();
    } else {
        ShowDatabaseFailure(result);
    }
}

void PrtStatusDialog::MountForm() {
    std::uint16_t form = 0;
    if (NMountFormDlg(this, model, forms, form).Execute() != IDOK) return;
    Acted(QXPSComMountForm(connection, printer, form));
}

}  // namespace qxprtdev
