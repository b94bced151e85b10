#include "pages/files/volume_space_page.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "client/qxlocale/locale.h"
#include "dircore/classes.h"
#include "dircore/listing.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "fsmodel/volume_model.h"
#include "pages/files/volume_object_names.h"
#include "pages/files/volume_restriction_dialog.h"
#include "platform/windows/input.h"
#include "platform/windows/window.h"
#include "resources/pages_files/volume.h"
#include "resources/pictures/pictures.h"
#include "schema/models/volume.h"

namespace qxpagesc {
namespace {

using namespace volume_space;

enum Column { kNameColumn, kLimitColumn, kInUseColumn, kAvailableColumn, kColumnCount };
constexpr int kColumnShares[kColumnCount] = {36, 17, 22, 25};

constexpr char kPublicName[] = "[Public]";

std::string Kilobytes(std::uint64_t value) {
    return QXStrNum(value) + ResourceString(str::kKilobytes);
}

/// In pixels, by column.
using Widths = std::array<int, kColumnCount>;

/// Each column has its share of the grid, unless a figure would be cut in it. Then the figures are
/// shown whole and the names get what is left, or else their share, and the grid scrolls sideways.
void FitColumns(NClub& grid, int width, const Widths& widest) {
    Widths widths{};
    for (int column = 0; column < kColumnCount; ++column) {
        widths[column] = width * kColumnShares[column] / 100;
    }
    const auto figures = std::views::iota(int{kLimitColumn}, int{kColumnCount});
    if (std::ranges::any_of(figures, [&](int column) { return widest[column] > widths[column]; })) {
        int rest = width;
        for (const int column : figures) rest -= widths[column] = widest[column];
        widths[kNameColumn] = std::max(rest, widths[kNameColumn]);
    }
    for (int column = 0; column < kColumnCount; ++column) grid.SetColWidth(column, widths[column]);
}

}  // namespace

// The bindery's users.

MyVolumeSpaceDialog::MyVolumeSpaceDialog(TWindowsObject* window, NModelFSVolume& volume)
    : MyVolumeSpaceDialog(window, volume, kBinderyTemplate) {}

MyVolumeSpaceDialog::MyVolumeSpaceDialog(TWindowsObject* window, NModelFSVolume& volume,
                                         ResourceName name)
    : MpewDialog(window, std::move(name)),
      volume(volume),
      grid(this, LBS_NOTIFY, kGrid, kColumnCount, kGrid) {
    OnCommand(kModify, &MyVolumeSpaceDialog::ModifyLimit);
    OnChild(kGrid, LBN_SELCHANGE, &MyVolumeSpaceDialog::EnableModify);
}

void MyVolumeSpaceDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    const WaitCursor wait;
    userPicture = LoadBitmap(ConsoleResources(), bitmaps::kBinderyUser);
    FileRights rights = 0;
    volume.GetEffectiveRights(rights);
    canModify = rights & NeededRight();
    EnableItem(kModify, false);
    gridWidth = GetClientRect(grid.Handle()).Width() - GetSystemMetrics(SM_CXVSCROLL);
    Relist();
}

FileRights MyVolumeSpaceDialog::NeededRight() const {
    return kFileRightModify;
}

void MyVolumeSpaceDialog::Relist() {
    const WaitCursor wait;
    grid.Clear();
    FillList();
    RefreshList();
    EnableModify();
}

void MyVolumeSpaceDialog::FillList() {
    restrictions.clear();
    NList<NMFSObjectRestrictionInfo> users;
    if (volume.VolumeUsers(users) != kSuccess) return;
    restrictions = std::move(users);
    AddRows(VolumeObjectNames(volume.Connect()));
}

void MyVolumeSpaceDialog::AddRows(const VolumeObjectNames& names) {
    grid.DisableUpdate();
    for (const Entry& entry : restrictions) {
        const std::string name = names.NameOf(entry->ObjectID());
        if (name.empty() || (names.ThroughDirectory() && name == kPublicName)) continue;
        grid.AddRow();
        grid.SetRowItemData(grid.CountRows() - 1, ToParam(entry.get()));
        grid.AddBitmap(userPicture);
        grid.AddString(name, NClub::kCurrent, kNameColumn, NClub::kCurrent);
    }
    grid.EnableUpdate();
}

void MyVolumeSpaceDialog::RefreshList() {
    const WaitCursor wait;
    const std::uint64_t free = volume.FreeSpace();
    DeviceContext dc;
    const int margins = 2 * dc.GetTextMetrics().averageCharWidth;
    Widths widest{};
    for (int column = kLimitColumn; column < kColumnCount; ++column) {
        widest[column] = dc.TextExtent(grid.GetTitle(column).value_or("")).width + margins;
    }
    grid.DisableUpdate();
    for (int row = 0; row < grid.CountRows(); ++row) {
        auto& entry = *FromParam<NMFSObjectRestrictionInfo>(grid.GetRowItemData(row));
        const std::uint64_t inUse = entry.InUse();
        std::string limit = ResourceString(str::kUnlimited);
        std::uint64_t available = free;
        if (entry.HasLimit()) {
            limit = Kilobytes(entry.Limit());
            available =
                std::min(entry.Limit() - std::min<std::uint64_t>(inUse, entry.Limit()), free);
        }
        for (const auto& [column, text] : {std::pair{kLimitColumn, limit},
                                           {kInUseColumn, Kilobytes(inUse)},
                                           {kAvailableColumn, Kilobytes(available)}}) {
            grid.ClearCell(row, column);
            grid.AddString(text, row, column, NClub::kCurrent);
            widest[column] = std::max(widest[column], dc.TextExtent(text).width + margins);
        }
    }
    FitColumns(grid, gridWidth, widest);
    grid.EnableUpdate();
}

void MyVolumeSpaceDialog::EnableModify() {
    EnableItem(kModify, canModify && grid.CountSelects() > 0);
}

void MyVolumeSpaceDialog::ModifyLimit() {
    const int row = grid.GetNextSelect();
    if (row == NClub::kNoRow) return;
    auto* const entry = FromParam<NMFSObjectRestrictionInfo>(grid.GetRowItemData(row));
    if (!entry) return;
    const std::string name = grid.GetString(row, kNameColumn, 1).value_or("");
    if (NModifyVolumeRestriction(this, *entry, name).Execute() != IDOK) return;
    RefreshList();
    SetChanged();
}

bool MyVolumeSpaceDialog::CanClose() {
    const WaitCursor wait;
    if (WriteEntries()) return true;
    ShowWarning(str::kCannotWriteValue);
    RefreshList();
    return false;
}

bool MyVolumeSpaceDialog::WriteEntries() {
    return Write(restrictions);
}

bool MyVolumeSpaceDialog::Write(std::vector<Entry>& entries) {
    // Those that were written are not sent again when the user tries once more.
    return std::ranges::all_of(entries,
                               [](const Entry& entry) { return entry->Write() == kSuccess; });
}

// The directory's users.

MyVolumeSpaceZRTDialog::MyVolumeSpaceZRTDialog(TWindowsObject* window, NModelDSVolume& object,
                                               NModelFSVolume& volume)
    : MyVolumeSpaceDialog(window, volume, kDirectoryTemplate),
      objectContext(object.GetParentContextString()),
      searchContext(this, kSearchContext),
      browseButton(this, kBrowseContext) {
    OnCommand(kBrowseContext, &MyVolumeSpaceZRTDialog::BrowseContext);
    OnChild(kSubtree, BN_CLICKED, &MyVolumeSpaceZRTDialog::Relist);
}

FileRights MyVolumeSpaceZRTDialog::NeededRight() const {
    return kFileRightSupervisor;
}

void MyVolumeSpaceZRTDialog::FillList() {
    for (Entry& entry : restrictions) {
        if (entry->HasChanged()) kept.push_back(std::move(entry));
    }
    restrictions.clear();

    const VolumeObjectNames names(volume.Connect());
    if (!names.ThroughDirectory() || !names.IsValid()) return;
    // Without a context of the user's, the users beside the volume's object are listed.
    if (searchContext.IsEmpty()) searchContext.SetText(objectContext);
    std::vector<std::string> users;
    FindObjectsOfClass(names.Context(), searchContext.Text(), IsItemChecked(kSubtree),
                       classes::kUser, users);
    for (const std::string& user : users) {
        ObjectId id = 0;
        if (!names.FindId(user, id)) continue;
        restrictions.push_back(std::make_unique<NMFSObjectRestrictionInfo>(volume, id));
    }
    AddRows(names);
}

bool MyVolumeSpaceZRTDialog::WriteEntries() {
    return Write(kept) && MyVolumeSpaceDialog::WriteEntries();
}

void MyVolumeSpaceZRTDialog::BrowseContext() {
    const NFlatBrowserXfer chosen =
        SelectObjects(this,
                      {.context = searchContext.Text(),
                       .classes = {std::string(classes::kCountry), std::string(classes::kLocality),
                                   std::string(classes::kOrganization),
                                   std::string(classes::kOrganizationalUnit)},
                       .showRoot = true},
                      false);
    if (chosen.names.empty()) return;
    searchContext.SetText(chosen.names.front());
    Relist();
}

}  // namespace qxpagesc
