/*
 * Lists an object's file rights volume by volume, and holds what the user changes until OK, or
 * until a volume is hidden. AddVolume and Add turn entries into records, and InsertRow gives each
 * its place in the grid. A record lies in `records` while a row shows it and in `deleted` while
 * its removal waits to be sent; a row holds only a raw pointer, so row and record must come and go
 * together. Save is the one way to the server, used by Hide and CanClose. Handlers that alter rows
 * or the selection refresh the controls through EnableControls and CheckBoxes.
 */
#include "pagectl/files/trustee_paths_page.h"

#include <algorithm>
#include <ranges>

#include "controls/shown_meanwhile.h"
#include "dircore/listing.h"
#include "dircore/model_ds.h"
#include "dircore/rights/trustee_paths_context.h"
#include "dircore/servers/connection_id.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "fsmodel/volume_model.h"
#include "pagectl/files/effective_rights_dialog.h"
#include "pagectl/files/fs_flat_browser.h"
#include "pagectl/files/same_tree.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/pagectl/files.h"
#include "resources/shared_strings.h"
#include "schema/models/model_ds_details.h"
#include "schema/models/volume.h"

using namespace trustee_page;
using Status = NTrusteePathsInfo::Status;
using Stage = NTrusteePathsInfo::Stage;

namespace {

// Passed to Fail beside the error, to tell apart failures that share a message:
// kCannotSaveFileRights alone is shown for four of these.
enum Place {
    kPlaceSave = 1802,
    kPlaceSaveDeleted = 1806,
    kPlaceUserRights = 1813,
    kPlaceTrusteeList = 1814,
    kPlaceTrusteePaths = 1825,
    kPlaceSaveHidden = 1855,
    kPlaceSaveHiddenRow = 1856,
};

enum Column { kTypeColumn, kVolumeColumn, kPathColumn, kColumnCount };
// Percentages of the grid's width, 100 together. SetupWindow divides in whole numbers, so a width
// of 333 gives 49, 116 and 166 and leaves 2 over.
constexpr int kColumnShares[kColumnCount] = {15, 35, 50};

constexpr char kVolumePicture[] = "Volume16";

/// A server that cannot be reached has been told of by its connection, once.
void Fail(int place, int message, ServerResult error = kSuccess) {
    if (NConnectionID::HasTold(error)) return;
    NFatalMsgDlg::Display(str::kDirectoryModule, message, place, error);
}

// Chosen by the same test that grays the text in InsertRow, so picture and text agree on whether
// the row can be changed.
Bitmap PictureOf(const NTrusteePathsInfo& record) {
    const bool directory = record.IsDirectory();
    const char* name = record.IsEditable() ? (directory ? "Directory16" : "File16")
                                           : (directory ? "Directory16RO" : "File16RO");
    return LoadBitmap(ConsoleResources(), name);
}

// Case is ignored here as in Compare, so that Hide finds every row that the order of the grid
// counts to the volume.
bool IsOnVolume(const NTrusteePathsInfo& record, std::string_view volume) {
    return EqualsIgnoringCase(record.VolumeName(), volume);
}

/// The order of the rows.
int Compare(const NTrusteePathsInfo& a, const NTrusteePathsInfo& b) {
    // The path decides only between entries of one volume. An answer of 0 means the same entry,
    // whatever the case of the letters; InsertRow refuses duplicates by it and ForgetDeletion
    // finds the waiting removal.
    if (const int volume = CompareIgnoringCase(a.VolumeName(), b.VolumeName())) return volume;
    return CompareIgnoringCase(a.Path(), b.Path());
}

}  // namespace

// objectRead and browseContext are built from objectName, which must therefore stay declared
// before them. A model that is not an NModelDSDetails leaves `trustee` null, which AddVolume
// answers with kErrFailed.
NDlgUserGroupTrusteePaths::NDlgUserGroupTrusteePaths(TWindowsObject* window, const NModel& object)
    : MpewDialog(window, kTemplate),
      objectName(object.ObjectName()),
      objectRead(NModelDS::context, objectName),
      trustee(dynamic_cast<const NModelDSDetails*>(&object)),
      browseContext(ParentName(objectName)),
      grid(this, LBS_MULTIPLESEL | LBS_NOTIFY, kGrid, kColumnCount, kGrid),
      volumes(this, kVolumes) {
    OnCommand(kFind, &NDlgUserGroupTrusteePaths::Find);
    OnCommand(kShow, &NDlgUserGroupTrusteePaths::Show);
    OnCommand(kHide, &NDlgUserGroupTrusteePaths::Hide);
    OnCommand(kAdd, &NDlgUserGroupTrusteePaths::Add);
    OnCommand(kDelete, &NDlgUserGroupTrusteePaths::Delete);
    OnCommand(kEffectiveRights, &NDlgUserGroupTrusteePaths::ShowEffectiveRights);
    OnChild(kGrid, LBN_SELCHANGE, [this] {
        EnableControls();
        CheckBoxes();
    });
    OnChild(kVolumes, LBN_SELCHANGE, &NDlgUserGroupTrusteePaths::EnableControls);
    // The handler outlives the loop, so it takes its box and bit by value.
    for (const auto& [box, bit] : kRights) {
        OnCommand(box, [this, box, bit] { ChangeCheck(bit, box); });
    }
}

// Members go in the reverse of their declaration, so the grid with its raw pointers goes before
// the records they point to.
NDlgUserGroupTrusteePaths::~NDlgUserGroupTrusteePaths() = default;

void NDlgUserGroupTrusteePaths::SetupWindow() {
    MpewDialog::SetupWindow();
    const int width = GetClientRect(grid.Handle()).Width();
    for (int column = 0; column < kColumnCount; ++column) {
        grid.SetColWidth(column, width * kColumnShares[column] / 100);
    }
    EnableControls();
    CheckBoxes();
}

// Volumes.

void NDlgUserGroupTrusteePaths::Find() {
    std::string base = ParentName(objectName);
    bool subtree = false;
    if (NDlgTrusteePathsContext(this, base, subtree).Execute() != IDOK) return;
    base = NameOrRoot(base);
    // Only a search through the whole tree is asked about; one of the root's own level starts at
    // once.
    if (subtree && IsRootName(base) && !Confirm(str::kConfirmSearchFromRoot)) return;
    if (!IsObjectStillNamed()) return;

    const WaitCursor wait;
    std::vector<std::string> found;
    FindObjectsOfClass(NModelDS::context, base, subtree, classes::kVolume, found);
    volumes.StopDraw();
    // A volume that fails is no reason to leave out the others.
    for (const std::string& volume : found) {
        if (IsInSameTree(volume)) AddVolume(volume);
    }
    volumes.StartDraw();
    EnableControls();
    CheckBoxes();
}

void NDlgUserGroupTrusteePaths::Show() {
    NFSFlatBrowserXfer chosen{{.context = browseContext}};
    NDlgFSFlatBrowser dialog(this, chosen, /*multiple=*/true, {},
                             {.objectsLabel = ResourceString(str::kVolumesLabel)});
    if (dialog.Execute() != IDOK) return;
    browseContext = chosen.context;
    // The path was chosen under the earlier context, and Add would otherwise open its browser with
    // a pair that does not belong together.
    browsePath.clear();
    if (!IsObjectStillNamed()) return;
    const WaitCursor wait;
    // An index of -1 clears the whole selection, so that afterwards only the volumes added by this
    // call are selected.
    volumes.SetSel(-1, false);
    for (const Use<NModel>& volume : chosen.models) {
        // Unlike Find, this stops at the first volume that fails. One already listed, or one whose
        // assignments may not be read, answers true and lets the rest go on.
        if (!AddVolume(volume->ObjectName())) break;
    }
    EnableControls();
    CheckBoxes();
}

bool NDlgUserGroupTrusteePaths::AddVolume(const std::string& volumeObject) {
    const Use<NModelFSVolume> root = NModelDSVolume::GetFSModel(volumeObject);
    if (!root) {
        const ShownMeanwhile shown(volumes);
        ShowError(str::kCannotListVolumes);
        return false;
    }
    // The list keeps two names for a volume: the root's, by which duplicates are found here, and
    // the Volume object's, which Hide reads back and compares with the records.
    if (volumes.FindExactHiddenString(root->ObjectName()) >= 0) {
        const ShownMeanwhile shown(volumes);
        ShowInformation(ResourceString(str::kVolumeAlreadyListed) + volumeObject);
        return true;
    }
    {
        // The connection tells why it fails.
        const ShownMeanwhile shown(volumes);
        if (!root->Connect().IsValid()) return false;
    }
    std::vector<Use<NModelFSEntry>> entries;
    // Asked before anything is listed, so a volume that fails leaves neither an item nor rows and
    // can be tried again.
    const ServerResult result =
        trustee ? trustee->GetTrusteePaths(volumeObject, entries) : kErrFailed;
    if (result == kErrNoObjectReadRights) {
        const ShownMeanwhile shown(volumes);
        ShowInformation(str::kNoRightToReadObject);
        return true;
    }
    if (result != kSuccess) {
        const ShownMeanwhile shown(volumes);
        Fail(kPlaceTrusteePaths, str::kCannotListVolumes, result);
        return false;
    }
    const int item = volumes.AddString(root->ObjectName(), volumeObject,
                                       LoadBitmap(ConsoleResources(), kVolumePicture));
    volumes.SetSel(item);

    grid.DisableUpdate();
    for (Use<NModelFSEntry>& entry : entries) {
        auto record = std::make_unique<NTrusteePathsInfo>(std::move(entry), objectName);
        // A row may be there already, since Add puts in entries of volumes that are not listed.
        // InsertRow then drops the new record in silence, and the old row keeps its unsaved
        // rights.
        if (!ReportReadFailure(*record)) InsertRow(std::move(record), false, false);
    }
    grid.EnableUpdate();
    return true;
}

// Takes the selected volumes and their rows off the page, after asking once whether to save what
// is pending there. Cancel changes nothing. With No, the pending changes are dropped together with
// their records.
void NDlgUserGroupTrusteePaths::Hide() {
    const std::vector<int> items = volumes.GetSelIndexes();
    std::vector<std::string> hidden;
    for (const int item : items) hidden.push_back(volumes.GetString(item));
    const auto onHidden = [&](const NTrusteePathsInfo& record) {
        return std::ranges::any_of(
            hidden, [&](const std::string& volume) { return IsOnVolume(record, volume); });
    };
    const auto isPending = [&](const Record& record) {
        return onHidden(*record) && record->GetStatus() != Status::kUnchanged;
    };

    bool save = false;
    // Removals have no row any more, so both lists must be searched; looking at the grid alone
    // would lose them without a question.
    if (std::ranges::any_of(records, isPending) || std::ranges::any_of(deleted, isPending)) {
        const int answer = ShowMessage(str::kSaveVolumeChanges, MB_YESNOCANCEL | MB_ICONQUESTION);
        if (answer == IDCANCEL) return;
        save = answer == IDYES;
    }

    const WaitCursor wait;
    grid.DisableUpdate();
    // Saves the record if the user said so; false after a failure, which ends the work. Of the
    // entries that are gone, the first in the grid is named, once.
    std::string gone;
    std::string goneDeleted;
    // Both the full run and an early end after a failure pass through here, so that grid updates,
    // which were turned off above, are turned on again in either case.
    const auto finish = [this, &gone, &goneDeleted] {
        TellGone(gone.empty() ? goneDeleted : gone);
        grid.EnableUpdate();
        CheckBoxes();
        EnableControls();
    };
    const auto settle = [this, save](const NTrusteePathsInfo& record, int place,
                                     std::string& gone) {
        return !save || Save(record, place, gone);
    };
    // A removal leaves the list only once it is settled. After a failure, the one refused and
    // those behind it stay and are sent again on the next attempt.
    for (auto record = deleted.begin(); record != deleted.end();) {
        if (!onHidden(**record)) {
            ++record;
        } else if (settle(**record, kPlaceSaveHidden, goneDeleted)) {
            record = deleted.erase(record);
        } else {
            return finish();
        }
    }
    // Runs from the last row up because TakeRow shifts the rows below the one it takes. It also
    // makes the topmost missing entry the last to be written to `gone`, and so the one named.
    for (int row = grid.CountRows() - 1; row >= 0; --row) {
        if (!onHidden(RecordOf(row))) continue;
        if (!settle(RecordOf(row), kPlaceSaveHiddenRow, gone)) return finish();
        TakeRow(row);
    }
    // Reached only when every record is settled; after a failure the volumes stay listed. Going
    // backwards keeps the remaining indexes valid: with items 1 and 3, deleting 1 first would turn
    // 3 into 2.
    for (const int item : std::views::reverse(items)) volumes.DeleteString(item);
    finish();
}

// Assignments.

void NDlgUserGroupTrusteePaths::Add() {
    NFSFlatBrowserXfer chosen{{.context = browseContext}, browsePath};
    NDlgFSFlatBrowser dialog(this, chosen, /*multiple=*/true, {.fileSystem = true},
                             {.objectsLabel = ResourceString(str::kFilesAndDirectoriesLabel)});
    if (dialog.Execute() != IDOK) return;
    // An empty answer does not wipe out the remembered place, so the next browser still opens
    // where the last choice was made.
    if (!chosen.context.empty()) browseContext = chosen.context;
    if (!chosen.path.empty()) browsePath = chosen.path;
    if (!IsObjectStillNamed()) return;

    const WaitCursor wait;
    grid.ClearSelects();
    grid.DisableUpdate();
    for (const Use<NModel>& model : chosen.models) {
        Use<NModelFSEntry> entry = model.As<NModelFSEntry>();
        if (!entry) continue;
        auto record = std::make_unique<NTrusteePathsInfo>(std::move(entry), objectName);
        if (ReportReadFailure(*record)) continue;
        // Read before the record is moved into InsertRow, after which it can no longer be asked.
        const bool isNew = record->GetStatus() == Status::kNew;
        // Entries to which the object already has rights keep what the server gave; the starting
        // rights are only for a new assignment that the user may make.
        if (isNew && record->IsEditable()) record->SetRights(NTrusteePathsInfo::kNewRights);
        ForgetDeletion(*record);
        // Showing an assignment that the server already has is no change, and neither is a refused
        // duplicate.
        if (InsertRow(std::move(record), true, true) != NClub::kNoRow && isNew) SetChanged();
    }
    grid.EnableUpdate();
    EnableControls();
    CheckBoxes();
}

void NDlgUserGroupTrusteePaths::ForgetDeletion(const NTrusteePathsInfo& record) {
    // The entry is still a trustee on the server, as the record has just read.
    std::erase_if(deleted, [&](const Record& waiting) { return Compare(*waiting, record) == 0; });
}

// Find, Show and Add call this before they read anything. If the name had passed to another
// object, the page would mix that object's assignments with those already shown.
bool NDlgUserGroupTrusteePaths::IsObjectStillNamed() const {
    if (!objectRead.IsReplaced(NModelDS::context)) return true;
    ShowInformation({str::kObjectNotFound, objectName});
    return false;
}

bool NDlgUserGroupTrusteePaths::ReportReadFailure(const NTrusteePathsInfo& record) {
    // A record starts at kRead and is taken as complete when it still stands there; the other
    // stages name the step that failed.
    if (record.FailedStage() == Stage::kRead) return false;
    const ShownMeanwhile shownRows(grid);
    const ShownMeanwhile shownVolumes(volumes);
    switch (record.FailedStage()) {
    case Stage::kRead: break;
    case Stage::kUserRights:
        Fail(kPlaceUserRights, str::kCannotGetTrusteeRights, record.Error());
        break;
    case Stage::kTrusteeList:
        Fail(kPlaceTrusteeList, str::kCannotGetTrusteeList, record.Error());
        break;
    case Stage::kTrusteeID: ShowInformation({str::kObjectNotFound, objectName}); break;
    }
    return true;
}

int NDlgUserGroupTrusteePaths::InsertRow(Record record, bool select, bool warn) {
    // The rows stand in order, so their place is found by halving: put in after a walk past the
    // rows before it, thousands of assignments took seconds to list.
    const auto rows = std::views::iota(0, grid.CountRows());
    // Finds the first row that does not come before the record. With paths A, C and E on one
    // volume, D gives row 2 and is put in before E; C gives row 1, where the comparison below
    // finds it equal. This holds only while every row is put in through here.
    const auto place = std::ranges::partition_point(
        rows, [&](int before) { return Compare(RecordOf(before), *record) < 0; });
    const auto row = static_cast<int>(place - rows.begin());
    if (row < grid.CountRows() && Compare(RecordOf(row), *record) == 0) {
        if (warn) {
            const ShownMeanwhile shown(grid);
            const int message = record->IsDirectory() ? str::kAlreadyTrusteeOfDirectory
                                                      : str::kAlreadyTrusteeOfFile;
            ShowInformation(ResourceString(message) + record->Entry().ObjectName());
        }
        // The record was passed by value, so a refused one is destroyed on return.
        return NClub::kNoRow;
    }
    grid.AddRow(row);
    grid.AddBitmap(PictureOf(*record), row, kTypeColumn);
    const auto add = record->IsEditable() ? &NClub::AddString : &NClub::AddGrayString;
    (grid.*add)(record->VolumeName(), row, kVolumeColumn, NClub::kCurrent);
    (grid.*add)(record->Path(), row, kPathColumn, NClub::kCurrent);
    // The pointer stays good when `records` grows, because the vector moves the owners and not the
    // records themselves. The order of `records` is that of insertion, not of the rows.
    grid.SetRowItemData(row, ToParam(record.get()));
    records.push_back(std::move(record));
    if (select) {
        grid.SetSelect(row, true);
        grid.ScrollRowTo(row);
    }
    return row;
}

NTrusteePathsInfo& NDlgUserGroupTrusteePaths::RecordOf(int row) const {
    return *FromParam<NTrusteePathsInfo>(grid.GetRowItemData(row));
}

// The pointer must be fetched before the row goes, since it is the only link from row to record.
// The caller becomes the owner: Delete may keep the record for later, while Hide and CanClose let
// it be destroyed.
auto NDlgUserGroupTrusteePaths::TakeRow(int row) -> Record {
    const NTrusteePathsInfo* shown = &RecordOf(row);
    grid.DeleteRow(row);
    const auto found = std::ranges::find(records, shown, &Record::get);
    Record taken = std::move(*found);
    records.erase(found);
    return taken;
}

void NDlgUserGroupTrusteePaths::Delete() {
    const WaitCursor wait;
    // From the last row up, so that taking a row does not shift those still to be looked at.
    for (int row = grid.CountRows() - 1; row >= 0; --row) {
        if (!grid.IsSelected(row)) continue;
        NTrusteePathsInfo& record = RecordOf(row);
        if (!record.IsEditable()) {
            const int message = record.IsDirectory() ? str::kCannotChangeDirectoryRights
                                                     : str::kCannotChangeFileRights;
            ShowInformation(ResourceString(message) + record.Entry().ObjectName());
            continue;
        }
        Record taken = TakeRow(row);
        // A new assignment was never written, so dropping its record is enough. Others must wait
        // in `deleted` until Save sends the removal.
        if (taken->GetStatus() != Status::kNew) {
            taken->SetStatus(Status::kDeleted);
            deleted.push_back(std::move(taken));
        }
        SetChanged();
    }
    grid.Redraw();
    EnableControls();
    CheckBoxes();
}

// Rights.

void NDlgUserGroupTrusteePaths::ChangeCheck(FileRights bit, int box) {
    // A box that is not checked, gray ones included, grants the right to every selected row; a
    // checked one takes it from all. If two of three rows have it, the first click gives it to the
    // third and the next takes it from all three.
    const bool grant = SendToItem(box, BM_GETCHECK) != BF_CHECKED;
    for (const int row : grid.SelectedRows()) RecordOf(row).SetRight(bit, grant);
    CheckBoxes();
    EnableControls();
    SetChanged();
}

void NDlgUserGroupTrusteePaths::CheckBoxes() const {
    const std::vector<int> selected = grid.SelectedRows();
    // `all` keeps the bits that every selected row has, `any` those that at least one has. Rows
    // with 0x0041 and 0x0001 give 0x0001 and 0x0041: the box for 0x0001 is checked, the one for
    // 0x0040 gray. Without a selection `all` would stay 0xFFFF, so that case is tested first.
    FileRights all = 0xFFFF;
    FileRights any = 0;
    for (const int row : selected) {
        all &= RecordOf(row).Rights();
        any |= RecordOf(row).Rights();
    }
    for (const auto& [box, bit] : kRights) {
        const int state = selected.empty() ? BF_GRAYED
                          : (all & bit)    ? BF_CHECKED
                          : (any & bit)    ? BF_GRAYED
                                           : BF_UNCHECKED;
        SendToItem(box, BM_SETCHECK, state);
    }
}

void NDlgUserGroupTrusteePaths::EnableControls() const {
    const std::vector<int> selected = grid.SelectedRows();
    // all_of is true for an empty range, hence the separate test for a selection. One row that may
    // not be changed disables the boxes and Delete for the whole selection.
    const bool editable = !selected.empty() && std::ranges::all_of(selected, [this](int row) {
        return RecordOf(row).IsEditable();
    });
    EnableItem(kDelete, editable);
    EnableItem(kHide, volumes.GetSelCount() > 0);
    EnableItem(kEffectiveRights, selected.size() <= 1);
    for (const auto& [box, bit] : kRights) EnableItem(box, editable);
}

void NDlgUserGroupTrusteePaths::ShowEffectiveRights() {
    const std::vector<int> selected = grid.SelectedRows();
    if (selected.size() > 1) return;
    // Without a selected row the dialog gets no entry and starts from the context last browsed.
    NModelFSEntry* entry = selected.empty() ? nullptr : &RecordOf(selected.front()).Entry();
    const std::string start = entry ? entry->DSVolumeName() : browseContext;
    NDlgUserGroupEffRights(this, entry, objectName, start).Execute();
    FocusItem(kEffectiveRights);
}

// Saving.

bool NDlgUserGroupTrusteePaths::Save(const NTrusteePathsInfo& record, int place,
                                     std::string& gone) {
    const ServerResult result = record.PutTrustees();
    // A missing entry counts as settled, so the loops in Hide and CanClose go on and drop its
    // record. `gone` is overwritten each time; the last one met is the one told.
    if (result == kErrInvalidPath) {
        gone = record.Entry().ObjectName();
        return true;
    }
    if (result) {
        const ShownMeanwhile shown(grid);
        if (result == kErrTrusteeAddedElsewhere) {
            // The rows saved before it stay saved, so the refusal names the one refused.
            ShowInformation({str::kTrusteePathAddedElsewhere, record.Entry().ObjectName()});
        } else {
            Fail(place, str::kCannotSaveFileRights, result);
        }
    }
    return result == kSuccess;
}

void NDlgUserGroupTrusteePaths::TellGone(const std::string& gone) {
    if (gone.empty()) return;
    const ShownMeanwhile shown(grid);
    ShowInformation({str::kObjectNotFound, gone});
}

bool NDlgUserGroupTrusteePaths::CanClose() {
    const WaitCursor wait;
    grid.DisableUpdate();
    bool saved = true;
    // From the last row up, so that the first of the rows whose entries are gone is named.
    std::string gone;
    std::string goneDeleted;
    // The first row of the block at the bottom that is already saved. With 5 rows and a failure at
    // row 2 it ends as 3: rows 3 and 4 are taken out below, rows 0 to 2 stay. If no row is saved
    // it stays at the count and none is taken.
    int firstSaved = grid.CountRows();
    for (int row = grid.CountRows() - 1; saved && row >= 0; --row) {
        saved = Save(RecordOf(row), kPlaceSave, gone);
        if (saved) firstSaved = row;
    }
    // Removals are sent only after all the rows are saved. Each is dropped as soon as it succeeds,
    // so a second OK does not send it again.
    while (saved && !deleted.empty()) {
        saved = Save(*deleted.back(), kPlaceSaveDeleted, goneDeleted);
        if (saved) deleted.pop_back();
    }
    TellGone(gone.empty() ? goneDeleted : gone);
    // Only now, so that the user is told over the rows as they were at OK.
    for (int row = grid.CountRows() - 1; row >= firstSaved; --row) TakeRow(row);
    grid.EnableUpdate();
    return saved;
}
