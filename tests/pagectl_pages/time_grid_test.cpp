/*
 * Tests the grid in which the login times of a week are marked, by clicking, dragging and pressing
 * keys and then reading pixels, the caret's text and the stored map. A map has one bit for each
 * half hour, set where login is allowed, and is stored in Greenwich time while the grid shows the
 * workstation's time. Tests on the page therefore set the time zone before they open it and allow
 * for the shift when they compare. A second page with one byte for each cell covers the mode that
 * keeps one value in a day. The last test examines the grid's lines at fractional screen scales.
 */
#include "resources/pagectl/time_grid.h"

#include <cstdlib>
#include <set>

#include <QImage>
#include <QWidget>
#include <QtMath>

#include "pagectl/time_grid/login_time_page.h"
#include "platform/windows/core/window.h"
#include "schema/lists/typed_lists.h"
#include "tests/pagectl_pages/page_test.h"
#include "tests/support/driver/screen_scale.h"

namespace {

using TimeMap = NTimeRstrDialog::TimeMap;

constexpr char kTimeMap[] = "Login Allowed Time Map";
/// How the grid shows a half hour in which one may not log in, and one in which one may.
Color Grey() {
    return {128, 128, 128};
}
Color White() {
    return {255, 255, 255};
}

// The subtraction yields an int, which braces do not narrow without a cast. Grey becomes 127 and
// white 0, so an inverted cell cannot be mistaken for a plain one.
Color Inverted(Color color) {
    return {static_cast<std::uint8_t>(255 - color.red),
            static_cast<std::uint8_t>(255 - color.green),
            static_cast<std::uint8_t>(255 - color.blue)};
}

TimeMap Allowed() {
    TimeMap map;
    // Each set bit is an allowed half hour, so 0xFF throughout allows the whole week.
    map.fill(0xFF);
    return map;
}

TimeMap Without(TimeMap map, std::initializer_list<TimeCell> cells) {
    // The cell's index picks the byte and the bit within it: index 52 clears bit 4 of byte 6.
    // Clearing a bit twice does no harm, so a list may name a cell more than once.
    for (const TimeCell cell : cells) map[cell.Index() / 8] &= ~(1 << (cell.Index() % 8));
    return map;
}

TEST(LoginTimes, AMapIsShiftedByWholeHoursAroundTheWeek) {
    const TimeCell sunday{0, 0};
    const TimeCell saturdayNight{6, 47};
    const TimeCell mondayMorning{1, 20};
    // An hour is two cells, and a positive difference moves the map to earlier times. With 2,
    // Sunday's cell 4 is shown as cell 0, while cell 3 falls off the start of the week and appears
    // as Saturday's cell 47. With -2, Saturday's cell 44 moves on by four and comes round to
    // Sunday's cell 0.
    const struct {
        int hours;
        TimeCell stored;
        TimeCell shown;
    } shifts[] = {
        {2, {0, 4}, sunday},  {2, {0, 3}, saturdayNight}, {-5, {1, 10}, mondayMorning},
        {25, {0, 2}, sunday}, {168, sunday, sunday},      {-2, {6, 44}, sunday},
    };
    for (const auto& shift : shifts) {
        const TimeMap stored = Without(Allowed(), {shift.stored});
        const TimeMap shown = NTimeRstrDialog::ConvertTimeZones(stored, shift.hours);
        EXPECT_EQ(shown, Without(Allowed(), {shift.shown})) << shift.hours;
        // Shifting back by the same hours must restore the stored map, since the page converts
        // once for showing and once for saving.
        EXPECT_EQ(NTimeRstrDialog::ConvertTimeZones(shown, -shift.hours), stored) << shift.hours;
    }
}

/// Sets the workstation's time zone while it lives.
class TimeZone {
public:
    explicit TimeZone(const char* zone) {
        // The text is copied, because the pointer from getenv may no longer hold after setenv.
        if (const char* old = std::getenv("TZ")) before = old;
        setenv("TZ", zone, 1);
        // The C library takes up the changed variable with this call.
        tzset();
    }
    ~TimeZone() {
        if (before) {
            setenv("TZ", before->c_str(), 1);
        } else {
            // A variable that did not exist is removed again, because an empty TZ is not the same
            // as none.
            unsetenv("TZ");
        }
        tzset();
    }

private:
    // Empty if the variable was not set at all.
    std::optional<std::string> before;
};

TEST(LoginTimes, TheDifferenceIsThatOfTheWorkstationsZone) {
    // In TZ, a positive number lies west of Greenwich, so XST5 is five hours behind it. Parts of
    // an hour are rounded to the nearest one and halves go upward: 5:30 gives 6, -5:30 gives -5
    // and 3:29 gives 3.
    const struct {
        const char* zone;
        int hours;
    } zones[] = {{"UTC0", 0},      {"XST5", 5},    {"XST-9", -9},
                 {"XST-5:30", -5}, {"XST5:30", 6}, {"XST3:29", 3}};
    for (const auto& [zone, hours] : zones) {
        const TimeZone local(zone);
        EXPECT_EQ(NTimeRstrDialog::GetDiffTime(), hours) << zone;
    }
}

class LoginTimePage : public PageTest {
protected:
    void OpenTimes(const char* user = kAnn) {
        Open(user, [](TestDetails& window, NModelDSDetails& model) {
            window.AddPage<NTimeRstrDialog>("Login Time Restrictions", help::kLoginTimes,
                                            model.List<OctetList>(kTimeMap));
        });
    }
    // A cell is 9 pixels wide and 24 high, lines included. Monday's cell 20 has its centre at x =
    // 185 and y = 36.
    static Point Centre(TimeCell cell) { return {cell.halfHour * 9 + 5, cell.day * 24 + 12}; }
    /// The caret inverts the cell that it is on.
    Color Shown(TimeCell cell) const {
        // Undoes the caret's inversion, so that a test need not know where the caret stands. A
        // colour that is neither grey nor white, inverted or not, is returned as it is and fails
        // the comparison.
        const Color shown = ui.PixelAt(time_grid::kGrid, Centre(cell));
        if (shown == Inverted(Grey())) return Grey();
        return shown == Inverted(White()) ? White() : shown;
    }
    TimeMap Stored() const {
        const std::string bytes = network.Value(kAnn, kTimeMap);
        // Starts as all zeros, so a value that is too short reads as refused for the rest of the
        // week. The smaller of the two sizes keeps the copy within both buffers.
        TimeMap map{};
        std::copy_n(bytes.begin(), std::min(bytes.size(), map.size()), map.begin());
        return map;
    }
    void Store(const TimeMap& map) {
        network.Set(kAnn, kTimeMap, {Octet_String_T{std::string(map.begin(), map.end())}});
    }
};

TEST_F(LoginTimePage, EastOfGreenwichAClickIsStoredHoursEarlier) {
    // Set before the page opens, which converts the map by the zone that it finds.
    const TimeZone tokyo("XST-9");
    OpenTimes();
    const TimeCell mondayAtTen{1, 20};
    // The test stores no map beforehand, and the cell is shown as allowed.
    EXPECT_EQ(Shown(mondayAtTen), White());
    EXPECT_FALSE(ui.IsEnabled("Reset"));
    ui.Click(time_grid::kGrid, Centre(mondayAtTen));
    EXPECT_EQ(Shown(mondayAtTen), Grey());
    EXPECT_TRUE(ui.IsEnabled("Reset"));
    ui.Screenshot("login-times-east");
    Ok();
    // Nine hours are 18 cells, so Monday's cell 20, ten o'clock in local time, is stored as cell
    // 2.
    EXPECT_EQ(Stored(), Without(Allowed(), {{1, 2}}));
}

TEST_F(LoginTimePage, WestOfGreenwichTheStoredMapIsShownHoursEarlier) {
    const TimeZone newYork("XST5");
    // Five hours west, the map is shown ten cells earlier: Monday's cell 10 appears as cell 0, and
    // Sunday's cell 4 wraps round to Saturday's cell 42.
    Store(Without(Allowed(), {{1, 10}, {0, 4}}));
    OpenTimes();
    EXPECT_EQ(Shown({1, 0}), Grey());
    EXPECT_EQ(Shown({6, 42}), Grey());
    EXPECT_EQ(Shown({1, 10}), White());
    // Dragging from bottom right to top left gives all the opposite of the top left cell.
    ui.MouseDown(time_grid::kGrid, Centre({1, 1}))
        .MouseMove(time_grid::kGrid, Centre({0, 0}))
        .MouseUp(time_grid::kGrid, Centre({0, 0}));
    for (const TimeCell cell : {TimeCell{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_EQ(Shown(cell), Grey()) << cell.day << ' ' << cell.halfHour;
    }
    Ok();
    // The four marked cells are stored ten cells later, as 10 and 11 on Sunday and on Monday.
    // Monday's cell 10 and Sunday's cell 4 were refused from the start.
    EXPECT_EQ(Stored(),
              Without(Allowed(),
                      {{1, 10}, {0, 4}, {0, 10}, {0, 11}, {0, 10}, {0, 11}, {1, 10}, {1, 11}}));
}

TEST_F(LoginTimePage, KeysMoveTheCaretAndShiftMarksAnArea) {
    const TimeZone utc("UTC0");
    OpenTimes();
    ui.Click(time_grid::kGrid, Centre({0, 0}));
    EXPECT_EQ(ui.Text(time_grid::kCurrentTime), "Sunday 12.00am");
    // Space changes the cell under the caret and moves the caret on by one, from cell 2 to cell 3.
    ui.Press("Right Right Space");
    EXPECT_EQ(Shown({0, 2}), Grey());
    // The area runs from Sunday's cell 3, where the caret stood, to Tuesday's cell 4. Releasing
    // Shift marks it, which gives cells 3 and 4 on three days.
    ui.Hold("Shift").Press("Down Down Right").Release("Shift");
    EXPECT_EQ(ui.Text(time_grid::kCurrentTime), "Tuesday 2.00am");
    ui.Press("End");
    EXPECT_EQ(ui.Text(time_grid::kCurrentTime), "Tuesday 11.30pm");
    // PgDown goes to the last day and End to its last cell, where the caret already has its
    // column. Space then marks the week's last half hour.
    ui.Press("PgDown End Space");
    EXPECT_EQ(Shown({6, 47}), Grey());
    ui.Screenshot("login-times-keys");
    Ok();
    EXPECT_EQ(Stored(),
              Without(Allowed(),
                      {{0, 0}, {0, 2}, {0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {6, 47}}));
}

TEST_F(LoginTimePage, LinesCountForTheCellBeforeThemAndAnAbandonedDragChangesNothing) {
    const TimeZone utc("UTC0");
    OpenTimes();
    // x = 432 is the line that closes cell 47, and y = 24 the one between Sunday and Monday. A
    // click where they cross belongs to Sunday's cell 47.
    ui.Click(time_grid::kGrid, {9 * 48, 24});
    EXPECT_EQ(Shown({0, 47}), Grey());
    ui.Press("Space");
    EXPECT_EQ(Shown({0, 47}), White());
    // Space has moved the caret on from Sunday's last cell to Monday's first.
    EXPECT_EQ(ui.Text(time_grid::kCurrentTime), "Monday 12.00am");
    // Tab takes the focus away while Shift is still marking. The marking has to be dropped then
    // and the mouse capture released, without a change to the cells.
    ui.Hold("Shift").Press("Down Down Tab").Release("Shift");
    EXPECT_FALSE(ui.HasFocus(time_grid::kGrid));
    EXPECT_EQ(GetCapture(), 0);
    // Esc ends a drag of the mouse, and the page stays open.
    ui.MouseDown(time_grid::kGrid, Centre({2, 2}))
        .MouseMove(time_grid::kGrid, Centre({3, 5}))
        .Press("Escape");
    EXPECT_EQ(GetCapture(), 0);
    // The button comes up after Esc has ended the drag, so this must not mark the area any more.
    ui.MouseUp(time_grid::kGrid, Centre({3, 5}));
    EXPECT_EQ(Shown({2, 2}), White());
    Ok();
    EXPECT_EQ(Stored(), Allowed());
}

TEST_F(LoginTimePage, ADragOutlinesWhatItCoversUntilItEnds) {
    const TimeZone utc("UTC0");
    OpenTimes();
    const Point from = Centre({1, 2});
    const Point to = Centre({3, 10});
    // The outline goes through the points where the drag began and where the mouse is now, not
    // along the cells' borders. These two points lie on its top and left sides, away from the
    // corners.
    const Point onTopEdge{Centre({1, 6}).x, from.y};
    const Point onLeftEdge{from.x, Centre({2, 2}).y};
    const Point inside = Centre({2, 6});
    ui.MouseDown(time_grid::kGrid, from).MouseMove(time_grid::kGrid, to);
    EXPECT_EQ(ui.PixelAt(time_grid::kGrid, onTopEdge), Inverted(White()));
    EXPECT_EQ(ui.PixelAt(time_grid::kGrid, onLeftEdge), Inverted(White()));
    // During the drag the cells keep their colours. They are changed when the button is released.
    EXPECT_EQ(ui.PixelAt(time_grid::kGrid, inside), White());
    ui.Screenshot("login-times-drag");
    ui.MouseUp(time_grid::kGrid, to);
    for (const Point point : {onTopEdge, onLeftEdge, inside}) {
        EXPECT_EQ(ui.PixelAt(time_grid::kGrid, point), Grey());
    }
}

TEST_F(LoginTimePage, ResetGoesBackToTheTimesRead) {
    const TimeZone utc("UTC0");
    Store(Without(Allowed(), {{3, 3}}));
    OpenTimes();
    // The area takes in Wednesday's cell 3, which was refused when read, and Thursday's cell 20,
    // which was allowed. Reset has to bring back both states, so making the whole week allowed
    // would not do.
    ui.MouseDown(time_grid::kGrid, Centre({3, 0}))
        .MouseMove(time_grid::kGrid, Centre({5, 40}))
        .MouseUp(time_grid::kGrid, Centre({5, 40}));
    EXPECT_EQ(Shown({4, 20}), Grey());
    ui.Click("Reset");
    EXPECT_EQ(Shown({4, 20}), White());
    EXPECT_EQ(Shown({3, 3}), Grey());
    Ok();
    EXPECT_EQ(Stored(), Without(Allowed(), {{3, 3}}));
}

TEST_F(LoginTimePage, WithoutTheRightToModifyTheGridIsDisabled) {
    network.Grant(kAnn, "Bob.Sales.Acme", kAttrRead, kTimeMap);
    Store(Without(Allowed(), {{2, 10}}));
    network.LogInAs("Bob.Sales.Acme");
    OpenTimes();
    EXPECT_FALSE(ui.IsEnabled(time_grid::kGrid));
    EXPECT_FALSE(ui.IsEnabled("Reset"));
    // Drawn faded, so that it does not look as if it could be marked, yet still telling when
    // one may log in.
    const Color allowed = ui.PixelAt(time_grid::kGrid, Centre({2, 30}));
    const Color refused = ui.PixelAt(time_grid::kGrid, Centre({2, 10}));
    EXPECT_NE(allowed, White());
    EXPECT_NE(refused, Grey());
    EXPECT_NE(allowed, refused);
    ui.Screenshot("login-times-disabled");

    // Neither the mouse nor the keyboard reaches it.
    ui.Click(time_grid::kGrid, Centre({2, 30}));
    EXPECT_EQ(ui.PixelAt(time_grid::kGrid, Centre({2, 30})), allowed);
    // The focus is checked after each of several Tabs, as it moves from control to control.
    for (int control = 0; control < 8; ++control) {
        EXPECT_FALSE(ui.Press("Tab").HasFocus(time_grid::kGrid));
    }
    EXPECT_FALSE(ui.IsEnabled("OK"));
    // It looks as it may be used again as soon as it may.
    ui.Start([&] { EnableWindow(ui.Find(time_grid::kGrid), true); });
    // The full colours return with the control's enabled state alone, without the page being
    // opened again.
    EXPECT_EQ(Shown({2, 30}), White());
    EXPECT_EQ(Shown({2, 10}), Grey());
}

}  // namespace

namespace {

/// A grid of one byte for each cell, on the login times' template.
class BytePage : public NTimeGridDialog {
public:
    // The grid works directly on the caller's array, so a test sees its marks there without
    // clicking OK.
    explicit BytePage(TWindowsObject* window, std::array<std::uint8_t, TimeCell::kPerWeek>& map)
        : NTimeGridDialog(window, time_grid::kLoginTimeTemplate), grid(this, map) {
        // Switches on the mode in which a day keeps a single value.
        grid.SetTimeGridFlag(true);
    }
    NTimeGrid& Grid() override { return grid; }

private:
    NTimeGrid grid;
};

TEST_F(LoginTimePage, OnePerRowModeKeepsOneValueInEachDay) {
    std::array<std::uint8_t, TimeCell::kPerWeek> map;
    map.fill(1);
    Open(kAnn, [&map](TestDetails& window, NModelDSDetails&) {
        window.AddPage<BytePage>("Charges", help::kLoginTimes, map);
    });
    // The press fixes the column at 5, and the drag to column 30 only adds Tuesday. In both days
    // cell 5 changes from 1 to 0 and the other cells lose their value, while Sunday is not
    // touched.
    ui.MouseDown(time_grid::kGrid, Centre({1, 5}))
        .MouseMove(time_grid::kGrid, Centre({2, 30}))
        .MouseUp(time_grid::kGrid, Centre({2, 30}));
    for (int halfHour = 0; halfHour < TimeCell::kPerDay; ++halfHour) {
        const int expected = halfHour == 5 ? 0 : NTimeGrid::kNoValue;
        for (const int day : {1, 2}) {
            EXPECT_EQ(map[(TimeCell{day, halfHour}.Index())], expected) << halfHour;
        }
        EXPECT_EQ(map[(TimeCell{0, halfHour}.Index())], 1) << halfHour;
    }
    // While Shift marks, the caret keeps its column.
    ui.Press("Up").Hold("Shift").Press("Right Home End Down").Release("Shift");
    EXPECT_EQ(ui.Text(time_grid::kCurrentTime), "Tuesday 2.30am");
    EXPECT_EQ(map[(TimeCell{1, 5}.Index())], 1);
    EXPECT_EQ(map[(TimeCell{2, 5}.Index())], 1);
    EXPECT_EQ(map[(TimeCell{2, 6}.Index())], NTimeGrid::kNoValue);
}

TEST_F(LoginTimePage, APressBesideTheGridIsIgnored) {
    std::array<std::uint8_t, TimeCell::kPerWeek> map;
    map.fill(1);
    Open(kAnn, [&map](TestDetails& window, NModelDSDetails&) {
        window.AddPage<BytePage>("Charges", help::kLoginTimes, map);
    });
    // Wider than its cells, the grid has a strip on its right.
    const HWND grid = ui.Find(time_grid::kGrid);
    ui.Start([grid] {
        Rect bounds = GetWindowBounds(grid);
        bounds.right += 8;
        MoveWindow(grid, bounds);
    });
    // The last line is at x = 432, so x = 436 falls in the added strip, level with Saturday. Had
    // the click counted, Saturday's cells would have changed.
    ui.Click(time_grid::kGrid, {9 * 48 + 4, Centre({6, 0}).y}).Press("Space");
    for (int halfHour = 0; halfHour < TimeCell::kPerDay; ++halfHour) {
        EXPECT_EQ(map[(TimeCell{6, halfHour}.Index())], 1) << halfHour;
    }
    // Space acted on the week's first cell, so the ignored click did not move the caret either.
    EXPECT_EQ(map[0], 0);
}

/// The lengths of the runs of the line's colour along a row or a column of the device's pixels.
std::vector<int> LineWidths(const QImage& image, QPoint start, QPoint step, QRgb line) {
    std::vector<int> widths;
    // Counts the line's pixels until another colour ends the run, and exchange stores the length
    // while setting the count back to zero. Two line pixels, three others and one line pixel give
    // 2 and 1.
    int run = 0;
    for (QPoint at = start; image.rect().contains(at); at += step) {
        if (image.pixel(at) == line) {
            ++run;
        } else if (run) {
            widths.push_back(std::exchange(run, 0));
        }
    }
    // A line at the image's edge has no other colour after it, so its run is added here.
    if (run) widths.push_back(run);
    return widths;
}

using LoginTimePageAtScale = AtScale<LoginTimePage>;

/// At a scale that is not whole, a pixel of the window covers one pixel of the device or two:
/// every line of the grid is as thick as every other, also beside cells that were marked, and each
/// cell shows its own colour alone between its lines.
TEST_P(LoginTimePageAtScale, EveryLineOfTheGridIsAsThickAsTheOthers) {
    OpenTimes();
    // Beside the first lines, which the device's pixels divide differently.
    for (const TimeCell cell : {TimeCell{1, 1}, TimeCell{1, 2}}) {
        ui.Click(time_grid::kGrid, Centre(cell));
        ASSERT_EQ(Shown(cell), Grey());
    }
    // Moves the focus off the grid, so that no cell is drawn inverted by the caret in the picture.
    ui.Press("Tab");
    // The picture is taken in the device's pixels, not the window's. The fixed format makes its
    // colours comparable with qRgb.
    const QImage image = windows::WidgetOf(ui.Find(time_grid::kGrid))
                             ->grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const qreal scale = image.devicePixelRatio();
    const auto device = [&](Point point) {
        // At a scale of 1.25, the point 14, 36 becomes 17, 45: fractions are cut off to the pixel
        // that contains the point.
        return QPoint(qFloor(point.x * scale), qFloor(point.y * scale));
    };
    // The grid's top left corner is part of a line, which gives the colour to look for.
    const QRgb line = image.pixel(0, 0);
    for (const TimeCell cell : {TimeCell{0, 0}, TimeCell{1, 1}}) {
        SCOPED_TRACE(cell.day);
        const QPoint middle = device(Centre(cell));
        const std::vector<int> across = LineWidths(image, {0, middle.y()}, {1, 0}, line);
        // 48 cells have 49 lines, as there is one on either side of each, and seven days have
        // eight.
        ASSERT_EQ(across.size(), TimeCell::kPerDay + 1);
        EXPECT_THAT(across, testing::Each(across.front()));
        const std::vector<int> down = LineWidths(image, {middle.x(), 0}, {0, 1}, line);
        ASSERT_EQ(down.size(), TimeCell::kDays + 1);
        // Compared with the first width across, so that horizontal and vertical lines must be
        // equally thick too.
        EXPECT_THAT(down, testing::Each(across.front()));
    }
    // Gathers the colours between the lines along Monday's row, one set for each cell. A line
    // opens a new set only if the last one has colours, so the line at the left edge and thick
    // lines add no empty sets in between.
    std::vector<std::set<QRgb>> cells(1);
    for (int x = 0, y = device(Centre({1, 1})).y(); x < image.width(); ++x) {
        if (image.pixel(x, y) != line) {
            cells.back().insert(image.pixel(x, y));
        } else if (!cells.back().empty()) {
            cells.emplace_back();
        }
    }
    const std::set<QRgb> white{qRgb(255, 255, 255)};
    const std::set<QRgb> grey{qRgb(128, 128, 128)};
    // The line on the right leaves one empty set behind the 48 cells, so there may be more sets
    // than cells.
    ASSERT_GE(cells.size(), TimeCell::kPerDay);
    for (int halfHour = 0; halfHour < TimeCell::kPerDay; ++halfHour) {
        // The set must hold exactly one colour. A blended pixel beside a line, or a remnant of the
        // colour from before the click, would be a second one.
        EXPECT_EQ(cells[halfHour], halfHour == 1 || halfHour == 2 ? grey : white) << halfHour;
    }
}

INSTANTIATE_TEST_SUITE_P(Fractions, LoginTimePageAtScale, testing::Values("1.25", "1.5"));

}  // namespace
