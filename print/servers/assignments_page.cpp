#include "print/servers/assignments_page.h"

#include <charconv>

#include "client/qxpsrv/print_config.h"
#include "dircore/classes.h"
#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "dirhelpers/same_object.h"
#include "framework/messages.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/system/format.h"
#include "platform/windows/input.h"
#include "resources/browser/dialogs.h"
#include "resources/print_common/bindery_queue.h"
#include "resources/print_servers/print_servers.h"
#include "resources/schema/model_strings.h"
#include "schema/lists/typed_lists.h"
#include "schema/models/print_printer.h"

namespace qxprtsrv {
namespace {

using namespace print_server_assignments;
using print_pages::QueueChoice;

constexpr int kColumnCount = 2;
constexpr int kColumnWidths[kColumnCount] = {275, 60};
constexpr int kMaxPrinterNumber = 254;

std::optional<int> NumberOf(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) return {};
    return number;
}

}  // namespace

PsConnectionDlg::PsConnectionDlg(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, kTemplate),
      model(model),
      grid(this, LBS_NOTIFY | LBS_MULTIPLESEL, kGrid, kColumnCount, kGrid) {
    OnCommand(kAdd, &PsConnectionDlg::AddPrinter);
    OnCommand(kDelete, &PsConnectionDlg::DeletePrinter);
    OnCommand(kPrinterNumber, &PsConnectionDlg::EditPrinterNum);
    OnChild(kGrid, LBN_SELCHANGE, &PsConnectionDlg::HandleSelection);
    OnChild(kGrid, LBN_DBLCLK, &PsConnectionDlg::EditPrinterNum);
}

void PsConnectionDlg::SetupWindow() {
    MpewDialog::SetupWindow();
    numberInUse.reset();
    changed = false;
    // An empty grid would look as though the server served no printer.
    ShowUnreadable(*this, kUnreadable, model.List("Printer"));
    for (const DsValue& value : model.List("Printer").Values()) {
        const auto& printer = std::get<Typed_Name_T>(value);
        const int row = grid.CountRows();
        grid.AddRow(row);
        grid.AddString(printer.objectName);
        grid.AddString(Format("%3d", int(printer.level)));
        if (printer.level < numberInUse.size()) numberInUse.set(printer.level);
    }
    const int width = GetClientRect(grid.Handle()).Width() - GetSystemMetrics(SM_CXVSCROLL);
    for (int column = 0; column < kColumnCount; ++column) {
        grid.SetColWidth(column,
                         width * kColumnWidths[column] / (kColumnWidths[0] + kColumnWidths[1]));
    }
    grid.FitColWidth(0);
    grid.ClearSelects();
    EnableItems({kDelete, kPrinterNumber}, false);
    EnableItem(kAdd, model.List("Printer").CanModify());
}

void PsConnectionDlg::HandleSelection() {
    const bool mayModify = model.List("Printer").CanModify();
    EnableItem(kDelete, mayModify && grid.CountSelects() > 0);
    EnableItem(kPrinterNumber, mayModify && grid.CountSelects() == 1);
}

void PsConnectionDlg::Changed() {
    changed = true;
    SetChanged();
}

std::optional<int> PsConnectionDlg::GetPrinterNum() {
    for (int number = 0; number <= kMaxPrinterNumber; ++number) {
        if (numberInUse.test(number)) continue;
        numberInUse.set(number);
        return number;
    }
    return std::nullopt;
}

bool PsConnectionDlg::OnList(std::string_view printer) const {
    for (int row = 0; row < grid.CountRows(); ++row) {
        if (DSObjCmp(NModelDS::context, grid.GetString(row, 0).value_or(""), printer) == kSuccess) {
            return true;
        }
    }
    return false;
}

void PsConnectionDlg::AddPrinter() {
    const NFlatBrowserXfer picked =
        SelectObjects(this, {.context = ParentName(model.ObjectName()),
                             .classes = {std::string(classes::kPrinter)},
                             .selectionLabel = ResourceString(str::kSelectedObjectsLabel)});
    for (const std::string& printer : picked.names) {
        if (printer.empty() || OnList(printer)) continue;
        const std::optional<int> number = GetPrinterNum();
        if (!number) {
            ShowError(str::kNoMorePrinters, str::kErrorCaption);
            continue;
        }
        if (!F6QueueThing(printer)) continue;
        grid.AddRow(0);
        grid.AddString(printer, 0, 0);
        grid.AddString(Format("%3d", *number), 0, 1);
        grid.FitColWidth(0);
        grid.Redraw();
        Changed();
    }
}

void PsConnectionDlg::DeletePrinter() {
    if (grid.CountSelects() == 0) return;
    grid.DisableUpdate();
    for (int row = grid.GetNextSelect(); row != NClub::kNoRow; row = grid.GetNextSelect()) {
        if (const std::optional<int> number = NumberOf(grid.GetString(row, 1).value_or(""))) {
            if (*number >= 0 && *number < int(numberInUse.size())) numberInUse.reset(*number);
        }
        grid.DeleteRow(row);
        Changed();
    }
    grid.EnableUpdate();
    EnableItems({kDelete, kPrinterNumber}, false);
}

void PsConnectionDlg::EditPrinterNum() {
    // Also from a double-click, which whoever may not change the printers cannot renumber by.
    if (grid.CountSelects() != 1 || !model.List("Printer").CanModify()) return;
    const int row = grid.GetNextSelect();
    const int old = NumberOf(grid.GetString(row, 1).value_or("")).value_or(-1);
    int number = old;
    if (PsEditPrinterNumDlg(this, numberInUse, number).Execute() != IDOK || number == old) return;
    grid.ClearCell(row, 1);
    grid.AddString(Format("%d", number), row, 1);
    if (old >= 0 && old < int(numberInUse.size())) numberInUse.reset(old);
    numberInUse.set(number);
    grid.Redraw();
    Changed();
}

bool PsConnectionDlg::CanClose() {
    if (!changed) return true;
    AttrList& printers = model.List("Printer");
    printers.DeleteAll();
    for (int row = 0; row < grid.CountRows(); ++row) {
        const std::string name = grid.GetString(row, 0).value_or("");
        if (name.empty()) continue;
        const int number = NumberOf(grid.GetString(row, 1).value_or("")).value_or(0);
        printers.AddValue(Typed_Name_T{name, std::uint32_t(number), 0});
    }
    return true;
}

bool PsConnectionDlg::F6QueueThing(const std::string& printer) {
    const WaitCursor wait;
    const Use<ModelDSPRINTER> model = NModelDSDetails::GetWorkingCopy<ModelDSPRINTER>(printer);
    // All of them: a printer without queues has no "Queue" to read by name.
    if (!model || !model->ReadDetails()) {
        return ShowMessage({str::kCannotCheckQueues, MakeShortName(printer)}, MB_YESNO,
                           str::kWarningCaption) == IDYES;
    }
    const std::string printServer = ToUpper(MakeShortName(this->model.ObjectName()));
    print_pages::BinderyConnections connections;
    auto& queues = model->List<TypedNameList>("Queue");
    std::string removed;
    // What is removed on the way leaves the list that is walked as it was.
    for (const DsValue& value : queues.Values()) {
        const std::string queue = std::get<Typed_Name_T>(value).objectName;
        const std::optional<std::string> reference = print_pages::BinderyReferenceOf(queue);
        if (!reference) continue;
        QueueChoice choice = QueueChoice::kKeep;
        const std::size_t slash = reference->find('\\');
        if (slash == std::string::npos) {
            choice = print_pages::AskAboutQueue({str::kCannotAssociateQueue, queue, ""});
        } else {
            const std::string server = reference->substr(0, slash);
            const std::string binderyQueue = reference->substr(slash + 1);
            const std::string text = ResourceString(str::kBinderyQueueReference, queue, server);
            const int answer = SQOptionBox(this, text).Execute();
            choice = answer == IDCANCEL ? QueueChoice::kCancel
                     : answer == IDNO   ? QueueChoice::kRemove
                                        : print_pages::ServeBinderyQueue(
                                              this, connections, server, binderyQueue, printServer,
                                              {{str::kCannotAssociateQueue, queue, server}});
        }
        if (choice == QueueChoice::kCancel) return false;
        if (choice == QueueChoice::kRemove) {
            queues.DeleteValue(value);
            removed += (removed.empty() ? "" : ", ") + queue;
        }
    }
    if (!removed.empty() && !model->Modify(NModelDSDetails::Pairs::kUpdate)) {
        ShowMessage({str::kCannotRemoveQueue, removed, MakeShortName(printer)}, MB_OK,
                    str::kWarningCaption);
    }
    return true;
}

PsEditPrinterNumDlg::PsEditPrinterNumDlg(TWindowsObject* parent,
                                         const std::bitset<256>& numberInUse, int& number)
    : NDialog(parent, printer_number::kTemplate),
      numberInUse(numberInUse),
      number(number),
      edit(this, printer_number::kNumber, 5) {
    BindHelp(printer_number::kHelp, help::kPrinterNumber);
}

void PsEditPrinterNumDlg::SetupWindow() {
    NDialog::SetupWindow();
    edit.SetText(std::to_string(number));
    edit.SelectAll();
}

bool PsEditPrinterNumDlg::CanClose() {
    const std::optional<int> typed = NumberOf(edit.Text());
    if (typed && *typed == number) return true;
    const auto refuse = [&](int text) {
        ShowError(text, str::kConsoleName);
        edit.Focus();
        return false;
    };
    if (!typed || *typed < 0 || *typed > kMaxPrinterNumber) return refuse(str::kPrinterNumberRange);
    if (numberInUse.test(*typed)) return refuse(str::kPrinterNumberInUse);
    number = *typed;
    return true;
}

SQOptionBox::SQOptionBox(TWindowsObject* parent, std::string message)
    : NDialog(parent, queue_option::kTemplate), message(std::move(message)) {
    OnCommand(queue_option::kContinue, &SQOptionBox::Continue);
    BindHelp(queue_option::kHelp, help::kConfigureQueue);
}

void SQOptionBox::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(queue_option::kMessage, message);
    CheckItem(queue_option::kConfigure);
}

void SQOptionBox::Continue() {
    EndWith(IsItemChecked(queue_option::kConfigure) ? IDYES : IDNO);
}

}  // namespace qxprtsrv
