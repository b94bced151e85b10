/*
 * Runs the dialogs of the partition manager, from the main one with its tree browser to those it
 * opens for replicas, server partitions and aborts. Changes to the directory go through static ZRT
 * calls, and Succeeded reports their failures with a place number. After a command the main dialog
 * reads its context again from the directory. The replica dialogs instead share the NMReplicaList
 * inside the grid: they change it once the directory has accepted a change, and Update then
 * redraws the rows from it.
 */
#include "partition/dialogs.h"

#include "client/qxcalls/connections.h"
#include "dircore/move/copy_ds_entry_dialog.h"
#include "partition/app_resource.h"
#include "partition/errors.h"
#include "partition/resources/help_contexts.h"
#include "partition/resources/ids.h"
#include "partition/zrt.h"
#include "platform/system/text.h"
#include "platform/windows/dialog.h"
#include "platform/windows/input.h"

using namespace repl;

namespace qxrepl {
namespace {

/// Reports a failure of the directory with the place where it arose; true for success.
bool Succeeded(DsResult result, long where) {
    if (result == kSuccess) return true;
    NErr::ReportDSDefault(where, result);
    return false;
}

/// Reads the grid's replicas as its dialog opens; a failure has been told. A list that could not
/// be read would show as none, so the dialog then closes.
bool Fetch(NVReplicaGrid& grid, const std::string& name) {
    // The wait cursor lasts as long as this object, here until the fetch has returned.
    const WaitCursor wait;
    return grid.DSFetch(name);
}

}  // namespace

// Inside the dialogs an empty name means the root partition; this is for display and must not be
// passed on to ZRT calls in its place.
std::string ShownPartition(const std::string& partition) {
    return partition.empty() ? std::string(ZRT::kRoot) : partition;
}

void ShowNote(TWindowsObject* parent, int textId) {
    MessageBox(parent->Handle(), NAppResource::GetStr(textId), NAppResource::GetStr(str::kCaption),
               MB_OK | MB_ICONEXCLAMATION);
}

NVConfirmDlg::NVConfirmDlg(TWindowsObject* parent, int textId, HelpContext help)
    : NDialog(parent, dialog::kConfirm, &NAppResource::Module()), textId(textId) {
    OnCommand(ctl::kOk, [this] { EndWith(1); });
    OnCommand(ctl::kCancel, [this] { EndWith(0); });
    // IDCANCEL is what Windows sends for Escape, so that key counts as a no just like the cancel
    // button.
    OnCommand(IDCANCEL, [this] { EndWith(0); });
    BindHelp(ctl::kHelp, help);
}

bool NVConfirmDlg::Ask(TWindowsObject* parent, int textId, HelpContext help) {
    // Whatever result is not exactly 1 counts as a no.
    return NVConfirmDlg(parent, textId, help).Execute() == 1;
}

void NVConfirmDlg::SetupWindow() {
    NDialog::SetupWindow();
    // The text can be set only after the base class has set up the dialog's controls.
    NAppResource::SetText(*this, ctl::kQuestion, textId);
}

NVParListDlg::NVParListDlg(TWindowsObject* parent, std::string startContext)
    : NDialog(parent, dialog::kPartitions, &NAppResource::Module()),
      startContext(std::move(startContext)),
      browser(MakeChild<NVObjectBrowser>(ctl::kPartitionTree, ctl::kContext,
                                         NVObjectBrowser::Kind::kPartitionTree)) {
    OnCommand(ctl::kAddPartition, &NVParListDlg::AddPartition);
    OnCommand(ctl::kDeletePartition, &NVParListDlg::DeletePartition);
    OnCommand(ctl::kDeleteServer, &NVParListDlg::DeleteServer);
    OnCommand(ctl::kMove, &NVParListDlg::Move);
    OnCommand(ctl::kReplicas, &NVParListDlg::Replicas);
    OnCommand(ctl::kServerPartitions, &NVParListDlg::ServerPartitions);
    OnCommand(ctl::kAbortOperation, &NVParListDlg::Abort);
    OnCommand(ctl::kExit, [this] { EndWith(IDCANCEL); });
    OnChild(ctl::kPartitionTree, LBN_SELCHANGE, &NVParListDlg::UpdateButtonStatus);
    OnChild(ctl::kPartitionTree, LBN_DBLCLK, &NVParListDlg::Navigate);
    OnChild(ctl::kPartitionTree, kEnterNotification, &NVParListDlg::Navigate);
    BindHelp(ctl::kHelp, help::kPartitions);
}

void NVParListDlg::SetupWindow() {
    NDialog::SetupWindow();
    // The label has to be filled first, since Update takes the context to list from it.
    SetItemText(ctl::kContext, startContext);
    // Posted rather than sent, so that the close is handled after the setup has returned.
    if (!Update()) Post(WM_CLOSE);
}

bool NVParListDlg::Update() {
    const std::string context = ItemText(ctl::kContext);
    bool listed = false;
    {
        // The inner block ends the wait cursor as soon as the list has been read.
        const WaitCursor wait;
        listed = browser.DSFetch(context);
    }
    // Set before the result is tested, so that the replica shows after a failed read too.
    SetItemText(ctl::kReplicaRead, browser.ReplicaRead());
    if (!listed) return false;
    browser.SetSelIndex(0);
    browser.Focus();
    // Called directly because a Windows list box sends no LBN_SELCHANGE for a selection made by
    // the program.
    UpdateButtonStatus();
    return true;
}

void NVParListDlg::UpdateAfterCommand() {
    const NMObject* selected = browser.Selected();
    // The name is copied, as Update empties the list that the selected object lives in.
    const std::string name = selected ? selected->GetName() : std::string();
    if (!Update()) return;
    // The entry that was split, joined or given replicas stays selected; one that went does not.
    const int index = browser.FindObject(name);
    // -1 means that the entry is gone, and 0 is the entry that Update has selected already.
    if (index <= 0) return;
    browser.SetSelIndex(index);
    UpdateButtonStatus();
}

void NVParListDlg::UpdateButtonStatus() {
    const NMObject* object = browser.Selected();
    // The root and the way up both carry the container flag, so they have to be told apart by
    // name.
    const bool root = object && EqualsIgnoringCase(object->GetName(), ZRT::kRoot);
    const bool up = object && object->GetName() == NAppResource::GetDotDotString();
    const bool unknown = object && object->IsUnknown();
    const bool partition = object && object->IsPartition();
    // A container that is already the root of a partition does not count here, as it cannot be
    // split off again.
    const bool container = object && object->IsContainer() && !partition;
    const bool server = object && object->IsServer();
    const bool fixed = root || up || server || (object && object->IsCountry());
    EnableItem(ctl::kAddPartition, container && !root && !up && !unknown);
    // The root partition cannot be joined to a parent, but its replicas can still be managed and
    // its operations aborted.
    EnableItem(ctl::kDeletePartition, partition && !root && !unknown);
    EnableItem(ctl::kDeleteServer, server);
    EnableItem(ctl::kReplicas, partition);
    EnableItem(ctl::kServerPartitions, server);
    EnableItem(ctl::kAbortOperation, partition);
    // This stays enabled for a container that is no partition root; Move then explains with a note
    // that a partition is needed.
    EnableItem(ctl::kMove, !fixed && !unknown);
}

void NVParListDlg::Navigate() {
    // A server leads nowhere, and stays chosen.
    if (browser.DoubleClick()) Update();
}

void NVParListDlg::AddPartition() {
    if (!NVConfirmDlg::Ask(this, str::kAskSplit, help::kSplit)) return;
    // Declared outside the block so that the wait cursor is gone before the note appears.
    bool split = false;
    {
        const WaitCursor wait;
        split = DSAddPartition(browser.GetSelectedName());
    }
    if (split) ShowNote(this, str::kSplitDone);
    // The context is read again after a failure as well, so the browser shows what the directory
    // now holds.
    UpdateAfterCommand();
}

void NVParListDlg::DeletePartition() {
    if (!NVConfirmDlg::Ask(this, str::kAskJoin, help::kJoin)) return;
    {
        const WaitCursor wait;
        // The result is not needed here: a failure has been reported by the call, and the list is
        // refreshed either way.
        DSDeletePartition(browser.GetSelectedName());
    }
    UpdateAfterCommand();
}

void NVParListDlg::DeleteServer() {
    // A server's object goes only when the server no longer answers under its name.
    const std::string selected = browser.GetSelectedName();
    // Finds out whether the selected server still runs: it attaches to the server's short name and
    // compares the full name of whichever server answers with the selected one. Deletion is
    // offered if nothing answers or if another server does.
    ZRT zrt;
    zrt.CreateContext();
    zrt.SetNameContext(ZRT::kRoot);
    std::string fullName;
    zrt.CanonicalizeName(selected, fullName);
    ConnectionHandle connection = kNoConnection;
    const ServerResult attached =
        QXAttachToFileServer(ZRT::GetContextFirstName(selected), connection);
    // An existing attachment is an answer as well; any other failure is taken to mean that no
    // server runs under this name.
    if (attached != kSuccess && attached != kErrAlreadyAttached) {
        zrt.FreeContext();
        if (!NVConfirmDlg::Ask(this, str::kAskDeleteServer, help::kDeleteServer)) return;
        {
            const WaitCursor wait;
            DSDeleteServer(selected);
        }
        UpdateAfterCommand();
        return;
    }
    std::string answering;
    zrt.GetServerDN(connection, answering);
    std::string canonical;
    zrt.CanonicalizeName(answering, canonical);
    std::string selectedTypeless;
    std::string answeringTypeless;
    // Types are removed from both names, so that a difference in how they are written does not
    // make one server look like two.
    zrt.RemoveAllTypes(fullName, selectedTypeless);
    zrt.RemoveAllTypes(canonical, answeringTypeless);
    zrt.FreeContext();
    // A connection that existed before this call is left alone; only one made here is closed.
    if (attached == kSuccess) QXDetachFromFileServer(connection);
    // Without both names nothing tells that the server is not the one selected.
    if (zrt.Status() != kSuccess) {
        NErr::ReportDSDefault(80155, zrt.Status());
        return;
    }
    // If FS1.Sales is selected but FS1.Lab answers to FS1, the names differ and the selected
    // object may go. If FS1.Sales itself answers, it is kept.
    if (EqualsIgnoringCase(selectedTypeless, answeringTypeless)) {
        ShowNote(this, str::kServerRunning);
        return;
    }
    if (!NVConfirmDlg::Ask(this, str::kAskDeleteServer, help::kDeleteServer)) return;
    {
        const WaitCursor wait;
        DSDeleteServer(selected);
    }
    UpdateAfterCommand();
}

void NVParListDlg::Move() {
    // The button is also enabled for entries that are no partition roots, so the check is made
    // here.
    const NMObject* object = browser.Selected();
    if (!object || !object->IsPartition()) return ShowNote(this, str::kMoveNeedsPartition);
    NCopyDSEntryDlg move(this, browser.GetSelectedName());
    // Every result but IDCANCEL counts as a possible change and causes a new read.
    if (move.Execute() != IDCANCEL) UpdateAfterCommand();
}

void NVParListDlg::Replicas() {
    // The replica dialog passes this context on as the place where its server chooser opens.
    NVReplListDlg(this, browser.GetSelectedName(), startContext).Execute();
    UpdateAfterCommand();
}

void NVParListDlg::ServerPartitions() {
    NVServerParDlg(this, browser.GetSelectedName()).Execute();
    UpdateAfterCommand();
}

void NVParListDlg::Abort() {
    // Refreshed without regard to the result, since an abort may have changed which entries are
    // partitions.
    NVAbortParListDlg(this, browser.GetSelectedName()).Execute();
    UpdateAfterCommand();
}

// Returns false after the failure has been shown, so callers need no message of their own.
bool NVParListDlg::DSAddPartition(const std::string& container) {
    return Succeeded(ZRT::ZRTAddPartition(container), 80127);
}

bool NVParListDlg::DSDeletePartition(const std::string& root) {
    return Succeeded(ZRT::ZRTDeletePartition(root), 80141);
}

bool NVParListDlg::DSDeleteServer(const std::string& server) {
    return Succeeded(ZRT::ZRTDeleteServer(server), 80155);
}

NVReplListDlg::NVReplListDlg(TWindowsObject* parent, std::string partition, std::string context)
    : NDialog(parent, dialog::kReplicas, &NAppResource::Module()),
      partition(std::move(partition)),
      context(std::move(context)),
      grid(MakeChild<NVReplicaGrid>(ctl::kReplicaGrid, NVReplicaGrid::Kind::kReplicas)) {
    // In this dialog the control with the id kAddPartition adds a replica.
    OnCommand(ctl::kAddPartition, &NVReplListDlg::AddReplica);
    OnCommand(ctl::kChangeType, &NVReplListDlg::ChangeType);
    OnCommand(ctl::kDeleteReplica, &NVReplListDlg::DeleteReplica);
    OnCommand(ctl::kSendUpdates, &NVReplListDlg::SendUpdates);
    OnCommand(ctl::kReceiveUpdates, &NVReplListDlg::ReceiveUpdates);
    // Both ways out end with 0, because each command has taken effect by then and there is nothing
    // left to cancel.
    OnCommand(ctl::kOk, [this] { EndWith(0); });
    OnCommand(IDCANCEL, [this] { EndWith(0); });
    OnChild(ctl::kReplicaGrid, LBN_SELCHANGE, &NVReplListDlg::UpdateButtonStatus);
    OnChild(ctl::kReplicaGrid, LBN_DBLCLK, &NVReplListDlg::DoubleClicked);
    BindHelp(ctl::kHelp, help::kReplicas);
}

void NVReplListDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(ctl::kPartition, ShownPartition(partition));
    // Update is skipped when the read fails, as the dialog is closing by then.
    if (!Fetch(grid, partition)) return EndWith(0);
    Update();
}

void NVReplListDlg::Update() {
    // The replica that a command was given stays chosen, by the name that its row shows, as the
    // list may have changed under the rows; where it went, the first.
    const std::optional<int> row = SelectedRow();
    // The name must be read before the rows are rebuilt. After the replica in row 2 was deleted,
    // its name is no longer found, kept is -1 and row 0 is chosen.
    const int kept = row ? grid.List().FindReplica(grid.GetString(*row, 0).value_or("")) : -1;
    SetItemText(ctl::kServer, grid.GetMaster());
    grid.ReplicaListToBrowser();
    // An empty grid has no row to select, which leaves SelectedRow without a value.
    if (grid.CountRows() > 0) grid.SetSelect(std::max(kept, 0));
    UpdateButtonStatus();
    SetItemText(ctl::kReplicaRead, grid.List().ReplicaRead());
}

std::optional<int> NVReplListDlg::SelectedRow() const {
    const int row = grid.GetSelect();
    return row >= 0 ? std::optional(row) : std::nullopt;
}

void NVReplListDlg::UpdateButtonStatus() {
    const std::optional<int> row = SelectedRow();
    // No selection is treated like a subordinate reference, the type for which none of these
    // commands is enabled.
    const std::uint32_t type = row ? grid.GetReplicaType(*row) : kReplicaSubordinate;
    const bool ordinary = row && type != kReplicaMaster && type != kReplicaSubordinate;
    EnableItems({ctl::kChangeType, ctl::kDeleteReplica, ctl::kReceiveUpdates}, ordinary);
    // A master can send its updates to the others but is not offered receiving them, so this test
    // is wider than the one above.
    EnableItem(ctl::kSendUpdates, row && type != kReplicaSubordinate);
    ShowItem(ctl::kRepairTimestamps, false);
}

void NVReplListDlg::DoubleClicked() {
    const std::optional<int> row = SelectedRow();
    const std::uint32_t type = row ? grid.GetReplicaType(*row) : kReplicaMaster;
    // Only a read/write or read-only replica can be given another type from here; the rest get the
    // note.
    if (type == kReplicaReadWrite || type == kReplicaReadOnly) return ChangeType();
    ShowNote(this, str::kMasterTypeFixed);
}

void NVReplListDlg::AddReplica() {
    // The dialog adds the new replica to grid.List() itself, so Update has just the rows to
    // rebuild.
    NVReplAddDlg(this, partition, grid.List(), context).Execute();
    Update();
}

void NVReplListDlg::ChangeType() {
    const std::optional<int> row = SelectedRow();
    // A double click does not depend on the button's state, so the conditions are checked again
    // here.
    if (!row || grid.GetReplicaType(*row) == kReplicaSubordinate) return;
    NVReplChangeTypeDlg dialog(this, partition, grid.GetServerName(*row), grid.GetReplicaType(*row),
                               grid.List());
    // A cancelled dialog has left the list alone, so nothing needs to be redrawn.
    if (dialog.Execute() != 0) Update();
}

void NVReplListDlg::DeleteReplica() {
    const std::optional<int> row = SelectedRow();
    if (!row) return;
    // Kept by name, because the list entry is looked up again after the directory has deleted the
    // replica.
    const std::string server = grid.GetServerName(*row);
    {
        const WaitCursor wait;
        // The list changes only after the directory has accepted the deletion; otherwise the
        // replica stays in view.
        if (Succeeded(ZRT::ZRTDeleteReplica(partition, server), 80846))
            grid.List().Delete(grid.List().FindReplica(server));
    }
    Update();
}

void NVReplListDlg::SendUpdates() {
    const std::optional<int> row = SelectedRow();
    if (!row || !NVConfirmDlg::Ask(this, str::kAskSendUpdates, help::kSendUpdates)) return;
    {
        const WaitCursor wait;
        // A new read follows only a request that was accepted, still under the wait cursor. Update
        // below shows the result.
        if (Succeeded(ZRT::ZRTPartitionSendAllUpdates(partition, grid.GetServerName(*row)), 80877))
            ReadSynchronization();
    }
    Update();
}

void NVReplListDlg::ReceiveUpdates() {
    const std::optional<int> row = SelectedRow();
    if (!row || !NVConfirmDlg::Ask(this, str::kAskReceiveUpdates, help::kReceiveUpdates)) return;
    {
        const WaitCursor wait;
        if (Succeeded(ZRT::ZRTPartitionReceiveAllUpdates(partition, grid.GetServerName(*row)),
                      80890))
            ReadSynchronization();
    }
    Update();
}

void NVReplListDlg::ReadSynchronization() {
    // The times up to which the replicas are synchronized show at once, as the ring now stands;
    // a ring that cannot be read again leaves the list as it was shown.
    NMReplicaList ring;
    // Read into a separate list so that a failure cannot damage the one shown; such a failure is
    // not reported. The rows change when the caller runs Update.
    if (ring.DSFetch(partition) == kSuccess) grid.List() = std::move(ring);
}

NVReplAddDlg::NVReplAddDlg(TWindowsObject* parent, std::string partition, NMReplicaList& replicas,
                           std::string context)
    : NDialog(parent, dialog::kAddReplica, &NAppResource::Module()),
      partition(std::move(partition)),
      context(std::move(context)),
      replicas(replicas),
      browser(MakeChild<NVObjectBrowser>(ctl::kServerChooser, ctl::kContext,
                                         NVObjectBrowser::Kind::kServerChooser, &replicas)) {
    OnCommand(ctl::kOk, &NVReplAddDlg::Ok);
    OnCommand(ctl::kCancel, [this] { EndWith(0); });
    OnCommand(IDCANCEL, [this] { EndWith(0); });
    // The radio buttons write the type at once, so Ok reads the member and not the controls.
    OnCommand(ctl::kReadOnly, [this] { replicaType = kReplicaReadOnly; });
    OnCommand(ctl::kReadWrite, [this] { replicaType = kReplicaReadWrite; });
    OnChild(ctl::kServerChooser, LBN_SELCHANGE, &NVReplAddDlg::UpdateButtonStatus);
    // Double click and Enter share this; a server is no container, so DoubleClick returns false
    // and the list stays.
    const auto navigate = [this] {
        if (browser.DoubleClick()) Update();
    };
    OnChild(ctl::kServerChooser, LBN_DBLCLK, navigate);
    OnChild(ctl::kServerChooser, kEnterNotification, navigate);
    BindHelp(ctl::kHelp, help::kAddReplica);
}

void NVReplAddDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(ctl::kContext, context);
    SetItemText(ctl::kPartition, ShownPartition(partition));
    // The button checked here has to agree with the value replicaType starts with, since that is
    // what Ok sends if the user touches neither.
    CheckItem(ctl::kReadWrite);
    if (!Update()) Post(WM_CLOSE);
}

bool NVReplAddDlg::Update() {
    bool listed = false;
    {
        const WaitCursor wait;
        listed = browser.DSFetch(ItemText(ctl::kContext));
    }
    SetItemText(ctl::kReplicaRead, browser.ReplicaRead());
    if (!listed) return false;
    browser.SetSelIndex(0);
    UpdateButtonStatus();
    browser.Focus();
    return true;
}

void NVReplAddDlg::UpdateButtonStatus() {
    const NMObject* object = browser.Selected();
    // The browser lists only containers and servers, so an entry that is no container is a server.
    EnableItem(ctl::kOk, object && !object->IsContainer());
}

void NVReplAddDlg::Ok() {
    const NMObject* object = browser.Selected();
    if (!object || object->IsContainer()) return;
    const std::string server = browser.GetSelectedName();
    const WaitCursor wait;
    // After a failure the dialog stays open, so that another server or type can be tried.
    if (!Succeeded(ZRT::ZRTAddReplica(partition, server, replicaType), 80517)) return;
    std::string fullName = server;
    // Reached only after the directory has added the replica, so the list does not run ahead of
    // it.
    replicas.AddReplica(fullName, replicaType, -1);
    EndWith(1);
}

NVReplChangeTypeDlg::NVReplChangeTypeDlg(TWindowsObject* parent, std::string partition,
                                         std::string server, std::uint32_t type,
                                         NMReplicaList& replicas)
    : NDialog(parent, dialog::kReplicaType, &NAppResource::Module()),
      partition(std::move(partition)),
      server(std::move(server)),
      replicaType(type),
      replicas(replicas) {
    // The type chosen lives in replicaType, which starts as the current type; the radio buttons
    // overwrite it before Ok sends it.
    OnCommand(ctl::kOk, &NVReplChangeTypeDlg::Ok);
    OnCommand(ctl::kCancel, [this] { EndWith(0); });
    OnCommand(IDCANCEL, [this] { EndWith(0); });
    OnCommand(ctl::kMaster, [this] { replicaType = kReplicaMaster; });
    OnCommand(ctl::kReadOnly, [this] { replicaType = kReplicaReadOnly; });
    OnCommand(ctl::kReadWrite, [this] { replicaType = kReplicaReadWrite; });
    BindHelp(ctl::kHelp, help::kReplicaType);
}

void NVReplChangeTypeDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(ctl::kPartition, ShownPartition(partition));
    SetItemText(ctl::kServer, server);
    // Indexed by the replica type: 0 checks master, 1 read/write and 2 read-only. A type of 3 or
    // more is outside the table and checks nothing.
    constexpr int kRadioOfType[] = {ctl::kMaster, ctl::kReadWrite, ctl::kReadOnly};
    if (replicaType < std::size(kRadioOfType)) CheckItem(kRadioOfType[replicaType]);
}

void NVReplChangeTypeDlg::Ok() {
    const WaitCursor wait;
    if (!Succeeded(ZRT::ZRTChangeReplicaType(partition, server, replicaType), 80687)) return;
    // A partition has one master, so the old one becomes read/write in the list. This must come
    // before SetMaster, or the new master would be the one demoted. With A as master and B chosen,
    // A ends as read/write and B as master.
    if (replicaType == kReplicaMaster) {
        if (NMReplica* master = replicas.GetMasterReplica()) master->SetType(kReplicaReadWrite);
    }
    const int changed = replicas.FindReplica(server);
    // A server that is not in the list gives no replica, and then only the directory has changed.
    if (NMReplica* replica = replicas.GetReplica(changed)) {
        replica->SetType(replicaType);
        if (replicaType == kReplicaMaster) replicas.SetMaster(changed);
    }
    EndWith(1);
}

NVServerParDlg::NVServerParDlg(TWindowsObject* parent, std::string server)
    : NDialog(parent, dialog::kServerPartitions, &NAppResource::Module()),
      server(std::move(server)),
      grid(MakeChild<NVReplicaGrid>(ctl::kServerPartitionGrid,
                                    NVReplicaGrid::Kind::kServerPartitions)) {
    OnCommand(ctl::kExit, [this] { EndWith(0); });
    OnCommand(IDCANCEL, [this] { EndWith(0); });
    BindHelp(ctl::kHelp, help::kServerPartitions);
}

void NVServerParDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(ctl::kServer, server);
    // The fetch fills the rows itself, and as this dialog changes nothing, it needs no Update.
    if (!Fetch(grid, server)) return EndWith(0);
    SetItemText(ctl::kReplicaRead, grid.List().ReplicaRead());
}

NVAbortParListDlg::NVAbortParListDlg(TWindowsObject* parent, std::string partition)
    : NDialog(parent, dialog::kAbort, &NAppResource::Module()),
      partition(std::move(partition)),
      grid(MakeChild<NVReplicaGrid>(ctl::kAbortGrid, NVReplicaGrid::Kind::kAbort)) {
    OnCommand(ctl::kOk, [this] { EndWith(0); });
    OnCommand(IDCANCEL, [this] { EndWith(0); });
    OnCommand(ctl::kAbort, &NVAbortParListDlg::Abort);
    OnChild(ctl::kAbortGrid, LBN_SELCHANGE, [this] {
        // Enables the button but never disables it.
        if (grid.GetSelect() >= 0) EnableItem(ctl::kAbort);
    });
    BindHelp(ctl::kHelp, help::kAbortDialog);
}

void NVAbortParListDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(ctl::kPartition, ShownPartition(partition));
    if (!Fetch(grid, partition)) return EndWith(0);
    // Fills the rows a second time after the fetch, but also selects the first one and enables the
    // abort.
    Update();
}

void NVAbortParListDlg::Update() {
    // Once enabled, the abort stays so: it concerns the partition, not the selected row.
    grid.ReplicaListToBrowser();
    if (grid.CountRows() > 0) grid.SetSelect(0);
    // Needed besides the handler for LBN_SELCHANGE, because a selection made by the program does
    // not trigger that. An empty grid leaves the button as it was.
    if (grid.GetSelect() >= 0) EnableItem(ctl::kAbort);
    SetItemText(ctl::kReplicaRead, grid.List().ReplicaRead());
}

void NVAbortParListDlg::Abort() {
    if (!NVConfirmDlg::Ask(this, str::kAskAbort, help::kAbortOperation)) return;
    {
        const WaitCursor wait;
        // What the abort undid shows at once. An aborted split leaves no partition to read.
        if (Succeeded(ZRT::ZRTAbortPartitionOperation(partition), 81283))
            grid.List().DSFetch(partition);
    }
    // Runs after a failed abort too, and then shows the same list again with its first row
    // selected.
    Update();
}

}  // namespace qxrepl
