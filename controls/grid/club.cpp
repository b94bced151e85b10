// The grid's contents and selection.

#include "controls/grid/club.h"

#include <algorithm>
#include <numeric>

#include "controls/grid/club_trace.h"
#include "platform/classes/module.h"

using qxgadget::Trace;

namespace {

constexpr WindowStyle kWindowStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_HSCROLL | WS_GROUP | WS_TABSTOP;
constexpr int kTitlePadding = 6;

// Replaces only kCurrent. Other indexes outside the range, such as -2, pass through, so callers
// still have to check the result.
int Or(int index, int current) {
    return index == NClub::kCurrent ? current : index;
}

/// Takes one element to another index; those between slide by one.
template <typename T>
void Slide(std::vector<T>& elements, int to, int from) {
    // With A B C D, moving from 0 to 2 gives B C A D, and moving from 2 to 0 gives C A B D. Equal
    // indexes reach the second branch, where the rotation changes nothing.
    const auto at = [&](int index) { return elements.begin() + index; };
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else {
        std::rotate(at(to), at(from), at(from + 1));
    }
}

}  // namespace

NClub::NClub(TWindowsObject* parent, WindowStyle style, int id, int columnCount,
             std::optional<int> titleId, TModule* module)
    : TControl(parent, id, module), titleId(titleId.value_or(id)) {
    Init(style, columnCount);
}

NClub::NClub(TWindowsObject* parent, WindowStyle style, int id, int columnCount, const Rect& bounds,
             std::optional<int> titleId, TModule* module)
    : TControl(parent, id, "", bounds, module), titleId(titleId) {
    Init(style, columnCount);
}

void NClub::Init(WindowStyle style, int columnCount) {
    attr.style = style | kWindowStyle;
    // At least one column exists even if 0 is asked for. Rows size their cells by this count, so
    // it must not change once a row has cells.
    columns.resize(std::max(columnCount, 1));
    order.resize(columns.size());
    // Each column starts at its own place; from then on this must stay a permutation of the column
    // indexes.
    std::iota(order.begin(), order.end(), 0);
    SetFont(font);
    cursor.Init(*this);
    BindMessages();
}

void NClub::SetupWindow() {
    // Whether a template's control starts hidden or disabled stays the template's business.
    const WindowStyle own = attr.style & ~WS_VISIBLE;
    // A template's window was not created from attr.style, so the grid's bits are added here, and
    // those that the window already has are kept.
    SetWindowStyle(Handle(), GetWindowStyle(Handle()) | own);
    // Loading the titles sets column widths, so it comes before the scroll range.
    LoadTitles();
    SetScrollRange();
}

void NClub::GetWindowClass(WindowClass& windowClass) const {
    // Without CS_DBLCLKS Windows would send no double click messages to the grid.
    windowClass.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
}

void NClub::LoadTitles() {
    const TModule* module = GetModule();
    const auto* titles =
        titleId && module ? FindColumnTitles(module->Instance(), *titleId) : nullptr;
    // Without a title id, a module or a matching resource the pointer is null and the loop does
    // not run. SetTitle refuses titles beyond the last column.
    for (int column = 0; titles && column < std::ssize(*titles); ++column) {
        SetTitle((*titles)[column], column);
    }
}

void NClub::Notify(int code) const {
    const bool always = code == LBN_SETFOCUS || code == LBN_KILLFOCUS;
    if (!always && !(attr.style & LBS_NOTIFY)) return;
    // SendMessage returns only after the parent has handled the message, and the parent may change
    // the grid meanwhile. Callers must therefore check again any row they go on to use.
    SendMessage(GetParent(Handle()), WM_COMMAND, GetId(), MakeLong(Handle(), code));
}

void NClub::debug_init(const std::string& path) {
    // One stream serves all grids; calling this again closes the earlier file and starts the new
    // one empty.
    qxgadget::clubTrace = std::ofstream(path);
}

void NClub::debug_finit() {
    qxgadget::clubTrace.close();
}

CLUB_ERR NClub::AddRow(int index) {
    // In an empty grid the current row is -1, so kCurrent gives row 0. An index equal to
    // CountRows() appends.
    index = Or(index, current.row + 1);
    if (index < 0 || index > CountRows()) return CLUB_ERR_RANGE;
    // Keeps the frame on the same row: with the frame on row 2, an insertion at 1 moves it to 3.
    // The first row of an empty grid takes the frame at 0 as it is.
    if (index <= cursor.Get() && !rows.empty()) cursor.Follow(cursor.Get() + 1);
    if (index <= selectedRow) ++selectedRow;
    rows.emplace(rows.begin() + index);
    current = {index};
    // Set directly, because SetMultiMode(false) would move the fresh position on to column 1.
    multiMode = false;
    return CLUB_OK;
}

CLUB_ERR NClub::DeleteRow(int row) {
    row = Or(row, current.row);
    if (!IsRow(row)) return CLUB_ERR_RANGE;
    // Comes before the erase, while the row's flag can still be taken out of selectionCount.
    IsMultiSelect() ? SetSelect(row, false) : SetSelect(kNoRow);
    if (!IsRow(row)) return CLUB_OK;  // The parent, when it was told, has removed it.

    rows.erase(rows.begin() + row);
    const int focusRow = cursor.Get();
    // The second condition covers a frame on the last row: of three rows, deleting row 2 leaves
    // two, and the frame goes from 2 to 1.
    if (focusRow > row || (focusRow > 0 && focusRow == CountRows())) cursor.Follow(focusRow - 1);
    // Becomes the row that moved up into the gap, or the last one; in an emptied grid it is -1,
    // which is kNoRow.
    current = {std::min(row, CountRows() - 1)};
    return CLUB_OK;
}

CLUB_ERR NClub::MoveRow(int to, int from) {
    if (!IsRow(to) || !IsRow(from)) return CLUB_ERR_RANGE;
    if (to == from) return CLUB_OK;
    Slide(rows, to, from);
    if (selectedRow != kNoRow) {
        // The selected flag travelled with its row, so a search for it finds the new index.
        selectedRow = GetNextSelect();
        cursor.Follow(selectedRow);
    }
    current = {to};
    return CLUB_OK;
}

CLUB_ERR NClub::ClearRow(int row) {
    row = Or(row, current.row);
    if (!IsRow(row)) return CLUB_ERR_RANGE;
    // Cells of its own, though empty, stop the row from asking cellText for its text.
    rows[row].cells = std::vector<NClubCell>(columns.size());
    rows[row].data = 0;
    current = {row};
    SetSelect(row, false);
    return CLUB_OK;
}

void NClub::Clear() {
    if (!rows.empty()) {
        // The parent hears of the selection once, not once for each row.
        if (IsMultiSelect()) {
            ClearSelects();
        } else {
            SetSelect(kNoRow);
        }
        rows.clear();
        selectionCount = 0;
        selectedRow = kNoRow;
        // An empty grid has its frame on row 0, so the next AddRow needs no correction.
        cursor.Follow(0);
        current = {};
    }
    Redraw();
}

CLUB_ERR NClub::SetRowItemData(int row, LPARAM data) {
    if (!IsRow(row)) return CLUB_ERR_RANGE;
    rows[row].data = data;
    return CLUB_OK;
}

void NClub::SetCellText(CellText text) {
    cellText = std::move(text);
    // Which columns cellText will fill cannot be known beforehand, so all of them count as in use.
    columnsInUse = static_cast<int>(columns.size());
    Redraw();
}

// Takes ownership of the item; when the cell is out of range, the item is destroyed and the
// filling position stays put.
CLUB_ERR NClub::AddItem(std::unique_ptr<NClubCellItem> item, int row, int column, int position) {
    if (!FindCell(row, column)) return CLUB_ERR_RANGE;
    current.row = Or(row, current.row);
    current.column = Or(column, current.column);

    // From here on the row has its own cells, so cellText no longer supplies any of them.
    auto& items = OwnCells(current.row)[current.column].items;
    // Position 2 gives index 3, right after item 2. The next line limits the index to the number
    // of items, so the first item of an empty cell lands at 0.
    const std::size_t index = position == 0 ? 0 : std::max(position, 0) + 1;
    items.insert(items.begin() + std::min(index, items.size()), std::move(item));
    if (multiMode) {
        ++current.item;
    } else {
        AdvanceColumn();
    }
    return CLUB_OK;
}

CLUB_ERR NClub::AddString(std::string_view text, int row, int column, int position) {
    return AddItem(std::make_unique<NClubCellString>(text), row, column, position);
}

CLUB_ERR NClub::AddGrayString(std::string_view text, int row, int column, int position) {
    return AddItem(std::make_unique<NClubCellGrayString>(text), row, column, position);
}

CLUB_ERR NClub::AddBitmap(Bitmap bitmap, int row, int column, int position) {
    return AddItem(std::make_unique<NClubCellBitmap>(std::move(bitmap)), row, column, position);
}

CLUB_ERR NClub::AddIcon(Bitmap icon, int row, int column, int position) {
    return AddItem(std::make_unique<NClubCellIcon>(std::move(icon)), row, column, position);
}

void NClub::SetMultiMode(bool on) {
    // Only a change from on to off moves on; turning it off twice skips no column.
    if (multiMode && !on) AdvanceColumn();
    multiMode = on;
}

void NClub::AdvanceColumn() {
    // Stops one past the last column, where FindCell refuses further additions until the position
    // is moved. Filling column 1 makes column 2 current and raises columnsInUse to at least 2.
    if (IsColumn(current.column)) columnsInUse = std::max(columnsInUse, ++current.column);
    current.item = 0;
}

CLUB_ERR NClub::ClearCell(int row, int column) {
    // Stricter than FindCell, since CountItems also refuses columns that are not yet in use.
    if (CountItems(row, column) < 0) return CLUB_ERR_RANGE;
    // Puts the filling position here, so that the next addition refills the cell.
    current = {Or(row, current.row), Or(column, current.column)};
    OwnCells(current.row)[current.column].items.clear();
    return CLUB_OK;
}

CLUB_ERR NClub::DeleteItem(int row, int column, int item) {
    if (!FindItem(row, column, item)) return CLUB_ERR_RANGE;
    // An item found by FindItem proves that the row has cells of its own, so they can be indexed
    // directly. Text from cellText is no stored item and cannot be deleted.
    auto& items = rows[Or(row, current.row)].cells[Or(column, current.column)].items;
    items.erase(items.begin() + Or(item, current.item));
    return CLUB_OK;
}

int NClub::CountItems(int row, int column) const {
    const NClubCell* cell = FindCell(row, column);
    if (!cell || Or(column, current.column) >= columnsInUse) return CLUB_ERR_RANGE;
    if (FormattedText(row, column)) return 1;
    return static_cast<int>(cell->items.size());
}

const NClubCell* NClub::FindCell(int row, int column) const {
    // Stands in for each cell of a row without cells of its own. It is shared, so changes must go
    // through OwnCells instead.
    static const NClubCell kEmpty;
    row = Or(row, current.row);
    column = Or(column, current.column);
    if (!IsRow(row) || !IsColumn(column)) return nullptr;
    return rows[row].cells.empty() ? &kEmpty : &rows[row].cells[column];
}

// The caller must have checked the row. The reference holds only until rows is next changed.
std::vector<NClubCell>& NClub::OwnCells(int row) {
    std::vector<NClubCell>& cells = rows[row].cells;
    if (cells.empty()) cells.resize(columns.size());
    return cells;
}

std::optional<std::string> NClub::FormattedText(int row, int column) const {
    row = Or(row, current.row);
    column = Or(column, current.column);
    // A row with cells of its own gets nothing from cellText, even for those that are empty.
    if (!cellText || !IsRow(row) || !IsColumn(column) || !rows[row].cells.empty()) return {};
    std::string text = cellText(rows[row].data, column);
    return text.empty() ? std::nullopt : std::optional(std::move(text));
}

const NClubCellItem* NClub::FindItem(int row, int column, int item) const {
    const NClubCell* cell = FindCell(row, column);
    item = Or(item, current.item);
    return cell && item >= 0 && item < std::ssize(cell->items) ? cell->items[item].get() : nullptr;
}

std::optional<CELL_ITEM_TYPE> NClub::GetItemType(int row, int column, int item) const {
    if (Or(item, current.item) == 0 && FormattedText(row, column)) return CELL_STRING;
    const NClubCellItem* found = FindItem(row, column, item);
    return found ? std::optional(found->GetItemType()) : std::nullopt;
}

std::optional<std::string> NClub::GetString(int row, int column, int item) const {
    if (Or(item, current.item) == 0) {
        if (std::optional<std::string> text = FormattedText(row, column)) return text;
    }
    // The cast of a null pointer is null, so a missing item and one of another kind both give
    // none.
    const auto* found = dynamic_cast<const NClubCellString*>(FindItem(row, column, item));
    return found ? std::optional(found->GetString()) : std::nullopt;
}

Bitmap NClub::GetBitmap(int row, int column, int item) const {
    const auto* found = dynamic_cast<const NClubCellBitmap*>(FindItem(row, column, item));
    // The cast also accepts classes derived from NClubCellBitmap, so the type is compared as well.
    return found && found->GetItemType() == CELL_BITMAP ? found->GetBitmap() : Bitmap();
}

Bitmap NClub::GetIcon(int row, int column, int item) const {
    const auto* found = dynamic_cast<const NClubCellIcon*>(FindItem(row, column, item));
    return found ? found->GetBitmap() : Bitmap();
}

CLUB_ERR NClub::SetTitle(std::string_view text, int column, std::optional<int> width) {
    // As lastTitled starts at -1, the first title without an index goes to column 0.
    lastTitled = column = Or(column, lastTitled + 1);
    if (!IsColumn(column)) return CLUB_ERR_RANGE;
    columnsInUse = std::max(columnsInUse, column + 1);
    columns[column].title = text;
    DeviceContext dc;
    dc.SetFont(font);
    // The text is measured in the grid's font: an extent of 40 gives a width of 46, which
    // SetColWidth raises if it is below the least width.
    return SetColWidth(column, width.value_or(dc.TextExtent(text).width + kTitlePadding));
}

CLUB_ERR NClub::ClearTitle(int column) {
    // Here kCurrent means column 0, not the filling position.
    column = Or(column, 0);
    if (!IsColumn(column)) return CLUB_ERR_RANGE;
    columns[column].title.clear();
    return CLUB_OK;
}

std::optional<std::string> NClub::GetTitle(int column) const {
    // A column in use without a title gives an empty string; none is for columns not in use.
    if (column < 0 || column >= columnsInUse) return std::nullopt;
    return columns[column].title;
}

CLUB_ERR NClub::SetColWidth(int column, int width) {
    if (!IsColumn(column)) return CLUB_ERR_RANGE;
    columns[column].width = std::max(width, NClubCol::kLeastWidth);
    Redraw();
    return CLUB_OK;
}

CLUB_ERR NClub::FitColWidth(int column) {
    if (!IsColumn(column)) return CLUB_ERR_RANGE;
    DeviceContext dc;
    dc.SetFont(font);
    int widest = columns[column].width;
    for (int row = 0; row < CountRows(); ++row) {
        // Asks cellText for this column in every row, so the cost grows with the grid. FindCell
        // cannot return null here, as row and column are both in range.
        const std::optional<std::string> text = FormattedText(row, column);
        widest = std::max(
            widest, text ? NClubCell::TextWidth(dc, *text) : FindCell(row, column)->Width(dc));
    }
    return SetColWidth(column, widest);
}

CLUB_ERR NClub::MoveColumn(int toPosition, int fromPosition) {
    if (!IsColumn(toPosition) || !IsColumn(fromPosition)) return CLUB_ERR_RANGE;
    // Only the places change; cells, titles and widths keep their column indexes. Moving place 2
    // to 0 turns the order 0 1 2 into 2 0 1.
    Slide(order, toPosition, fromPosition);
    Redraw();
    return CLUB_OK;
}

int NClub::GetNextSelect(int after) const {
    for (int row = std::max(after + 1, 0); row < CountRows(); ++row) {
        if (rows[row].selected) return row;
    }
    return kNoRow;
}

std::vector<int> NClub::SelectedRows() const {
    std::vector<int> selected;
    for (int row = GetNextSelect(); row != kNoRow; row = GetNextSelect(row))
        selected.push_back(row);
    return selected;
}

CLUB_ERR NClub::SetSelect(int row) {
    Trace("SET SELECT");
    if (IsMultiSelect()) return CLUB_ERR_NOTSINGLE;
    if (row != kNoRow && !IsRow(row)) return CLUB_ERR_RANGE;
    // The old row is unmarked first, so selecting the same row again leaves selectionCount at 1.
    if (selectedRow != kNoRow) MarkSelected(selectedRow, false);
    selectedRow = row;
    if (row != kNoRow) MarkSelected(row, true);
    // Without a selection the frame goes to row 0, which the cursor accepts even in an empty grid.
    cursor.Set(std::max(row, 0));
    // Comes last, so that a parent that asks the grid or changes it finds selection and frame
    // already in step.
    Notify(LBN_SELCHANGE);
    return CLUB_OK;
}

CLUB_ERR NClub::SetSelect(int row, bool selected) {
    if (!IsRow(row)) return CLUB_ERR_RANGE;
    if (!IsMultiSelect()) return CLUB_ERR_NOTMULTI;
    // MarkSelected counts without comparing, so an unchanged row must stop here; the parent is not
    // told either.
    if (rows[row].selected == selected) return CLUB_OK;
    MarkSelected(row, selected);
    Notify(LBN_SELCHANGE);
    return CLUB_OK;
}

void NClub::ClearSelects() {
    // Runs over a list made beforehand, so a parent that changes the grid when told does not
    // disturb the loop; SetSelect refuses rows that are gone by then.
    for (const int row : SelectedRows()) SetSelect(row, false);
}

// The row must exist and its flag must differ from the new value: marking a selected row again
// would count it twice.
void NClub::MarkSelected(int row, bool selected) {
    rows[row].selected = selected;
    selectionCount += selected ? 1 : -1;
    RedrawRow(row);
}
