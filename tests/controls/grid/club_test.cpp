/*
 * Tests a grid whose cells can hold several items, through its methods, its window messages, and
 * simulated keys and mouse. Open puts a fresh dialog on the screen, fills the rows cell by cell
 * and gives the columns equal widths, so that a test can work out where to click. Results are read
 * back from the grid, from the notifications that the dialog counts, from pixels, from the
 * accessibility tree or from a trace file. Positions come from the grid's own rectangles, which
 * exist only for rows and titles in view.
 */
#include "controls/grid/club.h"

#include <fstream>
#include <set>

#include <QAccessible>
#include <gmock/gmock.h>

#include "platform/classes/module.h"
#include "platform/resources/define.h"
#include "platform/windows/core/window.h"
#include "tests/support/driver/driver.h"
#include "tests/support/temporary_home.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr int kGrid = 100;
constexpr int kRows = 100;
// Three columns of this width take 360 pixels and fit the grid, so nothing scrolls sideways until
// a test widens one.
constexpr int kWidth = 120;

const res::Dialog kDialog{"GRID", "Files", res::Custom{kClubClass, kGrid}.Chars(60).Lines(12)};
const res::ColumnTitles kTitles{kGrid, {"Name", "Owner", "Size"}};

class GridDialog : public TDialog {
public:
    // The counters below depend on LBS_NOTIFY, which makes a list report its selection changes and
    // double clicks to its parent.
    GridDialog(TModule& module, WindowStyle style)
        : TDialog(nullptr, "GRID", &module), grid(this, style | LBS_NOTIFY, kGrid, 3) {
        OnChild(kGrid, LBN_SELCHANGE, [this] { ++changes; });
        OnChild(kGrid, LBN_DBLCLK, [this] { ++doubleClicks; });
    }

    NClub grid;
    int changes = 0;
    int doubleClicks = 0;
};

class Grid : public testing::Test {
protected:
    // A second call destroys the dialog of the first, so a grid reference from an earlier call
    // must not be used after it.
    NClub& Open(WindowStyle style = 0, int rows = kRows) {
        NClub& grid = dialog.emplace(module, style).grid;
        ui.Start([&] { dialog->Execute(); });
        for (int row = 0; row < rows; ++row) {
            grid.AddRow();
            // In multi mode the picture and the text go into the same cell, as items 0 and 1. With
            // it off, the next two strings go to one cell each, which fills the three columns.
            grid.SetMultiMode(true);
            grid.AddBitmap(LoadBitmap(resources.Handle(), "FileSmall"));
            grid.AddString("File " + std::to_string(row));
            grid.SetMultiMode(false);
            grid.AddString("Ann & Bob");
            grid.AddGrayString("none");
        }
        ui.Start([&] {
            for (int column = 0; column < 3; ++column) grid.SetColWidth(column, kWidth);
        });
        return grid;
    }

    // The row must be in view: otherwise there is no rectangle and value() throws.
    Point At(int row) { return {kWidth / 2, dialog->grid.GetRowRect(row).value().Center().y}; }
    // The position counts titles as they stand on the screen, so after a move the same position
    // gives the width of another column.
    int TitleWidth(int position) { return dialog->grid.GetTitleRect(position).value().Width(); }
    void Drag(Point from, Point to) {
        ui.MouseDown(kGrid, from).MouseMove(kGrid, to).MouseUp(kGrid, to);
    }

    Driver ui;
    Library resources{"qxshellr"};
    TModule module{"tests", ProgramInstance()};
    std::optional<GridDialog> dialog;
};

TEST_F(Grid, FillsCellByCellAndRefusesWhatIsOutOfRange) {
    NClub& grid = Open();
    EXPECT_EQ(grid.GetTitle(1), "Owner");
    EXPECT_EQ(grid.GetItemType(7, 0, 0), CELL_BITMAP);
    EXPECT_EQ(grid.GetString(7, 0, 0), std::nullopt);
    EXPECT_EQ(grid.GetString(7, 2), "none");
    // The request names only row and column, and its answer is the text, although item 0 of that
    // cell is a picture.
    ClubTextRequest request{7, 0};
    EXPECT_EQ(grid.Send(CLB_GETTEXT, 0, ToParam(&request)), 1);
    EXPECT_EQ(request.text, "File 7");

    EXPECT_EQ(grid.AddString("a fourth cell"), CLUB_ERR_RANGE);
    EXPECT_EQ(grid.AddRow(kRows + 1), CLUB_ERR_RANGE);
    EXPECT_EQ(grid.MoveRow(kRows, 0), CLUB_ERR_RANGE);
    EXPECT_EQ(grid.MoveColumn(3, 0), CLUB_ERR_RANGE);
    // The cell at row 0, column 1 holds one item, so item 1 is the first that does not exist.
    EXPECT_EQ(grid.DeleteItem(0, 1, 1), CLUB_ERR_RANGE);
    EXPECT_EQ(grid.SetSelect(kRows), CLUB_ERR_RANGE);
    EXPECT_EQ(grid.SetSelect(0, true), CLUB_ERR_NOTMULTI);
    // The low word holds the rows and the high word the columns: 100 + 3 * 65536 = 196708.
    EXPECT_EQ(grid.Send(CLB_GETCOUNT), MakeLong(kRows, 3));
}

TEST_F(Grid, FormatsOnlyTheCellsThatItShowsOrGives) {
    constexpr int kMany = 10'000;
    NClub& grid = Open(0, 0);
    std::set<LPARAM> asked;
    ui.Start([&] {
        // The callback is given the row's item data, not its index; the loop below makes the two
        // equal. The set notes which rows were asked for, so repeated paints of a row do not add
        // to it.
        grid.SetCellText([&](LPARAM data, int column) {
            asked.insert(data);
            if (column == 2) return std::string();
            return (column ? "Owner " : "File ") + std::to_string(data);
        });
        for (int row = 0; row < kMany; ++row) {
            grid.AddRow();
            grid.SetRowItemData(row, row);
        }
        grid.Redraw();
    });
    ui.Screenshot("grid-of-formatted-rows");
    EXPECT_GT(asked.size(), 3u);
    EXPECT_LT(asked.size(), 100u) << "only the rows in view are painted";

    asked.clear();
    ui.Press("End");
    EXPECT_EQ(grid.GetString(kMany - 1, 1), "Owner 9999");
    EXPECT_TRUE(asked.contains(kMany - 1));
    // Going to the end must jump there, without formatting the rows passed on the way.
    EXPECT_FALSE(asked.contains(kMany / 2));
    EXPECT_EQ(grid.CountItems(7, 0), 1);
    EXPECT_EQ(grid.GetItemType(7, 0, 0), CELL_STRING);
    EXPECT_EQ(grid.CountItems(7, 2), 0) << "an empty text is no item";
    EXPECT_EQ(grid.GetString(7, 0, 1), std::nullopt);
    ClubTextRequest request{7, 1};
    EXPECT_EQ(grid.Send(CLB_GETTEXT, 0, ToParam(&request)), 1);
    EXPECT_EQ(request.text, "Owner 7");

    // A row that is given or cleared of items has cells of its own.
    grid.AddString("Own", 8, 0);
    EXPECT_EQ(grid.GetString(8, 0), "Own");
    // One item of its own takes the whole row out of the callback's hands, so column 1 is now
    // empty rather than "Owner 8".
    EXPECT_EQ(grid.GetString(8, 1), std::nullopt);
    grid.ClearRow(9);
    EXPECT_EQ(grid.CountItems(9, 0), 0);
    EXPECT_EQ(grid.GetString(10, 0), "File 10");
}

TEST_F(Grid, ScrollsOnlyAsFarAsTheLastRowAndColumnComeIntoView) {
    const HWND many = Open().Handle();
    const ScrollRange rows = GetScrollRange(many, SB_VERT);
    // The largest position is that of the top row on the last page: if 12 rows fit, it is 88, and
    // 88 + 12 = 100.
    EXPECT_EQ(rows.max + rows.page, kRows) << "the last page ends with the last row";
    EXPECT_EQ(GetScrollRange(many, SB_HORZ).max, 0) << "the three columns fit";
    ui.Press("Esc");

    const HWND few = Open(0, 3).Handle();
    EXPECT_EQ(GetScrollRange(few, SB_VERT).max, 0) << "three rows fit";
    ui.Screenshot("grid-of-three-rows");
}

TEST_F(Grid, TheSelectionStaysOnItsRow) {
    NClub& grid = Open();
    ui.DoubleClick(kGrid, At(3)).Screenshot("grid");
    EXPECT_EQ(dialog->doubleClicks, 1);
    // Ten pixels short of the column's right edge, the point is clear of the text and shows the
    // bare background.
    EXPECT_EQ(ui.PixelAt(kGrid, {kWidth - 10, At(3).y}), GetSysColor(COLOR_HIGHLIGHT));
    grid.AddRow(2);
    grid.MoveRow(9, 4);
    // The new row pushes File 3 from index 3 to 4, and the move touches index 4 as well. Reading
    // the text at the selected index shows that the selection followed its row and not its number.
    EXPECT_EQ(grid.GetString(grid.GetSelect(), 0, 1), "File 3");
    grid.DeleteRow(50);
    // Deleting a row drops the selection even when another row was selected.
    EXPECT_EQ(grid.GetSelect(), NClub::kNoRow);
    EXPECT_EQ(dialog->changes, 2);
}

/// A screen reader reads the grid as a table: each row by its cells after their titles, in the
/// order of the columns on the screen, with its selection and the focus frame.
TEST_F(Grid, TellsAScreenReaderItsRowsByTheirCellsInTheColumnsShown) {
    NClub& grid = Open(LBS_MULTIPLESEL);
    ui.Click(kGrid, At(2));
    QAccessibleInterface* told =
        QAccessible::queryAccessibleInterface(windows::ClientWidgetOf(grid.Handle()));
    ASSERT_TRUE(told);
    EXPECT_EQ(told->role(), QAccessible::Table);
    EXPECT_TRUE(told->state().focused);
    EXPECT_TRUE(told->state().multiSelectable);
    ASSERT_EQ(told->childCount(), kRows);

    // Children count from 0 and the titles are not among them, so child 2 is File 2.
    QAccessibleInterface* second = told->child(2);
    EXPECT_EQ(second->role(), QAccessible::Row);
    EXPECT_EQ(second->text(QAccessible::Name), "Name: File 2, Owner: Ann & Bob, Size: none");
    EXPECT_TRUE(second->state().selected);
    EXPECT_TRUE(second->state().focused);
    EXPECT_FALSE(second->state().offscreen);
    EXPECT_EQ(told->focusChild(), second);
    EXPECT_TRUE(told->child(kRows - 1)->state().offscreen);

    // The target comes first: the column at position 2, Size, moves to position 0 and pushes the
    // others right.
    ui.Start([&] { grid.MoveColumn(0, 2); });
    ui.Press("Down");
    EXPECT_EQ(told->child(3)->text(QAccessible::Name),
              "Size: none, Name: File 3, Owner: Ann & Bob");
    EXPECT_TRUE(told->child(3)->state().focused);
    // With multiple selection an arrow key moves only the focus, so row 3 has the frame while row
    // 2 keeps the selection.
    EXPECT_FALSE(told->child(3)->state().selected);
    EXPECT_FALSE(second->state().focused);

    ui.Start([&] { grid.DeleteRow(kRows - 1); });
    EXPECT_EQ(told->child(kRows - 1), nullptr);
}

// The page beside the grid acts on the selected row, which need not be the one under the pointer.
TEST_F(Grid, ADoubleClickIsToldOnlyOnARow) {
    NClub& grid = Open(0, 3);
    ui.Click(kGrid, At(1));
    // Two row heights below the middle of the last row, so the point is on no row but still inside
    // the grid.
    const int below = At(2).y + grid.GetRowRect(2)->Height() * 2;
    ui.DoubleClick(kGrid, {kWidth / 2, below});
    ui.DoubleClick(kGrid, {kWidth / 2, 3});
    ui.DoubleClick(kGrid, {kWidth, 3});
    EXPECT_EQ(dialog->doubleClicks, 0) << "below the rows, on a title and on its border";
    EXPECT_EQ(grid.GetSelect(), 1);
    ui.DoubleClick(kGrid, At(2));
    EXPECT_EQ(dialog->doubleClicks, 1);
    EXPECT_EQ(grid.GetSelect(), 2);
}

TEST_F(Grid, KeysAndTheWheelScroll) {
    NClub& grid = Open();
    ui.Press("Down PgDown");
    // The first PgDown goes to the last row in view. If 12 rows fit, page is 11; the next one goes
    // to 22 and shows rows 11 to 22, so row 10, which is page - 1, is out of view.
    const int page = grid.GetSelect();
    EXPECT_TRUE(grid.GetRowRect(0));
    ui.Press("PgDown");
    EXPECT_EQ(grid.GetSelect(), 2 * page);
    EXPECT_FALSE(grid.GetRowRect(page - 1));
    ui.Press("Down Up PgUp");
    EXPECT_EQ(grid.GetSelect(), page);
    ui.Press("End Right");
    EXPECT_TRUE(grid.GetRowRect(kRows - 1));
    EXPECT_TRUE(grid.GetTitleRect(0)) << "the columns fit, so nothing scrolls sideways";
    ui.Start([&] { grid.SetColWidth(2, 10 * kWidth); }).Press("Right");
    EXPECT_FALSE(grid.GetTitleRect(0));
    ui.Press("Home").Wheel(kGrid, -1);
    EXPECT_FALSE(grid.GetRowRect(0));

    // The focus was on the last row when the grid is emptied; keys and a click must then find
    // nothing to select.
    ui.Press("End").Start([&] { grid.Clear(); }).Press("Up Space").Click(kGrid);
    EXPECT_EQ(grid.CountSelects(), 0);
}

/// Esc while the thumb is held lets go of it where it was taken from, and leaves the dialog open.
TEST_F(Grid, EscPutsAHeldThumbBack) {
    NClub& grid = Open();
    // The scroll bar lies outside the client area, just right of it. The thumb starts below an
    // arrow button assumed to be as high as the bar is wide, and 3 pixels more land on it.
    const int bar = GetClientRect(grid.Handle()).right + GetSystemMetrics(SM_CXVSCROLL) / 2;
    const int thumb = GetSystemMetrics(SM_CXVSCROLL) + 3;
    ui.MouseDown(kGrid, {bar, thumb}).MouseMove(kGrid, {bar, thumb + 60});
    ASSERT_FALSE(grid.GetRowRect(0)) << "the rows do not follow the thumb";
    ui.Press("Escape");
    ASSERT_TRUE(IsWindow(grid.Handle()));
    EXPECT_TRUE(grid.GetRowRect(0));
    // The button is still down after Esc, so the thumb must ignore further moves until it is
    // released.
    ui.MouseMove(kGrid, {bar, thumb + 90}).MouseUp(kGrid, {bar, thumb + 90});
    EXPECT_TRUE(grid.GetRowRect(0));
    EXPECT_EQ(GetScrollPos(grid.Handle(), SB_VERT), 0);

    // With nothing held it closes the dialog at once.
    ui.Press("Escape");
    EXPECT_FALSE(IsWindow(grid.Handle()));
}

TEST_F(Grid, SeveralRowsAreSelectedWithShiftControlAndSpace) {
    NClub& grid = Open(LBS_MULTIPLESEL);
    ui.Click(kGrid, At(5)).Click(kGrid, At(2), {.shift = true});
    EXPECT_THAT(grid.SelectedRows(), ElementsAre(2, 3, 4, 5));
    // Control and click take row 4 out of 2 to 5. Home then moves the focus alone, and Space adds
    // row 0 to the rest.
    ui.Click(kGrid, At(4), {.control = true}).Press("Home Space");
    EXPECT_THAT(grid.SelectedRows(), ElementsAre(0, 2, 3, 5));

    // The focus must not stay on a row that is gone.
    ui.Press("End").Start([&] { grid.DeleteRow(kRows - 1); }).Press("Space");
    // The focus was on row 99, now deleted, so Space has to act on row 98.
    EXPECT_TRUE(grid.IsSelected(kRows - 2));
    grid.Send(CLB_DESELECTALL);
    EXPECT_THAT(grid.SelectedRows(), IsEmpty());
}

TEST_F(Grid, ColumnsAreSizedAndMovedByDragging) {
    NClub& grid = Open(CLUB_TITLELINESONLY);
    // Three pixels left of the border still grab it. The drag would end left of the grid, so the
    // width stops at its least value.
    Drag({kWidth - 3, 5}, {-20, 5});
    EXPECT_EQ(TitleWidth(0), NClubCol::kLeastWidth);
    Drag({NClubCol::kLeastWidth, 5}, {80, 5});
    Drag({40, 5}, {50, 5});
    EXPECT_EQ(TitleWidth(0), 80);
    // Title 0 covers 0 to 80 and title 1 covers 80 to 200. Dropped at 180, the first changes
    // places with the second, so the width of 80 is now at position 1.
    Drag({40, 5}, {80 + kWidth - 20, 5});
    EXPECT_EQ(TitleWidth(1), 80);

    // Esc ends a drag where it is, and leaves the columns and the dialog as they were.
    for (const Point from : {Point{kWidth - 3, 5}, Point{40, 5}}) {
        ui.MouseDown(kGrid, from).MouseMove(kGrid, {250, 5}).Press("Escape");
        ASSERT_TRUE(IsWindow(grid.Handle()));
        ui.MouseUp(kGrid, {250, 5});
        EXPECT_EQ(TitleWidth(0), kWidth);
        EXPECT_EQ(TitleWidth(1), 80);
    }

    // The point is on a column border but below the titles, where a click selects the row instead
    // of sizing the column.
    ui.Click(kGrid, {kWidth, At(1).y});
    EXPECT_EQ(grid.GetSelect(), 1);
}

TEST_F(Grid, TracesItsPaintingSelectionAndFocusFrame) {
    const TemporaryHome folder;
    const std::string path = folder.Path() / "grid.trace";
    // Tracing starts before the grid is made and ends after it is destroyed, or the first and last
    // lines would be missing.
    NClub::debug_init(path);
    Open();
    ui.Click(kGrid, At(3)).Press("Down");
    dialog->grid.Send(WM_KILLFOCUS);
    ui.Press("Esc");
    dialog.reset();
    NClub::debug_finit();

    std::vector<std::string> lines;
    std::ifstream trace(path);
    for (std::string line; std::getline(trace, line);) lines.push_back(line);
    ASSERT_GT(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "CURS: CONSTRUCT");
    EXPECT_EQ(lines[1], "CURS: INIT");
    EXPECT_EQ(lines.back(), "CURS: DESTRUCT");
    for (const char* line :
         {"PAINT", "ERASE RECT", "CURS: PAINT OVER", "CURS: SHOW", "SET SELECT", "CURS: SET 3",
          "CURS: SET 4", "CURS: HIDE 4", "CURS: START DRAW", "CURS: END DRAW"}) {
        EXPECT_THAT(lines, Contains(line));
    }
    EXPECT_THAT(lines, Contains(StartsWith("SET FOCUS [")));
    EXPECT_THAT(lines, Contains(StartsWith("KILL FOCUS [")));
    const std::string frame = "CURS:\t DRAW FOCUS RECT (0,";
    EXPECT_THAT(lines, Contains(StartsWith(frame)));
}

TEST_F(Grid, ShowsOneFocusFrameWhereverItGoesAndThroughRepaints) {
    NClub& grid = Open();
    // The frame inverts what is under it, so drawing it twice wipes it out. A pixel in a row's
    // corner tells whether it was drawn an odd number of times.
    const auto inverse = [](Color color) {
        return Color{static_cast<std::uint8_t>(255 - color.red),
                     static_cast<std::uint8_t>(255 - color.green),
                     static_cast<std::uint8_t>(255 - color.blue)};
    };
    const auto corner = [&](int row) { return grid.GetRowRect(row).value().TopLeft(); };
    const Color window = GetSysColor(COLOR_WINDOW);
    ui.Click(kGrid, At(3)).Press("Down").Screenshot("grid-focus-frame");
    EXPECT_EQ(ui.PixelAt(kGrid, corner(4)), inverse(GetSysColor(COLOR_HIGHLIGHT)));
    EXPECT_EQ(ui.PixelAt(kGrid, corner(3)), window);
    ui.Start([&] { grid.Redraw(); });
    EXPECT_EQ(ui.PixelAt(kGrid, corner(4)), inverse(GetSysColor(COLOR_HIGHLIGHT)));

    ui.Start([&] { grid.Send(WM_KILLFOCUS); });
    EXPECT_EQ(ui.PixelAt(kGrid, corner(4)), GetSysColor(COLOR_HIGHLIGHT));
    // The focus and the repaint come in one step, where a frame drawn for both would cancel
    // itself.
    ui.Start([&] {
        grid.Send(WM_SETFOCUS);
        grid.Redraw();
    });
    EXPECT_EQ(ui.PixelAt(kGrid, corner(4)), inverse(GetSysColor(COLOR_HIGHLIGHT)));
}

}  // namespace
