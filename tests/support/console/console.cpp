/*
 * Starts the console as a task of the driver and ends it through its own menu; `outcome` stays
 * empty for as long as the launched console runs.
 */
#include "tests/support/console/console.h"

#include <cstdlib>

#include "framework/console_window.h"
#include "framework/settings.h"
#include "tests/support/network/test_network.h"

Console::Console(TestNetwork& network) : network(network) {
    // No test may find a real printer, or print into the user's own folder.
    setenv("CUPS_SERVER", (network.Home() / "no-printers").c_str(), 1);
    setenv("HOME", network.Home().c_str(), 1);
}

Console::~Console() {
    // Stopped here, while the members still exist: the launched task writes `outcome` when
    // RunConsole returns.
    Stop();
}

Console& Console::AddSnapin(std::string_view library) {
    if (!ConsoleSettings().Write("Snapin Object DLLs", library, library)) {
        Fail("QXSHELL.INI cannot be written");
    }
    return *this;
}

Console& Console::Launch(std::vector<std::string> arguments) {
    // Only a console that has ended left a value here, so the first launch does not restart the
    // network.
    if (std::exchange(outcome, std::nullopt)) network.Restart();
    CancelQuit();
    return Start([this, arguments = std::move(arguments)] { outcome = RunConsole(arguments); });
}

Console& Console::Exit() {
    Menu("Object", "Exit");
    // A console that still runs fails here too, since an empty optional differs from kSuccess.
    if (outcome != ExitCode::kSuccess) Fail("The console did not end: " + BoxText().value_or(""));
    return *this;
}

TessarkConsoleWindow& Console::Frame() const {
    if (!GETCONSOLEWINDOW() || !GETCONSOLEWINDOW()->Handle())
        Fail("The console is not running: " + BoxText().value_or(""));
    return *GETCONSOLEWINDOW();
}

std::vector<std::string> Console::ItemsOfMenu(std::string_view menu) {
    std::vector<std::string> items = Menu(menu).MenuItems();
    Press("Esc Esc");
    return items;
}

std::filesystem::path Console::PrintedFile() const {
    return network.Home() / "print.pdf";
}
