/*
 * Gives the base class the application's name, instance and arguments, and builds the main window
 * with its caption from the resource strings.
 */
#include "app/console_app.h"

#include "framework/console_window.h"
#include "framework/resources.h"

TessarkConsoleApp::TessarkConsoleApp(std::vector<std::string> arguments)
    : TApplication("MDIApp", ProgramInstance(), GetInitialShowCommand(), std::move(arguments)) {}

std::unique_ptr<TWindowsObject> TessarkConsoleApp::InitMainWindow() {
    return std::make_unique<TessarkConsoleWindow>(ResourceString(str::kCaption));
}
