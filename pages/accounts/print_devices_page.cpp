#include "pages/accounts/print_devices_page.h"

#include "client/qxpsrv/print_definitions.h"
#include "controls/details/mpew_window.h"
#include "pages/accounts/print_device_editors.h"
#include "platform/classes/file_dialog.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/pages_accounts/print_definitions.h"

using namespace print_devices;

namespace qxpagesb {
namespace {

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr std::size_t kFileNameBytes = 8;
constexpr char kFileExtension[] = ".PDF";

std::string ResetName() {
    std::string name = ResourceString(str::kResetModeName);
    if (name.empty()) name = "(Re-initialize)";
    return name;
}

}  // namespace

std::string ExportFileName(std::string_view device) {
    std::string name;
    for (const char c : device) {
        if (c != ' ') name += c;
    }
    // A character of several bytes is never cut.
    return std::string(FirstBytes(name, kFileNameBytes)) + kFileExtension;
}

MpewDialog_DevPage::MpewDialog_DevPage(TWindowsObject* window, ResourceName name, TModule* module,
                                       NModelDS& model)
    : PrintDefinitionPage(window, std::move(name), module, model, str::kPrintDevicesCaption),
      resetName(ResetName()),
      list(this, kList) {
    OnChild(kList, LBN_SELCHANGE, &MpewDialog_DevPage::EnableButtons);
    OnChild(kList, LBN_SETFOCUS, &MpewDialog_DevPage::EnableButtons);
    OnChild(kList, LBN_KILLFOCUS, &MpewDialog_DevPage::EnableButtons);
    OnCommand(kCreate, &MpewDialog_DevPage::CreateButton);
    OnCommand(kModify, &MpewDialog_DevPage::Modify);
    OnCommand(kDelete, &MpewDialog_DevPage::Delete);
    OnCommand(kImport, &MpewDialog_DevPage::Import);
    OnCommand(kExport, &MpewDialog_DevPage::Export);
}

void MpewDialog_DevPage::SetupWindow() {
    PrintDefinitionPage::SetupWindow();
    ReadWriteRight();
    EnableItems({kModify, kDelete, kExport, kCreate, kImport}, false);
    // The buttons follow the list once it is used.
    ListDevices();
}

void MpewDialog_DevPage::ListDevices() {
    const int result = ForEachScanned(
        [this](ScanHandle& scan, std::string& name) {
            return Keep(QXPSPDFGETFIRSTDEVICE(kConfigMode, Context(), scan, name));
        },
        [this](ScanHandle scan, std::string& name) {
            return Keep(QXPSPDFGETNEXTDEVICE(scan, name));
        },
        [this](const std::string& name) { list.AddString(name); });
    if (!ShowsUnreadable(result) && result) Tell(str::kCannotReadDevice, result);
}

void MpewDialog_DevPage::EnableButtons() const {
    const bool selected = list.GetSelIndex() >= 0;
    EnableItems({kCreate, kImport}, MayWrite());
    EnableItems({kModify, kDelete, kExport}, selected && MayWrite());
}

void MpewDialog_DevPage::Relisted(int row) {
    list.SetSelIndex(row);
    EnableItems({kModify, kDelete, kExport}, list.GetSelIndex() >= 0);
}

void MpewDialog_DevPage::CreateButton() {
    device.clear();
    if (!RunEditor(Action::kCreate, str::kCreateDeviceTitle, "Create New Device")) return;
    Relist(list, [this] { ListDevices(); });
    Relisted(list.FindString(find));
}

void MpewDialog_DevPage::Modify() {
    if (!EditSelected(Action::kChange, str::kModifyDeviceTitle, "Modify Existing Device")) return;
    Relist(list, [this] { ListDevices(); });
    Relisted(list.FindString(find));
}

void MpewDialog_DevPage::Delete() {
    const int selected = list.GetSelIndex();
    if (!EditSelected(Action::kDelete, str::kDeleteDeviceTitle, "Delete Existing Device")) return;
    Relist(list, [this] { ListDevices(); });
    Relisted(RowBefore(selected));
}

bool MpewDialog_DevPage::EditSelected(Action editorAction, int titleId, std::string_view words) {
    device = list.GetSelString();
    if (device.empty()) return false;
    std::uint16_t functions = 0, modes = 0;
    if (const int result =
            Keep(QXPSPdfReadDevice(kConfigMode, Context(), device, functions, modes))) {
        Tell(str::kCannotReadDevice, result);
        return false;
    }
    return RunEditor(editorAction, titleId, words);
}

bool MpewDialog_DevPage::RunEditor(Action editorAction, int titleId, std::string_view words) {
    action = editorAction;
    title = EditorTitle(titleId, words);
    const bool done = TDialog_DevDetail(this).Execute() == IDOK;
    action = Action::kNone;
    return done;
}

void MpewDialog_DevPage::Import() {
    const WaitCursor wait;
    std::string file = std::string("*") + kFileExtension;
    if (TFileDialog(this, SD_FILEOPEN, file).Execute() != IDOK) return;
    std::string imported;
    if (const int result = Keep(QXPSPdfImportDevice(kConfigMode, Context(), file, imported))) {
        Tell(str::kCannotImportDevice, result);
        return;
    }
    find = imported;
    device = imported;
    Relist(list, [this] { ListDevices(); });
    Relisted(list.FindString(find));
}

void MpewDialog_DevPage::Export() {
    const WaitCursor wait;
    const std::string selected = list.GetSelString();
    if (selected.empty()) return;
    device = selected;
    std::string file = ExportFileName(selected);
    if (TFileDialog(this, SD_FILESAVE, file).Execute() != IDOK) return;
    if (const int result = Keep(QXPSPdfExportDevice(kConfigMode, Context(), file, selected))) {
        Tell(str::kCannotExportDevice, result);
    }
}

void AddPrintDevicesPage(MpewWindow& window, NModelDS& model) {
    window.AddPage<MpewDialog_DevPage>(str::kPrintDevicesPage, help::kPrintDevices, kPageTemplate,
                                       nullptr, model);
}

}  // namespace qxpagesb
