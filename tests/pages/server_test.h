#pragma once

#include "controls/details/mpew_window.h"
#include "tests/support/console/console_test.h"

/// The console on a fresh network, with the details of servers to open.
class ServerTest : public ConsoleTest {
protected:
    std::vector<std::string> PageTitles() const {
        return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    }
    std::string CurrentPage() const {
        return console.Text(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageTitle));
    }
};
