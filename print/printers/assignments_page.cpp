#include "print/printers/assignments_page.h"

#include <ranges>

#include "dircore/classes.h"
#include "dircore/names.h"
#include "dircore/select/select_object.h"
#include "dirhelpers/same_object.h"
#include "framework/messages.h"
#include "pagectl/fields/unreadable_note.h"
#include "platform/system/format.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "print/common/bindery_queue.h"
#include "resources/print_printers/printers.h"
#include "schema/lists/typed_lists.h"

namespace qxprtdev {
namespace {

using namespace printer_assignments;

enum Column { kName, kPriorityColumn, kColumnCount };
constexpr int kColumnWidths[kColumnCount] = {265, 60};

constexpr int kHighestPriority = 1;
constexpr int kLowestPriority = 10;

std::string PriorityText(std::uint32_t priority) {
    return Format("%2d", static_cast<int>(priority));
}

bool Ask(const UiText& question) {
    return ShowMessage(question, MB_OKCANCEL | MB_ICONEXCLAMATION, str::kWarningCaption) == IDOK;
}

}  // namespace

PrtConnectionDialog::PrtConnectionDialog(TWindowsObject* window, NModelDSDetails& model)
    : MpewDialog(window, kTemplate),
      model(model),
      grid(this, LBS_NOTIFY | LBS_MULTIPLESEL, kQueues, kColumnCount, kQueues),
      priority(this, kPriority, kPrioritySpin,
               SpinChoice::Numbers(kHighestPriority, kLowestPriority)),
      defaultQueue(this, kDefaultQueue) {
    OnChild(kQueues, LBN_SELCHANGE, &PrtConnectionDialog::SelectionChanged);
    // Coming back to the grid offers Delete for the rows still selected, to whoever may operate.
    OnChild(kQueues, LBN_SETFOCUS,
            [this] { EnableItem(kDelete, grid.CountSelects() > 0 && MayOperate()); });
    OnCommand(kAdd, &PrtConnectionDialog::AddClubRow);
    OnCommand(kDelete, &PrtConnectionDialog::DeleteClubRow);
    OnChild(kDefaultQueue, CBN_SELCHANGE, [this] {
        if (settingUp) return;
        defaultChanged = true;
        SetChanged();
    });
    priority.OnStep([this] { PriorityStep(); });
}

void PrtConnectionDialog::SetupWindow() {
    settingUp = true;
    MpewDialog::SetupWindow();
    // An empty list would look as though the printer served no queue.
    ShowUnreadable(*this, kUnreadable, model.List("Queue"));
    const AttrList& server = model.List("Print Server");
    if (!server.IsEmpty()) SetItemText(kPrintServer, server.GetString(0));
    for (const DsValue& value : model.List("Queue").Values()) {
        const auto& queue = std::get<Typed_Name_T>(value);
        grid.AddRow(grid.CountRows());
        grid.AddString(queue.objectName);
        grid.AddString(PriorityText(queue.level));
        defaultQueue.AddString(queue.objectName);
    }
    const AttrList& chosen = model.List("Default Queue");
    if (!chosen.IsEmpty()) defaultQueue.SetSelIndex(defaultQueue.FindExactString(chosen[0]));

    const int width = GetClientRect(grid.Handle()).Width() - GetSystemMetrics(SM_CXVSCROLL);
    int total = 0;
    for (const int share : kColumnWidths) total += share;
    for (int column = 0; column < kColumnCount; ++column) {
        grid.SetColWidth(column, width * kColumnWidths[column] / total);
    }
    grid.FitColWidth(kName);
    grid.ClearSelects();
    grid.Redraw();
    EnableItem(kDelete, false);
    priority.Enable(false);
    EnableItem(kDefaultQueue, chosen.CanModify());
    EnableItem(kAdd, model.List("Queue").CanModify());
    queuesChanged = false;
    defaultChanged = false;
    settingUp = false;
}

bool PrtConnectionDialog::OnList(std::string_view name) const {
    if (name.empty()) return true;
    for (int row = 0; row < grid.CountRows(); ++row) {
        const std::string listed = grid.GetString(row, kName).value_or("");
        if (DSObjCmp(model.Context(), listed, name) == kSuccess) return true;
    }
    return false;
}

void PrtConnectionDialog::SelectionChanged() {
    const int row = grid.GetNextSelect();
    const bool enable = row != NClub::kNoRow && MayOperate();
    // Only a priority that may be changed steps.
    EnableItem(kDelete, enable);
    priority.Enable(enable);
    if (!enable) return;
    const auto shown = LeadingInteger(grid.GetString(row, kPriorityColumn).value_or(""));
    priority.SetPosition(static_cast<int>(shown) - kHighestPriority);
}

void PrtConnectionDialog::AddClubRow() {
    const NFlatBrowserXfer chosen = SelectObjects(
        this,
        {.context = model.GetParentContextString(), .classes = {std::string(classes::kQueue)}});
    const bool hadQueues = defaultQueue.GetCount() > 0;
    for (const std::string& name : chosen.names) {
        if (OnList(name)) continue;
        const int shownPriority = priority.Position() + kHighestPriority;
        if (!F6QueueThing(name)) continue;
        grid.AddRow(grid.CountRows());
        grid.AddString(name);
        grid.AddString(PriorityText(shownPriority));
        defaultQueue.AddString(name);
        grid.FitColWidth(kName);
        grid.Redraw();
        queuesChanged = true;
        SetChanged();
    }
    // The first queue becomes the default.
    if (!hadQueues && defaultQueue.GetCount() > 0) {
        defaultQueue.SetSelIndex(0);
        defaultChanged = true;
    }
}

void PrtConnectionDialog::DeleteClubRow() {
    const std::vector<int> selected = grid.SelectedRows();
    if (selected.empty()) return;
    grid.DisableUpdate();
    bool removedEntry = false;
    for (const int row : selected | std::views::reverse) {
        const std::string name = grid.GetString(row, kName).value_or("");
        grid.DeleteRow(row);
        queuesChanged = true;
        const int entry = defaultQueue.FindExactString(name);
        if (entry >= 0) {
            defaultQueue.DeleteString(entry);
            removedEntry = true;
        }
        SetChanged();
    }
    // The default is then the first queue that is left.
    if (removedEntry) {
        defaultQueue.SetSelIndex(defaultQueue.GetCount() > 0 ? 0 : -1);
        defaultChanged = true;
    }
    EnableItem(kDelete, false);
    priority.Enable(false);
    grid.EnableUpdate();
}

void PrtConnectionDialog::PriorityStep() {
    if (!MayOperate()) return;
    const std::vector<int> selected = grid.SelectedRows();
    if (selected.empty()) return;
    grid.DisableUpdate();
    for (const int row : selected) {
        grid.ClearCell(row, kPriorityColumn);
        grid.AddString(PriorityText(priority.Position() + kHighestPriority), row, kPriorityColumn);
    }
    grid.EnableUpdate();
    queuesChanged = true;
    SetChanged();
}

bool PrtConnectionDialog::CanClose() {
    if (defaultChanged) {
        AttrList& chosen = model.List("Default Queue");
        chosen.DeleteAll();
        // With no queue left there is no default.
        const std::string text = defaultQueue.Text();
        if (!text.empty()) chosen.Add(text);
    }
    if (queuesChanged) {
        AttrList& queues = model.List("Queue");
        queues.DeleteAll();
        for (int row = 0; row < grid.CountRows(); ++row) {
            const std::string name = grid.GetString(row, kName).value_or("");
            if (name.empty()) continue;
            const auto level = LeadingInteger(grid.GetString(row, kPriorityColumn).value_or(""));
            queues.AddValue(Typed_Name_T{name, static_cast<std::uint32_t>(level), 0});
        }
    }
    return true;
}

bool PrtConnectionDialog::F6QueueThing(const std::string& queue) {
    const WaitCursor wait;
    // By its full name, so that a queue of another container is found, and no namesake.
    const std::optional<std::string> reference = print_pages::BinderyReferenceOf(queue);
    if (!reference) return true;
    const std::size_t slash = reference->find('\\');
    if (slash == std::string::npos) return Ask(str::kAddQueueAnyway);
    const AttrList& printServer = model.List("Print Server");
    // Without a print server there is nobody to serve the queue yet.
    if (printServer.IsEmpty()) return true;
    const std::string server = reference->substr(0, slash);
    if (!Ask({str::kQueueIsReference, MakeShortName(queue), server})) return false;
    // Only what this set-up logs in to is closed after it: the user's own connections stay.
    print_pages::BinderyConnections connections;
    const print_pages::QueueQuestions questions{
        .cannot = str::kAddQueueAnyway, .buttons = MB_OKCANCEL, .askWithoutLogin = false};
    return print_pages::ServeBinderyQueue(this, connections, server, reference->substr(slash + 1),
                                          ToUpper(MakeShortName(printServer.GetString(0))),
                                          questions) == print_pages::QueueChoice::kKeep;
}

}  // namespace qxprtdev
