/*
 * Refuses to start without a display, before any window code runs, then sets up the window system,
 * loads the program as a library and exits with RunConsole's result.
 */
#include <cstdio>

#include "app/startup.h"
#include "platform/system/library.h"
#include "platform/windows/window.h"

int main(int argc, char** argv) {
    if (!WindowSystem::HasDisplay()) {
        std::fputs(
            "There is no display: start the console from a desktop, over 'ssh -X', or with "
            "'xvfb-run'.\n",
            stderr);
        return static_cast<int>(ExitCode::kNoMainWindow);
    }
    const WindowSystem windowSystem(argc, argv, static_cast<int>(ExitCode::kNoMainWindow));
    const Library program(LoadProgram());
    return static_cast<int>(RunConsole(windowSystem.Arguments()));
}
