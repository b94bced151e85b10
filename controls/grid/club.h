#pragma once

#include <functional>
#include <optional>

#include "controls/grid/club_cell.h"
#include "platform/classes/control.h"

inline constexpr char kClubClass[] = "Club";

/// A style of the grid, beside LBS_NOTIFY and LBS_MULTIPLESEL: the lines between the columns are
/// drawn, and can be dragged, only among the titles.
inline constexpr WindowStyle CLUB_TITLELINESONLY = 0x0080;

enum CLUB_ERR {
    CLUB_OK = 0,
    CLUB_ERR_RANGE = -3,
    CLUB_ERR_NOTMULTI = -5,
    CLUB_ERR_NOTSINGLE = -6,
};

inline constexpr unsigned CLB_DESELECTALL = WM_USER + 71;
inline constexpr unsigned CLB_SETSEL = WM_USER + 72;    ///< wParam: the row.
inline constexpr unsigned CLB_GETTEXT = WM_USER + 73;   ///< lParam: ClubTextRequest*. 1 if found.
inline constexpr unsigned CLB_GETCOUNT = WM_USER + 74;  ///< Answers MakeLong(rows, columns).

/// Asks for the first text in a cell.
struct ClubTextRequest {
    int row = 0;
    int column = 0;
    std::string text;
};

/// A grid: rows of cells under titles that the user can drag to move and size the columns.
///
/// It keeps a filling position, which an index of kCurrent stands for. AddRow puts that on the new
/// row's first cell and each addition moves it one cell on, so a row is filled by
///
///   grid.AddRow();
///   grid.AddString(name);
///   grid.AddString(owner);
///
/// Rows and cells show at the next Redraw or EnableUpdate. The parent hears LBN_SETFOCUS and
/// LBN_KILLFOCUS, and with LBS_NOTIFY also LBN_DBLCLK, for a double click on a row, and
/// LBN_SELCHANGE, whoever selected.
class QX_API NClub : public TControl {
public:
    static constexpr int kCurrent = -1;
    static constexpr int kNoRow = -1;

    /// On a control of the template. Its titles are the resource `titleId`, or else that of its id.
    NClub(TWindowsObject* parent, WindowStyle style, int id, int columnCount,
          std::optional<int> titleId = {}, TModule* module = nullptr);
    /// A window of its own, which has titles only if `titleId` names them.
    NClub(TWindowsObject* parent, WindowStyle style, int id, int columnCount, const Rect& bounds,
          std::optional<int> titleId = {}, TModule* module = nullptr);

    // Rows.

    int CountRows() const { return static_cast<int>(rows.size()); }
    /// Inserts an empty row; kCurrent is after the current one.
    CLUB_ERR AddRow(int index = kCurrent);
    /// With single selection, also ends the selection.
    CLUB_ERR DeleteRow(int row = kCurrent);
    CLUB_ERR MoveRow(int to, int from);
    CLUB_ERR ClearRow(int row = kCurrent);
    void Clear();
    /// 0 for a row that does not exist.
    LPARAM GetRowItemData(int row) const { return IsRow(row) ? rows[row].data : 0; }
    CLUB_ERR SetRowItemData(int row, LPARAM data);

    // Cells. An item goes first at position 0, and otherwise after the item of that index.

    /// Gives the text of a cell from its row's item data, for the rows to which nothing has been
    /// added or cleared. The grid asks only for the cells that it paints or is asked for, so that
    /// a grid of many rows keeps no text for each cell. It uses all its columns then.
    using CellText = std::function<std::string(LPARAM data, int column)>;
    void SetCellText(CellText text);

    CLUB_ERR AddItem(std::unique_ptr<NClubCellItem> item, int row = kCurrent, int column = kCurrent,
                     int position = kCurrent);
    CLUB_ERR AddString(std::string_view text, int row = kCurrent, int column = kCurrent,
                       int position = kCurrent);
    CLUB_ERR AddGrayString(std::string_view text, int row = kCurrent, int column = kCurrent,
                           int position = kCurrent);
    CLUB_ERR AddBitmap(Bitmap bitmap, int row = kCurrent, int column = kCurrent,
                       int position = kCurrent);
    CLUB_ERR AddIcon(Bitmap icon, int row = kCurrent, int column = kCurrent,
                     int position = kCurrent);
    /// While this is on, additions go into one cell; turning it off moves on to the next.
    void SetMultiMode(bool on);
    CLUB_ERR ClearCell(int row = kCurrent, int column = kCurrent);
    CLUB_ERR DeleteItem(int row, int column, int item);
    /// CLUB_ERR_RANGE for a cell that does not exist.
    int CountItems(int row, int column) const;
    // None when there is no such item, or it is of another kind.
    std::optional<CELL_ITEM_TYPE> GetItemType(int row, int column, int item) const;
    std::optional<std::string> GetString(int row, int column, int item = 0) const;
    Bitmap GetBitmap(int row, int column, int item = 0) const;
    Bitmap GetIcon(int row, int column, int item = 0) const;

    // Columns.

    /// Those that have a title or have been filled.
    int CountColumns() const { return columnsInUse; }
    /// kCurrent is the column after the one titled last. Without a width it fits the title.
    CLUB_ERR SetTitle(std::string_view text, int column = kCurrent, std::optional<int> width = {});
    CLUB_ERR ClearTitle(int column);
    std::optional<std::string> GetTitle(int column) const;
    CLUB_ERR SetColWidth(int column, int width);
    std::optional<int> GetColWidth(int column) const {
        return IsColumn(column) ? std::optional(columns[column].width) : std::nullopt;
    }
    /// Widens the column, never narrowing it, as far as its widest cell needs: a long text is
    /// shown whole, and the grid scrolls sideways to it.
    CLUB_ERR FitColWidth(int column);
    /// Takes places on the screen, where all else takes columns.
    CLUB_ERR MoveColumn(int toPosition, int fromPosition);

    // Selection.

    int CountSelects() const { return selectionCount; }
    bool IsSelected(int row) const { return IsRow(row) && rows[row].selected; }
    /// The first selected row after this one, or kNoRow.
    int GetNextSelect(int after = kNoRow) const;
    std::vector<int> SelectedRows() const;
    // For single selection.
    int GetSelect() const { return IsMultiSelect() ? CLUB_ERR_NOTSINGLE : selectedRow; }
    CLUB_ERR SetSelect(int row);
    // For multiple selection.
    CLUB_ERR SetSelect(int row, bool selected);
    void ClearSelects();
    /// The row of the focus frame, which with multiple selection the keys move alone.
    int GetFocusRow() const { return cursor.Get(); }
    CLUB_ERR SetFocusRow(int row) { return cursor.Set(row); }

    // On the screen.

    void DisableUpdate() { updating = false; }
    void EnableUpdate();
    // The same switch, by the names that list boxes give it.
    bool IsDrawing() const { return updating; }
    void StopDraw() { DisableUpdate(); }
    void StartDraw() { EnableUpdate(); }
    void Redraw() const;
    void Resize(const Rect& bounds);
    void ScrollRowTo(int row);
    /// None for a row that is not in view.
    std::optional<Rect> GetRowRect(int row) const;
    /// The title of the column shown at that place; none when it is scrolled away.
    std::optional<Rect> GetTitleRect(int position) const;

    /// Has every grid write what it does to a file.
    static void debug_init(const std::string& path);
    static void debug_finit();

protected:
    void SetupWindow() override;
    std::string GetClassName() const override { return kClubClass; }
    void GetWindowClass(WindowClass& windowClass) const override;
    void WMPaint(TMessage& message) override;
    void Paint(PaintContext& dc) override;

private:
    class NClubScroller;

    /// The focus frame: on its row while the grid has the focus.
    class NClubCursor {
    public:
        NClubCursor();
        ~NClubCursor();
        NClubCursor(const NClubCursor&) = delete;
        NClubCursor& operator=(const NClubCursor&) = delete;

        void Init(NClub& owner);
        int Get() const { return row; }
        /// CLUB_ERR_RANGE, and stays, for a row that the grid does not have; row 0 of an empty
        /// grid is one that it has.
        CLUB_ERR Set(int newRow);
        /// Keeps to its row as rows come and go above it, which the grid paints again.
        void Follow(int newRow) { row = newRow; }
        void Show();
        void Hide();
        /// The background has been erased, and the frame with it.
        void PaintOver();
        /// Brings the screen in step with whether the frame is visible: within a paint it draws
        /// the frame, and elsewhere it has the frame's row painted again.
        void Draw(DeviceContext* paint = nullptr);

    private:
        NClub* grid = nullptr;
        int row = 0;
        bool visible = false;
        bool drawn = false;
    };

    enum class Zone { kRows, kBorder, kTitle, kNothing };
    struct Hit {
        Zone zone = Zone::kNothing;
        int position = 0;
    };
    /// A title or a border that follows the mouse.
    struct Drag {
        Hit from;
        int x = 0;
    };

    void Init(WindowStyle style, int columnCount);
    void BindMessages();
    void LoadTitles();
    void Notify(int code) const;

    bool IsRow(int row) const { return row >= 0 && row < CountRows(); }
    bool IsColumn(int column) const { return column >= 0 && column < std::ssize(columns); }
    const NClubCell* FindCell(int row, int column) const;
    const NClubCellItem* FindItem(int row, int column, int item) const;
    /// The cells of the row, which it has of its own from now on.
    std::vector<NClubCell>& OwnCells(int row);
    /// What CellText gives for a cell of a row that has no cells of its own; none when it gives
    /// nothing.
    std::optional<std::string> FormattedText(int row, int column) const;
    void AdvanceColumn();
    bool IsMultiSelect() const { return attr.style & LBS_MULTIPLESEL; }
    void MarkSelected(int row, bool selected);

    void SetFont(Font newFont);
    int CalcTitleHeight() const;
    int RowHeight(int row) const { return rows[row].Height(lineHeight); }
    int WidthAt(int position) const { return columns[order[position]].width; }
    int TopRow() const;
    int FirstColumn() const;
    int LastVisibleRow() const;
    /// The top row at which this one is the last that is shown whole.
    int TopRowEndingWith(int row) const;
    /// The first column from which the rest fit the width: as far as scrolling sideways goes.
    int LastFirstColumn() const;
    void SetScrollRange();
    void ScrollTo(int position, int row);
    void RedrawRow(int row) const;
    void PaintRow(DeviceContext& dc, const NClubRow& row, const Rect& area) const;
    void PaintColumns(DeviceContext& dc, const Rect& client) const;

    void CLBGetText(TMessage& message);
    /// The first text in the cell.
    std::optional<std::string> FirstString(int row, int column) const;
    /// What a screen reader reads: the rows, their cells in the columns' order on the screen.
    void TellRows(RowsTold& told) const;
    bool TellRow(RowTold& told) const;
    void WMKeyDown(TMessage& message);
    void MoveUp(bool byPage);
    void MoveDown(bool byPage);
    void GoTo(int row);
    void WMLButtonDown(TMessage& message);
    void WMMouseMove(TMessage& message);
    void WMLButtonUp(TMessage& message);
    void WMLButtonDblClk(TMessage& message);
    void ClickRow(Point point, WPARAM keys);
    /// The row shown under the point, which lies below the titles.
    std::optional<int> RowAt(Point point) const;
    void EndDrag();
    Hit HitTest(Point point) const;
    std::optional<int> FindColumn(int x) const;
    /// Where the dragged column would go.
    std::optional<int> DropPosition() const;
    int DraggedWidth() const;

    std::vector<NClubRow> rows;
    CellText cellText;
    std::vector<NClubCol> columns;
    /// The column that is shown at each place.
    std::vector<int> order;
    std::optional<int> titleId;
    int columnsInUse = 0;
    int lastTitled = -1;

    struct FillingPosition {
        int row = kNoRow;
        int column = 0;
        int item = 0;
    } current;
    bool multiMode = false;

    int selectionCount = 0;
    int selectedRow = kNoRow;
    NClubCursor cursor;

    bool updating = true;
    Font font = Font::kNormal;
    int lineHeight = 0;
    std::optional<Drag> drag;
};
