#pragma once

#include "client/common/printer_config_record.h"
#include "controls/grid/club.h"
#include "tests/support/console/console_test.h"

inline constexpr char kLaser[] = "Laser.Services.Acme";

/// The console, with helpers that look at a printer's details and read its values back.
class PrinterTest : public ConsoleTest {
protected:
    Console& OpenLaser(std::string_view page = "Identification");
    std::vector<std::string> PageTitles() const;

    NClub& Grid(int id) const;
    /// Whether the grid's first column is wide enough to show the text whole.
    bool FirstColumnHolds(int grid, std::string_view text) const;
    /// The texts of each row's cells joined by "|", with "*" after the selected ones.
    std::vector<std::string> Rows(int grid) const;
    Console& ClickRow(int grid, int row, Mouse mouse = {});
    /// Clicks the lower arrow beside the field, or the upper one.
    Console& Arrow(int spin, bool down);

    /// The stored record; none if the printer has no configuration.
    std::optional<QXPS_PConfig> StoredConfiguration(std::string_view printer = kLaser) const;
    void SetConfiguration(const QXPS_PConfig& record, std::string_view printer = kLaser);
};
