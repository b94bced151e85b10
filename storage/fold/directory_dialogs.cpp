#include "storage/fold/directory_dialogs.h"

#include "client/qxcalls/files/entries.h"
#include "client/qxcalls/files/paths.h"
#include "dircore/fs_init.h"
#include "dircore/servers/connection_id.h"
#include "framework/console_window.h"
#include "framework/node.h"
#include "framework/snapins/operations.h"
#include "framework/snapins/snapin.h"
#include "framework/vis.h"
#include "framework/vis_icon.h"
#include "fsmodel/entry_model.h"
#include "fsmodel/model_fs.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "storage/resources/help_contexts.h"
#include "storage/resources/ids.h"

namespace vktr {
namespace {

using namespace storage;

ServerResult RegisterStorageDirectory(std::string_view server, const std::string& path,
                                      std::uint32_t client, RegisterDirectory::Kind kind) {
    RegisterDirectory request{.client = client, .kind = kind};
    if (!PutText(request.path, path)) return kErrInvalidParameter;
    return JwrTell(server, code::kRegisterDirectory, request);
}

std::string ChildPath(const std::string& parent, const std::string& name) {
    return parent.ends_with('\\') ? parent + name : parent + '\\' + name;
}

}  // namespace

NModelAddDlg::NModelAddDlg(TWindowsObject* parent, const NStorageModule& module,
                           const NBrowserAddInit& record, StorageTarget target)
    : NDialog(parent, dialog::kCreate, &module.Module()),
      module(module),
      record(record),
      target(std::move(target)) {
    OnChild(ctl::kDirectoryName, EN_CHANGE,
            [this] { EnableItem(IDOK, !Trim(ItemText(ctl::kDirectoryName)).empty()); });
    BindHelp(ctl::kHelp, help::kCreate);
}

int NModelAddDlg::Add(const NBrowserAddInit& record) {
    std::optional<StorageTarget> target = TargetOf(record.Container());
    if (!target) return 1;
    return NModelAddDlg(GETCONSOLEWINDOW(), Resources(), record, std::move(*target)).Execute() ==
                   IDOK
               ? 0
               : 1;
}

void NModelAddDlg::SetupWindow() {
    NDialog::SetupWindow();
    EnableItem(IDOK, false);
    SetItemText(ctl::kParentName, target.objectName);
    SetItemText(ctl::kParentClass, record.Container().BaseClass());
}

bool NModelAddDlg::ValidDirectoryName(const std::string& name) const {
    if (!IsValidDirectoryName(name)) {
        VKTRERROR(Handle(), str::kBadDirectoryName);
        return false;
    }
    const NConnectionID connection(target.server, /*attachOnly=*/true);
    DirectoryHandle handle = kNoDirectoryHandle;
    if (connection.IsValid() &&
        QXAllocTemporaryDirectoryHandle(connection, 0, target.path.volume + ':' + name, handle) ==
            kSuccess) {
        QXDeallocateDirectoryHandle(connection, handle);
        VKTRERROR(Handle(), str::kNameInUse, target.objectName);
        return false;
    }
    return true;
}

bool NModelAddDlg::Create(const std::string& name) {
    const std::string path = ToUpper(ChildPath(target.files->ObjectName(), name));
    const std::string onServer = target.path.volume + ':' + name;
    ClientId client;
    ServerResult result = JwrAsk(target.server, code::kClientId, ClientId{}, client);
    if (!result)
        result = RegisterStorageDirectory(target.server, onServer, client.client,
                                          RegisterDirectory::kCreate);
    if (result) {
        VKTRERROR(Handle(), str::kCreateFailed);
        return false;
    }
    SetItemText(ctl::kDirectoryName, "");
    std::string volumeObject;
    if (auto* const entry = dynamic_cast<NModelFSEntry*>(target.files)) {
        volumeObject = entry->DSVolumeName();
    }
    const Use<NModel> made = NSnapin::CallSnapinFunc(
        kNewModel, NMFSEntryInfoInit(
                       path, classes::kDirectory,
                       {.volumeObject = volumeObject, .titleOffset = path.size() - name.size()}));
    if (made) {
        record.Container().NotifyDependents(NUPDATE_MODIFIED, path, classes::kDirectory);
        return true;
    }
    // Without a model the browser cannot show it: the directory goes again.
    if (!SetStorageDirectoryState(target.server, onServer, DirectoryState::kOff)) {
        const NConnectionID connection(target.server);
        if (connection.IsValid()) QXDeleteDirectory(connection, 0, onServer);
    }
    VKTRERROR(Handle(), str::kCreateFailed);
    EndWith(IDCANCEL);
    return false;
}

bool NModelAddDlg::CanClose() {
    if (!target.files) {
        VKTRERROR(Handle(), str::kNoParentModel);
        return true;
    }
    const WaitCursor waiting;
    const std::string name = ToUpper(Trim(ItemText(ctl::kDirectoryName)));
    if (name.empty()) return false;
    const bool made = ValidDirectoryName(name) && Create(name);
    // What is typed next replaces the name, refused or made.
    FocusItem(ctl::kDirectoryName);
    if (!made) return false;
    if (!IsItemChecked(ctl::kCreateAnother)) return true;
    EnableItem(IDOK, false);
    return false;
}

NModelDeleteDlg::NModelDeleteDlg(TWindowsObject* parent, const NStorageModule& module,
                                 const NModelDeleteDlgInit& record)
    : NDialog(parent, dialog::kDelete, &module.Module()), record(record) {
    BindHelp(ctl::kHelp, help::kDelete);
}

int NModelDeleteDlg::Remove(const NModelDeleteDlgInit& record) {
    if (record.GetName().empty()) return 1;
    return NModelDeleteDlg(GETCONSOLEWINDOW(), Resources(), record).Execute() == IDOK ? 0 : 1;
}

void NModelDeleteDlg::SetupWindow() {
    NDialog::SetupWindow();
    SetItemText(ctl::kDeletedPath, ServerPathOf(record.target.path));
}

bool NModelDeleteDlg::CanClose() {
    const WaitCursor waiting;
    const std::string& server = record.target.server;
    const std::string path = ServerPathOf(record.target.path);
    SidePath request;
    bool deleted = PutText(request.path, path) &&
                   !SetStorageDirectoryState(server, path, DirectoryState::kOff);
    if (deleted && JwrTell(server, code::kUnregisterDirectory, request)) {
        // It stays in service as it was.
        SetStorageDirectoryState(server, path, DirectoryState::kOn);
        deleted = false;
    }
    if (deleted) {
        const Use<NModel> keep(&record.model);
        if (NVis::Delete(record.node.GetVis()) != kSuccess) {
            RegisterStorageDirectory(server, path, 0, RegisterDirectory::kAgain);
            SetStorageDirectoryState(server, path, DirectoryState::kOn);
            deleted = false;
        }
    }
    if (!deleted) VKTRERROR(Handle(), str::kDeleteFailed);
    EndWith(IDOK);
    return false;
}

}  // namespace vktr
