/*
 * Drives the console's printer details by the control ids of its windows and turns what it finds
 * there, or in the directory, into plain values that tests can compare. The grid helpers go
 * through Grid, which looks the control up anew on each call, so the page with that grid has to be
 * open. The configuration helpers bypass the console and copy the record's bytes from and to the
 * directory.
 */
#include "tests/print_printers/printer_fixture.h"

#include <cstring>

#include "controls/details/mpew_window.h"
#include "platform/windows/drawing.h"

Console& PrinterTest::OpenLaser(std::string_view page) {
    console.Select(kLaser).Press("Enter");
    if (page != "Identification") console.Page(page);
    return console;
}

std::vector<std::string> PrinterTest::PageTitles() const {
    return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
}

NClub& PrinterTest::Grid(int id) const {
    return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(id)));
}

bool PrinterTest::FirstColumnHolds(int id, std::string_view text) const {
    const HWND grid = console.Find(id);
    // A missing width counts as 0, and a column exactly as wide as the text does not pass.
    return Grid(id).GetColWidth(0).value_or(0) > DeviceContext(grid).TextExtent(text).width;
}

std::vector<std::string> PrinterTest::Rows(int id) const {
    const NClub& grid = Grid(id);
    std::vector<std::string> rows;
    for (int row = 0; row < grid.CountRows(); ++row) {
        std::string text;
        for (int column = 0; column < grid.CountColumns(); ++column) {
            if (column > 0) text += "|";
            text += grid.GetString(row, column).value_or("");
        }
        rows.push_back(text + (grid.IsSelected(row) ? "*" : ""));
    }
    return rows;
}

Console& PrinterTest::ClickRow(int id, int row, Mouse mouse) {
    const Rect bounds = Grid(id).GetRowRect(row).value();
    return console.Click(id, {bounds.left + 20, bounds.Center().y}, mouse);
}

Console& PrinterTest::Arrow(int spin, bool down) {
    const HWND arrows = console.Find(spin);
    const Rect area = GetClientRect(arrows);
    // Two pixels in from the edge: in a control 20 high the lower arrow is clicked at y 18, the
    // upper one at y 2.
    return console.Click(arrows, {area.Width() / 2, down ? area.bottom - 2 : 2});
}

std::optional<QXPS_PConfig> PrinterTest::StoredConfiguration(std::string_view printer) const {
    const std::vector<DsValue> values = network.RawValues(printer, "Printer Configuration");
    if (values.empty()) return std::nullopt;
    const std::string& bytes = std::get<Octet_String_T>(values.front()).bytes;
    EXPECT_EQ(bytes.size(), sizeof(QXPS_PConfig));
    QXPS_PConfig record;
    std::memset(&record, 0, sizeof record);
    // A stored value shorter than the record leaves the rest zero and a longer one is cut; either
    // has already failed the size check above.
    std::memcpy(&record, bytes.data(), std::min(bytes.size(), sizeof record));
    return record;
}

void PrinterTest::SetConfiguration(const QXPS_PConfig& record, std::string_view printer) {
    Octet_String_T value;
    value.bytes.assign(reinterpret_cast<const char*>(&record), sizeof record);
    network.Set(printer, "Printer Configuration", {value});
}
