// Where the bus library would look for a session bus, and whether it could start one where there
// is none to connect to.

#include "platform/windows/core/session_bus.h"

#include <filesystem>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/system/descriptor.h"
#include "tests/support/temporary_home.h"

namespace {

namespace fs = std::filesystem;

void WriteLauncher(const fs::path& folder, fs::perms permissions) {
    fs::create_directories(folder);
    std::ofstream(folder / "dbus-launch") << "#!/bin/sh\nexit 1\n";
    fs::permissions(folder / "dbus-launch", permissions);
}

/// A socket bound at the path, which lives as long as the descriptor.
platform_system::Descriptor BoundSocket(const fs::path& path) {
    platform_system::Descriptor bound(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    sockaddr_un place{.sun_family = AF_UNIX, .sun_path = {}};
    path.native().copy(place.sun_path, sizeof place.sun_path - 1);
    EXPECT_EQ(bind(bound.Get(), reinterpret_cast<const sockaddr*>(&place), sizeof place), 0)
        << path;
    return bound;
}

// Without an address, the bus library takes the runtime folder's bus only where it is a socket of
// the user's own and not a link to one; otherwise it would start a bus of its own, as the launcher
// would be looked for.
TEST(SessionBus, TheRuntimeFoldersBusIsTheUsersOwnSocket) {
    const TemporaryHome home;
    const fs::path own = home.Path() / "own";
    const fs::path linked = home.Path() / "linked";
    const fs::path plain = home.Path() / "plain";
    const fs::path none = home.Path() / "none";
    for (const fs::path& folder : {own, linked, plain, none}) fs::create_directories(folder);
    const auto bus = BoundSocket(own / "bus");
    fs::create_symlink(own / "bus", linked / "bus");
    std::ofstream(plain / "bus") << "";

    using Found = std::vector<std::optional<windows::BusSocket>>;
    EXPECT_EQ(windows::SessionBusSockets(nullptr, own.c_str()),
              Found{windows::BusSocket{own / "bus"}});
    for (const fs::path& folder : {linked, plain, none}) {
        EXPECT_EQ(windows::SessionBusSockets(nullptr, folder.c_str()), Found{}) << folder;
    }
    // Nor is a bus of another user's taken, which only the system's administrator can make.
    if (getuid() == 0 && lchown((own / "bus").c_str(), 65534, 65534) == 0) {
        EXPECT_EQ(windows::SessionBusSockets(nullptr, own.c_str()), Found{});
    }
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
