/*
 * Surrounds the week grid with its labels and reports on the cell being pointed at. The grid calls
 * PointAt and GridChanged, and the page calls back through Grid() for values, sizes and resetting.
 * Labels are placed from the grid's actual position and cell size, so they follow it at any scale.
 */
#include "pagectl/time_grid/time_grid_page.h"

#include "client/qxlocale/locale.h"
#include "framework/resources.h"
#include "platform/windows/window.h"
#include "resources/pagectl/time_grid.h"

using namespace time_grid;

NTimeGridDialog::NTimeGridDialog(TWindowsObject* window, ResourceName name)
    : MpewDialog(window, std::move(name)) {
    // Grid() is asked for only when the button is pressed: during this constructor the derived
    // page and its grid do not exist yet.
    OnCommand(kReset, [this] { Grid().Reset(); });
    OnMessage(WM_PAINT, &NTimeGridDialog::WMPaint);
}

void NTimeGridDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    twelveHours = !QXLLocaleConv().twentyFourHourClock;
    // There is nothing to reset until GridChanged turns the button on.
    EnableItem(kReset, false);
}

void NTimeGridDialog::DisableGrid() {
    Grid().Enable(false);
    EnableItem(kReset, false);
}

void NTimeGridDialog::SetCurrValue(int value) {
    SetItemText(kCurrentValue, Format("%d", value));
}

int NTimeGridDialog::ClockHour(int hour) const {
    if (!twelveHours) return hour % 24;
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int onDial = hour % 12;
    return onDial == 0 ? 12 : onDial;
}

void NTimeGridDialog::PointAt(TimeCell cell) {
    const std::string hour =
        Format(cell.halfHour % 2 == 0 ? "%d.00" : "%d.30", ClockHour(cell.halfHour / 2));
    const int suffix =
        cell.halfHour < TimeCell::kPerDay / 2 ? str::kMorningSuffix : str::kAfternoonSuffix;
    SetItemText(kCurrentTime,
                ResourceString(str::kGridTime, ResourceString(str::kGridSunday + cell.day), hour,
                               ResourceString(suffix)));
    SetCurrValue(Grid().GetMode(cell));
}

void NTimeGridDialog::GridChanged() {
    SetChanged();
    EnableItem(kReset);
}

void NTimeGridDialog::WMPaint() {
    // Made before the check for the grid, so that the paint request is answered even when nothing
    // is drawn.
    PaintContext dc(Handle());
    const HWND grid = Grid().Handle();
    if (!grid) return;
    dc.SetTextColor(dc.SysColor(COLOR_WINDOWTEXT));
    const Point origin = ScreenToClient(Handle(), ClientToScreen(grid, {0, 0}));
    const Size cell = Grid().CellSize();
    PaintHours(dc, origin, cell);
    const int lineHeight = dc.GetTextMetrics().height;
    for (int day = 0; day < TimeCell::kDays; ++day) {
        const int middle = origin.y + day * cell.height + cell.height / 2;
        // The text ends 6 pixels to the left of the grid.
        const Rect area{0, middle - lineHeight / 2, origin.x - 6, middle + lineHeight};
        dc.DrawText(ResourceString(str::kGridSunday + day), area, DT_RIGHT | DT_SINGLELINE);
    }
}

/// A tick for every hour above the grid, a number for every second one, and which half is which.
void NTimeGridDialog::PaintHours(DeviceContext& dc, Point origin, Size cell) const {
    const int width = cell.width * TimeCell::kPerDay;
    const int tick = cell.height / 4;
    const int lineHeight = dc.GetTextMetrics().height;
    const Color line = dc.SysColor(COLOR_WINDOWFRAME);
    for (int hour = 0; hour < 24; ++hour) {
        const int x = origin.x + hour * 2 * cell.width;
        dc.Line({x, origin.y - tick}, {x, origin.y}, line);
        if (hour % 2 != 0) continue;
        // Two cells to either side make the label as wide as the two hours between numbers, so
        // neighbours have room without running into each other.
        const Rect label{x - 2 * cell.width, origin.y - tick - lineHeight, x + 2 * cell.width + 1,
                         origin.y - tick};
        dc.DrawText(Format("%d", ClockHour(hour)), label, DT_CENTER | DT_SINGLELINE);
    }
    const int headingTop = origin.y - tick - 2 * lineHeight;
    for (const auto& [quarter, heading] :
         {std::pair{1, str::kMorningHeading}, std::pair{3, str::kAfternoonHeading}}) {
        // Each heading is centred over its half of the day: for a width of 480, at 120 and 360.
        const int x = origin.x + width * quarter / 4;
        dc.DrawText(ResourceString(heading), {x - 40, headingTop, x + 40, headingTop + lineHeight},
                    DT_CENTER | DT_SINGLELINE);
    }
}
