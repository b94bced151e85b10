/*
 * Lists the deleted files of a directory, or those from deleted directories, and lets the user
 * sort, salvage or purge them. FetchButtonProc runs FillClub, which reads the files into `files`,
 * sorts them and gives the grid one row for each, whose item data points at the file's record. The
 * grid asks CellText for its texts through that pointer, so a record may move or go only when the
 * grid is cleared or about to be filled again. Salvaged and purged files are marked as gone first,
 * and ClearGrid drops them later. Long steps share `progress` and `cancelled`, which CloseProgress
 * resets for the next step.
 */
#include "pages/files/salvage_dialog.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "client/common/ds_constants.h"
#include "client/qxcalls/bindery.h"
#include "client/qxlocale/locale.h"
#include "client/qxnet/names.h"
#include "client/qxnet/rights.h"
#include "client/qxnet/servers.h"
#include "controls/shown_meanwhile.h"
#include "dircore/classes.h"
#include "dircore/fs_init.h"
#include "dircore/model_ds.h"
#include "framework/messages.h"
#include "framework/snapins/snapin.h"
#include "framework/spinning_cursor.h"
#include "framework/who_am_i.h"
#include "pagectl/files/same_tree.h"
#include "pages/files/entry_holder.h"
#include "pages/files/file_rights.h"
#include "pages/files/salvage_name_dialog.h"
#include "platform/classes/combo_box.h"
#include "platform/classes/edit.h"
#include "platform/system/memory.h"
#include "platform/system/text.h"
#include "platform/system/time.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/drawing.h"
#include "platform/windows/input.h"
#include "resources/dircore/strings.h"
#include "resources/fsmodel/strings.h"
#include "resources/pages_files/salvage.h"
#include "resources/shared_strings.h"

using namespace salvage;

namespace qxpagesc {
namespace {

// Passed first to ReportFileError. The values differ from one another, so a report can be traced
// to the call that failed.
enum Place {
    kPlaceSortDeletor = 215,
    kPlaceSortBinderyDeletor = 218,
    kPlaceShow = 233,
    kPlaceName = 237,
    kPlaceRow = 245,
    kPlaceList = 246,
    kPlaceSalvageName = 249,
    kPlaceSalvage = 250,
    kPlaceSalvagedRow = 251,
    kPlacePurgeAll = 254,
    kPlacePurge = 257,
    kPlaceServerName = 263,
    kPlaceUserName = 261,
    kPlaceServerRights = 260,
    kPlaceAccessLevel = 265,
};

// The numbers are the grid's column indexes, and CellText chooses the text by them. A new column
// goes before kColumnCount, which gives the grid its width.
enum Column {
    kNameColumn,
    kDeletedDateColumn,
    kDeletedTimeColumn,
    kSizeColumn,
    kDeletorColumn,
    kUpdateDateColumn,
    kUpdateTimeColumn,
    kUpdaterColumn,
    kCreationDateColumn,
    kCreationTimeColumn,
    kOwnerColumn,
    kArchiveDateColumn,
    kArchiveTimeColumn,
    kArchiverColumn,
    kAccessDateColumn,
    kColumnCount,
};

constexpr int kRowsPerCount = 20;
/// Some 90 KB of listed files: less than the allocator would map afresh for each block.
constexpr std::size_t kFilesPerBlock = 256;
/// Enough to see how wide the columns had better be.
constexpr int kRowsToFit = 200;

// The key travels as the item data of the combo box's entry, so SortComboProc does not depend on
// where an entry stands in the list.
constexpr std::pair<int, SalvageSortKey> kSortKeys[] = {
    {str::kSortByFileType, SalvageSortKey::kFileType},
    {str::kSortByDeletor, SalvageSortKey::kDeletor},
    {str::kSortByDeletionDate, SalvageSortKey::kDeletionDate},
    {str::kSortByFileSize, SalvageSortKey::kFileSize},
    {str::kSortByFileName, SalvageSortKey::kFileName},
};
constexpr std::pair<int, NSalvage::Source> kSources[] = {
    {str::kFromDeletedDirectories, NSalvage::Source::kDeletedDirectories},
    {str::kFromCurrentDirectory, NSalvage::Source::kCurrentDirectory},
};

/// The message on an object of that column that no longer exists.
int MissingObjectMessage(int column) {
    switch (column) {
    case kDeletorColumn: return str::kDeletorGone;
    case kUpdaterColumn: return str::kUpdaterGone;
    case kOwnerColumn: return str::kOwnerGone;
    // FillRow checks names for four columns only, so what remains here is the archiver.
    default: return str::kArchiverGone;
    }
}

// Adds the backslash only where it is lacking: "SYS:PUBLIC" and "A.TXT" give "SYS:PUBLIC\A.TXT",
// and "SYS:" gives "SYS:\A.TXT".
std::string ChildName(std::string_view directory, std::string_view name) {
    std::string path(directory);
    if (!path.ends_with('\\')) path += '\\';
    return path.append(name);
}

/// A packed date of 0 is shown as the first day that it can hold.
std::tm Unpacked(std::uint16_t date, std::uint16_t time) {
    std::tm when = UnpackDateTime({date, time});
    if (when.tm_mday == 0) when.tm_mday = 1;
    when.tm_mon = std::max(when.tm_mon, 0);
    return when;
}

/// Whether a file failed because the server no longer keeps it among the deleted ones: purged or
/// salvaged at another workstation meanwhile. No try again can have it, so it leaves the list.
bool IsGoneMeanwhile(ServerResult result) {
    return result == kErrNotFound;
}

// The id must be that of a combo box which the constructor made, as the result of the cast is used
// without a test.
TComboBox& ComboOf(const TWindowsObject& dialog, int id) {
    return *dynamic_cast<TComboBox*>(dialog.ChildWithId(id));
}

}  // namespace

NSalvage::NSalvage(TWindowsObject* parent, NModelFSDirectory& directory)
    : NDialog(parent, kTemplate),
      directory(&directory),
      volumeName(directory.DSVolumeName()),
      serverType(directory.ServerType()),
      grid(this, LBS_MULTIPLESEL | LBS_NOTIFY, kGrid, kColumnCount, kGrid) {
    MakeChild<TEdit>(kPattern, kPatternLength);
    MakeChild<TComboBox>(kSortKey);
    MakeChild<TComboBox>(kSource);
    OnChild(kGrid, LBN_SELCHANGE, &NSalvage::EnableControls);
    OnCommand(kSalvage, &NSalvage::SalvageButtonProc);
    OnCommand(kPurge, &NSalvage::PurgeButtonProc);
    OnChild(kSortKey, CBN_SELCHANGE, &NSalvage::SortComboProc);
    OnChild(kSource, CBN_SELCHANGE, &NSalvage::FromComboProc);
    OnCommand(kList, &NSalvage::FetchButtonProc);
    BindHelp(kHelp, help::kSalvage);
    // The grid holds no texts of its own for the files. A row whose item data is not set yet is
    // shown empty.
    grid.SetCellText([this](LPARAM data, int column) {
        const Listed* file = FromParam<Listed>(data);
        return file ? CellText(*file, column) : std::string();
    });
}

NSalvage::~NSalvage() = default;

void NSalvage::SetupWindow() {
    NDialog::SetupWindow();
    SetCaption(ResourceString(str::kSalvageFilesOn, directory->ObjectName()));
    SetItemText(kPattern, "*.*");
    ShowItem(kFound, false);
    ShowItem(kFoundLabel, false);
    // Asked once, as the dialog opens; EnableControls then uses the answer each time to decide
    // whether the source can be changed.
    deletedDirectoriesAllowed = IsSupervisor();

    const TComboBox& sortList = ComboOf(*this, kSortKey);
    for (const auto& [text, key] : kSortKeys) {
        sortList.SetItemData(sortList.AddString(ResourceString(text)), static_cast<LPARAM>(key));
    }
    // This sets the text that is shown, not `sortKey`. The two have to agree at the start, since
    // SortComboProc reads the key only when the user changes the choice. The same holds for
    // `source` below.
    sortList.SetText(ResourceString(str::kSortByFileName));
    const TComboBox& sourceList = ComboOf(*this, kSource);
    for (const auto& [text, from] : kSources) {
        sourceList.SetItemData(sourceList.AddString(ResourceString(text)),
                               static_cast<LPARAM>(from));
    }
    sourceList.SetText(ResourceString(str::kFromCurrentDirectory));
    EnableControls();
}

/// A supervisor of the server: one who may write all the attributes of its object, or on a server
/// outside the tree, one of the bindery's supervisors.
bool NSalvage::IsSupervisor() const {
    const NConnectionID connection = directory->Connect();
    if (!connection.IsValid()) return false;
    // An empty volume name means that there is no volume object to go by, and the bindery is asked
    // instead.
    if (!volumeName.empty() && IsInSameTree(volumeName)) {
        const ContextHandle context = NModelDS::context;
        std::string server;
        if (const DsResult result = QXDSGetServerDN(context, connection, server)) {
            ReportFileError(kPlaceServerName, str::kCannotStartSalvage, result);
            return false;
        }
        std::string user;
        if (const DsResult result = OURQXDSWHOAMI(context, user)) {
            // A user without an entry in the tree is simply no supervisor, which is no reason for
            // a message. Other failures are reported.
            if (result != kErrNoSuchEntry) {
                ReportFileError(kPlaceUserName, str::kCannotStartSalvage, result);
            }
            return false;
        }
        std::uint32_t rights = 0;
        if (const DsResult result =
                QXDSGetEffectiveRights(context, user, server, kAllAttributesName, rights)) {
            ReportFileError(kPlaceServerRights, str::kCannotStartSalvage, result);
            return false;
        }
        return rights & kAttrWrite;
    }
    std::uint8_t level = 0;
    if (const ServerResult result = QXGetBinderyAccessLevel(connection, level)) {
        ReportFileError(kPlaceAccessLevel, str::kCannotStartSalvage, result);
        return false;
    }
    // The level is compared under the mask, so all the bits of kAccessSupervisor must be set, and
    // other bits do not matter.
    return (level & kAccessSupervisor) == kAccessSupervisor;
}

// To be called after each change of rows or selection. Purge is not switched here, because without
// a selection it applies to all the files.
void NSalvage::EnableControls() const {
    EnableItem(kSalvage, grid.CountRows() > 0 && grid.CountSelects() > 0);
    EnableItem(kSource, deletedDirectoriesAllowed);
}

std::string NSalvage::Pattern() const {
    const std::string text = ItemText(kPattern);
    // The pattern ends at the first blank: "*.TXT old" gives "*.TXT". Without a blank, find
    // answers npos and the whole text is taken.
    return text.substr(0, text.find(' '));
}

NSalvage::Listed* NSalvage::FileOfRow(int row) const {
    return FromParam<Listed>(grid.GetRowItemData(row));
}

// Adds a record at the end and answers a reference that stays good. A block never grows beyond
// what was reserved for it, so its records do not move, and when `files` itself grows, only the
// vectors move, not the memory they own. The rows of the grid rely on this.
template <typename From>
NSalvage::Listed& NSalvage::Keep(From&& file) {
    if (files.empty() || files.back().size() == kFilesPerBlock) {
        std::vector<Listed>& block = files.emplace_back();
        block.reserve(kFilesPerBlock);
        // Fresh pages, given at once rather than one at a time as the records are made.
        PreparePagesToWrite(block.data(), kFilesPerBlock * sizeof(Listed));
    }
    return files.back().emplace_back(std::forward<From>(file));
}

// Every block but the last is full.
NSalvage::Listed& NSalvage::At(std::size_t place) {
    // With 256 files to a block, place 300 is record 44 of block 1.
    return files[place / kFilesPerBlock][place % kFilesPerBlock];
}

NMFSDeletedFile* NSalvage::ModelOf(Listed& file) {
    // Made only when a file is to be salvaged or purged, so a long listing costs no models. It may
    // still be null afterwards, which the callers turn into kErrFailed.
    if (!file.model) file.model = directory->DeletedFileModel(file.found);
    return file.model.Get();
}

std::size_t NSalvage::CountListed() const {
    // Walks the whole list at each call, so it is no test for the inside of a loop over the files.
    return std::ranges::count(files | std::views::join, false, &Listed::gone);
}

void NSalvage::ShowCount() const {
    ShowCount(grid.CountRows());
}

void NSalvage::ShowCount(int count) const {
    SetItemText(kFound, std::to_string(count));
}

// Progress.

void NSalvage::OpenProgress(const std::string& text) {
    // After a cancel no new window opens until CloseProgress has reset the flag, so the later
    // steps of the same operation stay quiet.
    if (cancelled) return;
    // A window that is already open is kept and only gets the new text.
    if (progress) return progress->SetText(text);
    progress.emplace(this, ResourceString(str::kSalvageCaption), text, cancelled);
    progress->ShowOnlyIfSlow();
}

void NSalvage::CloseProgress() {
    if (progress && progress->Handle() && !cancelled) progress->CloseWindow();
    progress.reset();
    // Whoever still has to know about a cancel must look before this call.
    cancelled = false;
}

// Answers false once the user has cancelled, and true when no progress window is open. Loops call
// it to let the window work and to learn whether to go on.
bool NSalvage::Yield() {
    if (progress && !cancelled) progress->YieldOnceAFrame();
    return !cancelled;
}

// Listing.

void NSalvage::FetchButtonProc() {
    ShowItem(kFound);
    ShowItem(kFoundLabel);
    FillClub(true);
    EnableControls();
}

// `facts` is made from `found`, not from `file`, which has been moved from by then. For this
// `found` must stay declared before `facts` in the class, as members are initialized in the order
// of their declaration.
NSalvage::Listed::Listed(DeletedFileFound&& file)
    : found(std::move(file)),
      facts{.name = OemToAnsi(found.record.name),
            .deletedDate = found.record.deleted.date,
            .deletedTime = found.record.deleted.time,
            .size = found.record.size} {}

bool NSalvage::GetDeletedFileList(std::string_view pattern) {
    // The rows of the grid point into these blocks, so the grid must hold none of them by now.
    // FillClub clears it first, and PurgeButtonProc comes here only when nothing is listed.
    files.clear();
    // The key by which the first sort compares each name, which other threads make while the
    // server is still read.
    std::optional<SortKeysAsTheyCome> keys;
    // For the other sort keys no names are compared, and no keys are prepared.
    if (ComparesNames(sortKey)) keys.emplace();
    const auto keep = [&](DeletedFileFound&& found) {
        // The name is taken from the kept record, because `found` has been moved from, and because
        // the record stays where it is while more files arrive.
        const Listed& file = Keep(std::move(found));
        if (keys) keys->Add(file.facts.name);
    };
    const ServerResult result =
        source == Source::kCurrentDirectory
            ? directory->FindDeletedFiles(keep, pattern, this)
            : directory->FindDeletedFilesFromDeletedDirect(keep, pattern, this);
    if (keys) {
        // The list was emptied above, so the first key belongs to place 0. This relies on the keys
        // coming back in the order in which the names were added.
        std::size_t place = 0;
        keys->Take([&](std::string&& key) { At(place++).facts.keys.name = std::move(key); });
    }
    if (result) ReportFileError(kPlaceList, str::kCannotListSalvageable, result);
    return result == kSuccess;
}

// With `fetch` the files are read from the server and sorted. Without it the list is shown as it
// stands, which is what SortComboProc needs after sorting and PurgeButtonProc after a purge that
// left files behind.
void NSalvage::FillClub(bool fetch) {
    const std::string pattern = Pattern();
    // Allows one new message about a missing object during this filling.
    missingObjectShown = false;
    // Before the files are read again, since the rows point at the records that the reading
    // discards.
    ClearGrid();
    ShowCount();
    grid.DisableUpdate();
    // For the early ways out only. The full course below closes the progress before it fits the
    // columns.
    const auto finish = [this] {
        grid.EnableUpdate();
        CloseProgress();
    };
    if (fetch) {
        if (!GetDeletedFileList(pattern)) return finish();
        Sort();
    }
    if (const std::size_t count = CountListed()) {
        OpenProgress(ResourceString(str::kShowingSalvageable, count));
        for (Listed& listed : files | std::views::join) {
            if (cancelled) break;
            if (listed.gone) continue;
            // The number of rows before the new one is added is the index of the new one.
            const int row = grid.CountRows();
            if (grid.AddRow() < 0 || !FillRow(row, listed)) {
                ReportFileError(kPlaceRow, str::kCannotShowSalvageable);
                break;
            }
            // The count goes up every twenty rows. It is seen only when the toolkit paints, and
            // the clock that says when is read as often as the count goes up.
            if (grid.CountRows() % kRowsPerCount != 0) continue;
            if (progress && progress->FrameDue()) ShowCount(grid.CountRows());
            // A cancel is thus noticed after every twentieth row. The rows filled until then stay
            // in the grid, and the files without a row stay in the list.
            Yield();
        }
    }
    // The loop shows multiples of twenty only: with 47 files it gets to 40 at most, and the exact
    // number is set here.
    ShowCount();
    CloseProgress();
    FitColumns();
    grid.EnableUpdate();
    if (grid.CountRows() == 0) {
        ShowMessage(str::kNoSalvageableFiles, MB_OK | MB_ICONEXCLAMATION, str::kSalvageTitle);
    }
}

/// No column is narrower than its title. Dates, times, sizes and names repeat, and each text is
/// measured once.
void NSalvage::FitColumns() {
    DeviceContext dc;
    const int padding = 2 * dc.GetTextMetrics().averageCharWidth;
    // Only the first 200 rows are measured, so that a long list does not take longer to fit. A
    // wider text further down does not widen its column.
    const int rows = std::min(grid.CountRows(), kRowsToFit);
    for (int column = 0; column < kColumnCount; ++column) {
        // The title is the first text of the set, which makes it the least width even when there
        // are no rows.
        std::set<std::string> texts{grid.GetTitle(column).value_or("")};
        for (int row = 0; row < rows; ++row) texts.insert(grid.GetString(row, column).value_or(""));
        int width = 0;
        for (const std::string& text : texts) width = std::max(width, dc.TextExtent(text).width);
        grid.SetColWidth(column, width + padding);
    }
}

/// The grid formats the row's cells as it shows them. The names in them are asked for now, so that
/// one that cannot be found is told while the grid fills.
bool NSalvage::FillRow(int row, Listed& file) {
    // The row keeps the address of the record, not a copy, so the record must outlive the row.
    if (grid.SetRowItemData(row, ToParam(&file)) != CLUB_OK) return false;
    const QXDELETED_INFO& info = file.found.record;
    // The deletor comes first, so if several of the names are missing, the one message of this
    // filling is about the deletor.
    CheckName(info.deletorID, kDeletorColumn);
    CheckName(info.modifierID, kUpdaterColumn);
    CheckName(info.ownerID, kOwnerColumn);
    CheckName(info.archiverID, kArchiverColumn);
    return true;
}

/// From the file's record as the listing found it, which its model would hold.
std::string NSalvage::CellText(const Listed& file, int column) const {
    // Only one half of the packed value matters to each format. The other is passed as 0, which
    // Unpacked makes into a day that can be formatted.
    const auto date = [](std::uint16_t packed) { return QXLStrftime("%x", Unpacked(packed, 0)); };
    const auto time = [](std::uint16_t packed) { return QXLStrftime("%X", Unpacked(0, packed)); };
    const QXDELETED_INFO& info = file.found.record;
    // Without an archiver the file was never archived, and the date and time stay empty instead of
    // showing the earliest day.
    const bool archived = info.archiverID != 0;
    switch (column) {
    case kNameColumn: return file.facts.name;
    case kDeletedDateColumn: return date(info.deleted.date);
    case kDeletedTimeColumn: return time(info.deleted.time);
    case kSizeColumn: return std::to_string(info.size);
    case kDeletorColumn: return KnownName(info.deletorID);
    case kUpdateDateColumn: return date(info.modified.date);
    case kUpdateTimeColumn: return time(info.modified.time);
    case kUpdaterColumn: return KnownName(info.modifierID);
    case kCreationDateColumn: return date(info.created.date);
    case kCreationTimeColumn: return time(info.created.time);
    case kOwnerColumn: return KnownName(info.ownerID);
    case kArchiveDateColumn: return archived ? date(info.archived.date) : "";
    case kArchiveTimeColumn: return archived ? time(info.archived.time) : "";
    case kArchiverColumn: return KnownName(info.archiverID);
    case kAccessDateColumn: return date(info.lastAccessDate);
    default: return {};
    }
}

/// Only what the server has already answered: a cell that is painted asks it nothing.
std::string NSalvage::KnownName(ObjectId id) const {
    const auto known = names.find(id);
    // An id of 0, one that has not been looked up and one whose lookup failed all give an empty
    // cell.
    if (id == 0 || known == names.end() || known->second.result != kSuccess) return {};
    // Names from the directory are used as they came, and those from the bindery are converted
    // from the OEM character set.
    return serverType >= kServerTypeDirectory ? known->second.name : OemToAnsi(known->second.name);
}

/// A name that cannot be found leaves the cell empty, after one message for each filling.
void NSalvage::CheckName(ObjectId id, int column) {
    if (id == 0) return;
    // Looked up before the test for an earlier message, since KnownName finds only what has been
    // stored here. Were the test first, the names after a missing one would stay empty.
    const Lookup& found = NameOf(id);
    const bool inTree = serverType >= kServerTypeDirectory;
    if (found.result == kSuccess || missingObjectShown) return;
    missingObjectShown = true;
    if (found.result == (inTree ? kErrNoSuchEntry : kErrNoSuchObject)) {
        ShowInformation(MissingObjectMessage(column));
    } else {
        ReportFileError(kPlaceName, str::kCannotShowSalvageable, found.result);
    }
}

const NSalvage::Lookup& NSalvage::NameOf(ObjectId id) {
    // Failed lookups are kept as well, so an object that is gone is asked for once, however many
    // files name it. Sort empties the store, and the next filling asks again.
    if (const auto known = names.find(id); known != names.end()) return known->second;
    const NConnectionID connection = directory->Connect();
    Lookup found;
    found.result = serverType >= kServerTypeDirectory
                       ? QXDSMapIDToName(NModelDS::context, connection, id, found.name)
                       : QXGetObjectName(connection, id, found.name);
    return names.emplace(id, std::move(found)).first->second;
}

// Sorting.

void NSalvage::SortComboProc() {
    const WaitCursor wait;
    const TComboBox& sortList = ComboOf(*this, kSortKey);
    // The new key is stored even when nothing is listed, and the next listing is then sorted by
    // it.
    sortKey = static_cast<SalvageSortKey>(sortList.GetItemData(sortList.GetSelIndex()));
    if (CountListed() > 0) {
        // Must come before Sort, which moves the records in place: afterwards a row's pointer
        // leads to another file. The marks lie in the records and move along with them, so
        // RestoreSelection finds the right rows in the newly filled grid.
        MarkSelection();
        Sort();
        FillClub(false);
        RestoreSelection();
    } else {
        ShowItem(kFound, false);
        ShowItem(kFoundLabel, false);
    }
}

void NSalvage::MarkSelection() {
    for (const int row : grid.SelectedRows()) {
        if (Listed* file = FileOfRow(row)) file->selected = true;
    }
    if (Listed* file = FileOfRow(grid.GetFocusRow())) file->focused = true;
}

void NSalvage::RestoreSelection() {
    for (int row = 0; row < grid.CountRows(); ++row) {
        Listed* file = FileOfRow(row);
        if (!file) continue;
        if (file->selected) grid.SetSelect(row, true);
        if (!file->focused) continue;
        grid.SetFocusRow(row);
        // No rectangle means that the row with the focus is out of view.
        if (!grid.GetRowRect(row)) grid.ScrollRowTo(row);
    }
    // Also those that no row shows, as the filling was cancelled part of the way.
    for (Listed& file : files | std::views::join) file.selected = file.focused = false;
    EnableControls();
}

std::string NSalvage::DeletorOf(const Listed& file) {
    const ObjectId id = file.found.record.deletorID;
    if (id == 0) return {};
    const Lookup& found = NameOf(id);
    if (found.result == kSuccess) return OemToAnsi(found.name);
    // The first failure of a sort is told and the later ones pass in silence. Sort resets the flag
    // as it begins, and FillClub resets it again, so the filling may still give a message of its
    // own.
    if (!std::exchange(missingObjectShown, true)) {
        const bool inTree = serverType >= kServerTypeDirectory;
        if (found.result == (inTree ? kErrNoSuchEntry : kErrNoSuchObject)) {
            ShowInformation(str::kDeletorGone);
        } else {
            CloseProgress();
            ReportFileError(inTree ? kPlaceSortDeletor : kPlaceSortBinderyDeletor,
                            str::kCannotSortSalvageable, found.result);
        }
    }
    return {};
}

/// Only the files that are still listed are sorted, and those gone follow them; one without a
/// deletor, or whose deletor is gone, sorts as one with an empty name. The sort moves each file's
/// lead and a pointer to it, and then each file once, in place.
void NSalvage::Sort() {
    const std::size_t count = CountListed();
    if (count == 0) return;
    missingObjectShown = false;
    // Names are asked for afresh with each sort, including those that could not be found the last
    // time.
    names.clear();
    OpenProgress(ResourceString(str::kSortingSalvageable, count));
    struct Led {
        std::uint64_t lead;
        Listed* file;
        /// Where the file is in the list.
        std::size_t place;
    };
    std::vector<Led> order;
    std::vector<Led> gone;
    std::vector<DeletedFileFacts*> facts;
    order.reserve(count);
    facts.reserve(count);
    std::size_t place = 0;
    for (Listed& listed : files | std::views::join) {
        // Files that are gone take a number too, so `place` is the index by which At finds the
        // record.
        const Led led{0, &listed, place++};
        if (listed.gone) {
            gone.push_back(led);
            continue;
        }
        // Only this key needs the names, and each new id costs a request to the server.
        if (sortKey == SalvageSortKey::kDeletor) listed.facts.SetDeletor(DeletorOf(listed));
        order.push_back(led);
        facts.push_back(&listed.facts);
    }
    MakeSortKeys(facts, sortKey);
    // The leads are taken only after MakeSortKeys has prepared the facts of all the files.
    for (Led& led : order) led.lead = OrderLead(led.file->facts, sortKey);
    SortAsShellSort(
        std::span(order),
        [this, decided = LeadDecides(sortKey)](const Led& a, const Led& b) {
            // Two different leads settle the order with one comparison of integers. The full
            // comparison runs only on equal leads, and not even then if the lead holds all that
            // the key compares.
            if (a.lead != b.lead) return a.lead < b.lead ? -1 : 1;
            return decided ? 0 : CompareDeletedFiles(a.file->facts, b.file->facts, sortKey);
        },
        [this] { return Yield(); });
    // The rearrangement has to name each place of the list once, so the files that are gone must
    // be in it too.
    order.insert(order.end(), gone.begin(), gone.end());
    std::vector<std::size_t> from(order.size());
    // Tells for each new place where its file is now. If place 0 is gone, 1 holds C and 2 holds B,
    // the order is B, C and the one that is gone, and `from` is 2, 1, 0.
    std::ranges::transform(order, from.begin(), &Led::place);
    Permute(std::move(from), [this](std::size_t at) -> Listed& { return At(at); });
    CloseProgress();
}

void NSalvage::FromComboProc() {
    const TComboBox& sourceList = ComboOf(*this, kSource);
    const auto chosen = static_cast<Source>(sourceList.GetItemData(sourceList.GetSelIndex()));
    // Choosing the same source again leaves the list and the grid as they are.
    if (chosen == source) return;
    source = chosen;
    if (source == Source::kDeletedDirectories) {
        const std::string& name = directory->ObjectName();
        // Without a volume object the name is cut from the path: "SYS:PUBLIC" gives "SYS".
        const std::string volume =
            !volumeName.empty() ? volumeName : name.substr(0, name.find(':'));
        ShowInformation(volume.empty() ? UiText(str::kSalvageToDeletedHere)
                                       : UiText(str::kSalvageToDeletedOf, volume));
    }
    // The list belonged to the other source. Nothing is read here; the grid stays empty until the
    // user asks for a new list.
    ShowItem(kFound, false);
    ShowItem(kFoundLabel, false);
    grid.Clear();
    ShowCount();
    files.clear();
    EnableControls();
}

// Salvaging and purging.

void NSalvage::Forget(int row) {
    // Read before the row is deleted, because afterwards the same number means the row below it.
    Listed* file = FileOfRow(row);
    grid.DeleteRow(row);
    if (file) MarkGone(*file);
    ShowCount();
}

// The record stays in its block, as taking it out would move those behind it, to which rows still
// point. Only its model is released now; ClearGrid removes the record itself.
void NSalvage::MarkGone(Listed& file) {
    file.gone = true;
    file.model = {};
}

void NSalvage::DropGoneRows() {
    // From the bottom up, so that a deleted row does not change the numbers of those still to be
    // looked at.
    for (int row = grid.CountRows() - 1; row >= 0; --row) {
        const Listed* file = FileOfRow(row);
        if (file && file->gone) grid.DeleteRow(row);
    }
    ShowCount();
}

void NSalvage::ClearGrid() {
    // The rows go first, since the records they point at are about to move.
    grid.Clear();
    if (std::ranges::none_of(files | std::views::join, &Listed::gone)) return;
    // The files still listed move, in their order, into blocks of their own, and the old go.
    std::vector<std::vector<Listed>> before = std::exchange(files, {});
    for (Listed& file : before | std::views::join) {
        if (!file.gone) Keep(std::move(file));
    }
}

// Tells those who depend on the directory in which the file appears again: the dialog's own
// directory, or the volume's directory for deleted files when the source is the deleted
// directories.
void NSalvage::Announce(std::string_view name) {
    if (source == Source::kCurrentDirectory) {
        return HolderOfEntries(*directory)
            ->NotifyDependents(NUPDATE_MODIFIED, ChildName(directory->ObjectName(), name),
                               classes::kFile);
    }
    const std::string& path = directory->ObjectName();
    // The part up to and including the colon is the volume's root: "SYS:PUBLIC\DOC" gives "SYS:",
    // to which ChildName adds a backslash and the directory's name.
    const std::string shelter =
        ChildName(path.substr(0, path.find(':') + 1), kDeletedFilesDirectory);
    if (!deletedFilesDirectory) {
        // Made at the first need and kept for later files. The title begins right after the last
        // backslash of the path. If no model can be made, nobody is told and the file is salvaged
        // all the same.
        deletedFilesDirectory = NSnapin::CallSnapinFunc(
            kNewModel, NMFSEntryInfoInit(shelter, classes::kDirectory,
                                         {.volumeObject = directory->DSVolumeName(),
                                          .serverObject = directory->DSServerName(),
                                          .titleOffset = shelter.rfind('\\') + 1}));
    }
    if (deletedFilesDirectory) {
        deletedFilesDirectory->NotifyDependents(NUPDATE_MODIFIED, ChildName(shelter, name),
                                                classes::kFile);
    }
}

// Tries until the file is salvaged or the user gives up. Only a name that is already taken leads
// to another try, with the name that the user enters; any other failure is told and answers false,
// which ends the run of SalvageButtonProc.
bool NSalvage::Salvage(int row, Listed& file) {
    std::string name = file.facts.name;
    NMFSDeletedFile* model = ModelOf(file);
    for (;;) {
        // The name is held as it is shown and converted for each request. Without a model the
        // attempt counts as failed and is reported below like other failures.
        const ServerResult result = model ? model->UnDeleteEntry(AnsiToOem(name)) : kErrFailed;
        if (result == kSuccess) break;
        // The row is removed although the salvage failed. The caller's row numbers no longer fit
        // then, which does no harm because it stops at false.
        if (IsGoneMeanwhile(result)) Forget(row);
        // The user is told with the grid and the buttons as they now are.
        EnableControls();
        const ShownMeanwhile shown(grid);
        // The disk under the network's database, not the volume, may be what has no room left.
        if (ShowDatabaseFailure(result)) return false;
        if (result == kErrOutOfDiskSpace) {
            ShowMessage({str::kNoRoomToSalvage, name}, MB_OK);
            return false;
        }
        if (result != kErrSalvageNameTaken) {
            ReportFileError(kPlaceSalvage, str::kCannotSalvage, result);
            return false;
        }
        std::optional<std::string> other = NSalvageName::Ask(this, name);
        if (!other) {
            ShowMessage({str::kFileNotRestored, name}, MB_OK | MB_ICONEXCLAMATION,
                        str::kSalvageTitle);
            return false;
        }
        // The server keeps the name in capitals, and the browser is to show it so.
        name = ToUpper(*other);
    }
    // `name` is a copy, and may be the one the user entered, so it can still be announced after
    // the row has gone.
    Forget(row);
    Announce(name);
    return true;
}

void NSalvage::SalvageButtonProc() {
    const std::vector<int> selected = grid.SelectedRows();
    if (selected.empty()) return;
    grid.DisableUpdate();
    {
        NSpinningCursor spinning;
        // Each row that is salvaged moves those below it up by one.
        int salvaged = 0;
        for (const int selectedRow : selected) {
            spinning.Spin();
            // Relies on the selection being in ascending order. With rows 2, 5 and 6 selected, 5
            // has become 4 once 2 is gone, and 6 has become 4 once both are gone.
            const int row = selectedRow - salvaged;
            Listed* file = FileOfRow(row);
            if (!file) continue;
            if (!Salvage(row, *file)) break;
            ++salvaged;
        }
    }
    grid.EnableUpdate();
    EnableControls();
}

// Leaves the list and the grid alone. The callers do that part: Forget for a file with a row,
// MarkGone when all are purged.
ServerResult NSalvage::Purge(Listed& file) {
    NMFSDeletedFile* model = ModelOf(file);
    return model ? model->PurgeDeletedFile() : kErrFailed;
}

void NSalvage::PurgeButtonProc() {
    // The selection decides what is purged: the selected files if there are any, otherwise all
    // that are listed.
    const std::vector<int> selected = grid.SelectedRows();
    const bool here = source == Source::kCurrentDirectory;
    grid.DisableUpdate();
    const auto finish = [this] {
        CloseProgress();
        grid.EnableUpdate();
        EnableControls();
    };
    // A purge of all files needs no listing first.
    if (CountListed() == 0 && !GetDeletedFileList(Pattern())) return finish();
    const std::string text =
        ResourceString(here ? str::kPurgingHere : str::kPurgingDeletedDirectories);
    if (!selected.empty()) {
        if (!Confirm(here ? str::kPurgeSelectedHere : str::kPurgeSelectedDeletedDirectories,
                     str::kConsoleCaption)) {
            return finish();
        }
        OpenProgress(text);
        // From the top, as they are shown; each row that is purged moves those below it up by one.
        int purged = 0;
        for (const int selectedRow : selected) {
            if (cancelled) break;
            const int row = selectedRow - purged;
            Listed* file = FileOfRow(row);
            if (!file) continue;
            // The first failure ends the run. Files already purged stay purged, and the rest keep
            // their rows.
            if (const ServerResult result = Purge(*file)) {
                if (IsGoneMeanwhile(result)) Forget(row);
                EnableControls();
                const ShownMeanwhile shown(grid);
                ReportFileError(kPlacePurge, str::kCannotPurge, result);
                break;
            }
            Forget(row);
            ++purged;
            Yield();
        }
        return finish();
    }
    if (!Confirm(here ? str::kPurgeAllHere : str::kPurgeAllDeletedDirectories,
                 str::kConsoleCaption)) {
        return finish();
    }
    if (CountListed() > 0) OpenProgress(text);
    // The grid may hold no rows for these files, so they are only marked here, and the rows are
    // removed together at the end or before a message.
    for (Listed& listed : files | std::views::join) {
        if (cancelled) break;
        if (listed.gone) continue;
        if (const ServerResult result = Purge(listed)) {
            if (IsGoneMeanwhile(result)) MarkGone(listed);
            const ShownMeanwhile shown(grid);
            // Before the message, so that the grid behind it no longer shows the files that were
            // purged.
            DropGoneRows();
            EnableControls();
            ReportFileError(kPlacePurgeAll, str::kCannotPurge, result);
            break;
        }
        MarkGone(listed);
        Yield();
    }
    // What could not be purged stays in the list, and in the grid if it was shown.
    const bool shown = grid.CountRows() > 0;
    // Drops the marked records and moves the others into new blocks. Whether rows were shown had
    // to be read before this, as none are left afterwards.
    ClearGrid();
    ShowCount();
    // Must come before the filling: it resets `cancelled`, without which FillClub would stop at
    // its first file after a cancelled purge.
    finish();
    if (shown && CountListed() > 0) FillClub(/*fetch=*/false);
}

}  // namespace qxpagesc
