// Whether a session bus could be started where there is none to connect to.

#include "platform/windows/core/session_bus.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/temporary_home.h"

namespace {

namespace fs = std::filesystem;

void WriteLauncher(const fs::path& folder, fs::perms permissions) {
    fs::create_directories(folder);
    std::ofstream(folder / "dbus-launch") << "#!/bin/sh\nexit 1\n";
    fs::permissions(folder / "dbus-launch", permissions);
}

TEST(SessionBus, ItsLauncherIsLookedForInEachFolderOfThePath) {
    const TemporaryHome home;
    const std::string runnable = home.Path() / "runnable";
    const std::string unrunnable = home.Path() / "unrunnable";
    const std::string empty = home.Path() / "empty";
    WriteLauncher(runnable, fs::perms::owner_all);
    WriteLauncher(unrunnable, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_directories(empty);
    fs::create_directories(home.Path() / "named/dbus-launch");

    const struct {
        std::string folders;
        bool found;
    } cases[] = {
        {empty, false},
        {unrunnable, false},
        {home.Path() / "named", false},
        {home.Path() / "missing", false},
        {runnable, true},
        {empty + ":" + unrunnable + ":" + runnable, true},
        {runnable + ":" + empty, true},
        {empty + "::" + unrunnable, false},
    };
    for (const auto& [folders, found] : cases) {
        EXPECT_EQ(windows::SessionBusLauncherIn(folders), found) << folders;
    }

    // An empty folder of the path is the current one, at either end or between two.
    const fs::path before = fs::current_path();
    fs::current_path(runnable);
    for (const std::string& folders : {empty + ":", ":" + empty, empty + "::" + empty}) {
        EXPECT_TRUE(windows::SessionBusLauncherIn(folders)) << folders;
    }
    fs::current_path(before);
}

}  // namespace
