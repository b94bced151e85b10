#include "pages/accounts/print_jobs_page.h"

#include "client/qxnet/names.h"
#include "client/qxnet/rights.h"
#include "client/qxpsrv/print_jobs.h"
#include "controls/details/mpew_window.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "framework/who_am_i.h"
#include "pages/accounts/print_job_editor.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/drawing.h"
#include "resources/pages_accounts/print_jobs.h"

using namespace print_jobs_page;

namespace {

constexpr auto kConfigMode = PrintConfigMode::kDirectoryObject;
constexpr auto kDirectory = JobDatabase::kDirectory;
constexpr std::string_view kJobsAttribute = "Print Job Configuration";
constexpr std::uint32_t kReadWrite = kAttrRead | kAttrWrite;

enum Column { kNameColumn, kOwnerColumn, kColumnCount };
constexpr int kColumnWidths[kColumnCount] = {150, 360};

/// As the rows show an owner: without types and without a leading ".".
std::string OwnerText(std::string_view owner) {
    std::string typeless;
    if (QXDSRemoveAllTypes(NModelDS::context, owner, typeless)) typeless = owner;
    if (typeless.starts_with('.')) typeless.erase(0, 1);
    return typeless;
}

/// Whether the row sorts after the name and owner.
bool SortsAfter(std::string_view rowName, std::string_view rowOwner, std::string_view name,
                std::string_view owner) {
    const int byName = CompareIgnoringCase(rowName, name);
    return byName > 0 || (byName == 0 && CompareIgnoringCase(rowOwner, owner) > 0);
}

}  // namespace

void MessageErr(const UiText& text, const TWindowsObject* focus) {
    ShowError(text, str::kPrintJobConfiguration);
    if (focus) focus->Focus();
}

NPrtJobConfigDialog::NPrtJobConfigDialog(TWindowsObject* window, ResourceName name, TModule* module,
                                         NModelDS& model)
    : MpewDialog(window, std::move(name), module),
      model(model),
      objectName(model.ObjectName()),
      grid(this, LBS_NOTIFY, kGrid, kColumnCount, kGrid, module) {
    OnChild(kGrid, LBN_SELCHANGE, &NPrtJobConfigDialog::ListBoxHandler);
    OnCommand(kModify, &NPrtJobConfigDialog::EditButton);
    OnCommand(kNew, &NPrtJobConfigDialog::NewButton);
    OnCommand(kDelete, &NPrtJobConfigDialog::DeleteButton);
    OnCommand(kDefault, &NPrtJobConfigDialog::DefaultButton);
    defaultOwner = objectName;
    FetchDefault();
}

NPrtJobConfigDialog::~NPrtJobConfigDialog() = default;

void NPrtJobConfigDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    // Less the room of the vertical scroll bar, which a long list shows.
    const int width = GetClientRect(grid.Handle()).Width() - GetSystemMetrics(SM_CXVSCROLL);
    const int total = kColumnWidths[kNameColumn] + kColumnWidths[kOwnerColumn];
    for (int column = 0; column < kColumnCount; ++column) {
        grid.SetColWidth(column, width * kColumnWidths[column] / total);
    }
    ReadRights();
    if (readOnly) {
        EnableItems({kNew, kDefault}, false);
    } else {
        WarnOfOldStore();
    }
    if (!ListJobs()) {
        // Without the list no name can be told taken, and a new configuration would replace the
        // one that it names.
        EnableItem(kNew, false);
        MessageErr(str::kCannotReadJob);
    }
    if (grid.CountRows() > 0) {
        grid.SetSelect(0);
        ListBoxHandler();
    } else {
        EnableButtons();
    }
}

void NPrtJobConfigDialog::ReadRights() {
    OURQXDSWHOAMI(NModelDS::context, userName);
    std::uint32_t rights = 0;
    if (QXDSGetEffectiveRights(NModelDS::context, userName, objectName, kJobsAttribute, rights)) {
        QXDSGetEffectiveRights(NModelDS::context, userName, objectName, kAllAttributesName, rights);
    }
    readOnly = (rights & kReadWrite) != kReadWrite;
}

void NPrtJobConfigDialog::WarnOfOldStore() const {
    constexpr std::uint8_t kMajor = 4;
    constexpr std::uint8_t kMinor = 1;
    std::uint8_t major = 0, minor = 0;
    if (QXPSJOBGETDATABASEVERSION(kConfigMode, NModelDS::context, kDirectory, objectName, major,
                                  minor)) {
        return;
    }
    if (major > kMajor || (major == kMajor && minor >= kMinor)) return;
    ShowMessage(ResourceString(str::kOldJobStore) + ResourceString(str::kOldJobStoreReaders), MB_OK,
                str::kWarningCaption);
}

bool NPrtJobConfigDialog::ListJobs() {
    ScanHandle scan = 0;
    std::string owner = objectName;
    std::string name;
    std::uint32_t flags = 0;
    if (const int result = QXPSJOBGETFIRSTJOB(kConfigMode, NModelDS::context, kDirectory, scan,
                                              owner, name, flags)) {
        return IsResult(result, kErrNotFound);
    }
    int result = kSuccess;
    do {
        const std::string shown = OwnerText(owner);
        AddJob(name, shown, MayModify(shown) ? kMayModify : 0, flags == 0);
    } while (!(result = QXPSJOBGETNEXTJOB(scan, owner, name, flags)));
    QXPSJOBENDNEXTJOB(scan);
    return IsResult(result, kErrNotFound);
}

bool NPrtJobConfigDialog::MayModify(std::string_view owner) const {
    std::uint32_t rights = 0;
    if (QXDSGetEffectiveRights(NModelDS::context, userName, owner, kJobsAttribute, rights)) {
        return false;
    }
    return (rights & kReadWrite) == kReadWrite;
}

void NPrtJobConfigDialog::AddJob(std::string_view name, std::string_view owner, LPARAM data,
                                 bool blankIcon) {
    if (FindClubItem(name, owner) != NClub::kNoRow) return;
    int row = 0;
    while (row < grid.CountRows() && !SortsAfter(RowName(row), RowOwner(row), name, owner)) ++row;
    if (!blankIcon) defaultOwner = owner;

    grid.DisableUpdate();
    grid.AddRow(row);
    grid.AddBitmap(LoadBitmap(ConsoleResources(), blankIcon ? kBlankPicture : kDefaultPicture), row,
                   kNameColumn, 0);
    grid.AddString(name, row, kNameColumn, 1);
    grid.AddString(owner, row, kOwnerColumn, 0);
    grid.SetRowItemData(row, data);
    grid.EnableUpdate();
}

int NPrtJobConfigDialog::FindClubItem(std::string_view name, std::string_view owner) const {
    for (int row = 0; row < grid.CountRows(); ++row) {
        if (EqualsIgnoringCase(RowName(row), name) && EqualsIgnoringCase(RowOwner(row), owner)) {
            return row;
        }
    }
    return NClub::kNoRow;
}

bool NPrtJobConfigDialog::CheckForDup(std::string_view name, std::string_view owner) const {
    return FindClubItem(name, owner) == NClub::kNoRow;
}

std::string NPrtJobConfigDialog::RowName(int row) const {
    return grid.GetString(row, kNameColumn, 1).value_or("");
}

std::string NPrtJobConfigDialog::RowOwner(int row) const {
    return grid.GetString(row, kOwnerColumn).value_or("");
}

bool NPrtJobConfigDialog::IsDefaultRow(int row) const {
    return !defaultName.empty() && EqualsIgnoringCase(RowName(row), defaultName) &&
           EqualsIgnoringCase(RowOwner(row), defaultOwner);
}

void NPrtJobConfigDialog::SetRowIcon(int row, bool isDefault) {
    grid.DeleteItem(row, kNameColumn, 0);
    grid.AddBitmap(LoadBitmap(ConsoleResources(), isDefault ? kDefaultPicture : kBlankPicture), row,
                   kNameColumn, 0);
    grid.Redraw();
}

void NPrtJobConfigDialog::ListBoxHandler() {
    EnableButtons();
}

void NPrtJobConfigDialog::EnableButtons() const {
    const int row = grid.GetSelect();
    const bool selected = row != NClub::kNoRow;
    const bool mayModify = selected && (grid.GetRowItemData(row) & kMayModify);
    EnableItems({kModify, kDelete}, mayModify);
    EnableItem(kDefault, selected && !readOnly);
}

void NPrtJobConfigDialog::FetchDefault() {
    defaultName.clear();
    if (QXPSJOBGETDEFAULT(kConfigMode, NModelDS::context, kDirectory, objectName, defaultName,
                          defaultRecord)) {
        defaultName.clear();
        QXPSJOBINIT(defaultRecord);
    }
}

void NPrtJobConfigDialog::EditButton() {
    const int row = grid.GetSelect();
    if (row == NClub::kNoRow) return;
    const std::string name = RowName(row);
    const std::string owner = RowOwner(row);
    PrintJobRecord record;
    if (QXPSJOBREAD(kConfigMode, NModelDS::context, owner, name, record)) {
        MessageErr(str::kCannotReadJob);
        return;
    }
    const bool wasDefault = IsDefaultRow(row);
    const int result = NPrtJobDetailsDialog(this, model, name, owner, record).Execute();
    if (result == IDOK && wasDefault) FetchDefault();
    SetChanged();
}

void NPrtJobConfigDialog::NewButton() {
    if (NPrtJobDetailsDialog(this, model, "", objectName, defaultRecord).Execute() == IDOK) {
        SetChanged();
    }
}

void NPrtJobConfigDialog::DeleteButton() {
    const int row = grid.GetSelect();
    if (row == NClub::kNoRow) return;
    if (QXPSJOBDELETE(kConfigMode, NModelDS::context, RowOwner(row), RowName(row))) {
        MessageErr(str::kCannotDeleteJob);
        return;
    }
    const bool wasDefault = IsDefaultRow(row) && EqualsIgnoringCase(defaultOwner, objectName);
    grid.DisableUpdate();
    grid.DeleteRow(row);
    grid.EnableUpdate();
    // The store forgets an own configuration as the default along with it.
    if (wasDefault) FetchDefault();
    EnableItems({kDefault, kModify, kDelete}, false);
    grid.Focus();
    SetChanged();
}

void NPrtJobConfigDialog::DefaultButton() {
    const int row = grid.GetSelect();
    if (row == NClub::kNoRow) return;
    const int oldDefault =
        defaultName.empty() ? NClub::kNoRow : FindClubItem(defaultName, defaultOwner);
    const bool wasDefault = row == oldDefault;
    const std::string name = wasDefault ? std::string() : RowName(row);
    const std::string owner = RowOwner(row);
    if (QXPSJOBSETDEFAULT(kConfigMode, NModelDS::context, objectName, name, owner)) {
        MessageErr(str::kCannotSetDefaultJob);
        return;
    }
    defaultName = name;
    defaultOwner = owner;
    if (oldDefault != NClub::kNoRow) SetRowIcon(oldDefault, false);
    if (!wasDefault) SetRowIcon(row, true);
    if (defaultName.empty() ||
        QXPSJOBREAD(kConfigMode, NModelDS::context, defaultOwner, defaultName, defaultRecord)) {
        QXPSJOBINIT(defaultRecord);
    }
    SetChanged();
}

NPrtJobConfigDialog& AddPrintJobConfigPage(MpewWindow& window, NModelDS& model) {
    return window.AddPage<NPrtJobConfigDialog>(str::kPrintJobConfiguration, help::kPrintJobs,
                                               kTemplate, nullptr, model);
}
