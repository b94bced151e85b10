#include "app/startup.h"
#include "platform/system/library.h"
#include "platform/windows/window.h"

int main(int argc, char** argv) {
    const WindowSystem windowSystem(argc, argv);
    const Library program(LoadProgram());
    return static_cast<int>(RunConsole(windowSystem.Arguments()));
}
