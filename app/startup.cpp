/*
 * Takes the console from launch to exit as a chain of steps that stops at the first failure.
 * RunConsole takes the instance lock, sets the locale and Unicode tables, loads the resource
 * library, compares versions, asks about the login, and only then starts the core and the
 * application. Until the resource library is loaded and checked, failures are told in the
 * program's own texts. Scope guards do the closing work, so it also happens on early returns.
 */
#include "app/startup.h"

#include <new>

#include "app/console_app.h"
#include "app/startup_messages.h"
#include "client/qxcalls/version.h"
#include "client/qxlocale/locale.h"
#include "client/qxlocale/version.h"
#include "client/qxnet/context.h"
#include "client/qxnet/login.h"
#include "client/qxnet/version.h"
#include "client/qxpsrv/version.h"
#include "framework/console_window.h"
#include "framework/core.h"
#include "framework/fatal_message_dialog.h"
#include "framework/version.h"
#include "platform/system/instance_lock.h"
#include "platform/system/scope_guard.h"
#include "platform/windows/window.h"
#include "resources/framework/console.h"
#include "resources/framework/core_strings.h"

namespace {

constexpr ClientVersion kRequiredClientVersion{4, 10, 0};
/// Linked against every library that the start loads by name.
constexpr std::string_view kStartLibraries = "qxstart.dll";

constexpr std::pair<std::string_view, ClientVersion (*)()> kClientLibraries[] = {
    {"qxnet.dll", QXGetNetVersion},
    {"qxcalls.dll", QXGetCallsVersion},
    {"qxlocale.dll", QXGetLocaleVersion},
    {"qxpsrv.dll", QXPSGetVersion},
};

// Reports and hands the code back, so that a failing step can do both in one return statement.
template <typename... Values>
ExitCode Fail(ExitCode code, StartupMessage message, const Values&... values) {
    ShowStartupError(Format(TextOf(message), values...));
    return code;
}

// Loads the resource library for itself, because RunConsole calls this before its own load. If
// that fails, the second console ends without a message.
void ReportPreviousInstance() {
    if (const Library resources = LOADRESOURCELIB(kResourceLibrary)) {
        ShowStartupError(LoadString(resources.Handle(), str::kAlreadyRunning));
    }
}

void ReportVersion(std::string_view format, std::string_view library, ConsoleVersion found,
                   ConsoleVersion required) {
    // When no path is found, the report falls back to the bare library name.
    const std::string path = GetModuleFileName(GetModuleHandle(library));
    ShowStartupError(FormatVersionMismatch(format, path.empty() ? library : path, found, required));
}

// Demands equality, so a newer library is refused just as an older one is.
bool CheckExactVersion(std::string_view library, std::string_view format) {
    const ConsoleVersion found = GetLibraryVersion(GetModuleHandle(library));
    if (found != kConsoleVersion) ReportVersion(format, library, found, kConsoleVersion);
    return found == kConsoleVersion;
}

bool CheckClientVersions(std::string_view format) {
    const auto widen = [](ClientVersion v) { return ConsoleVersion{v.major, v.minor, v.revision}; };
    for (const auto& [library, version] : kClientLibraries) {
        // Unlike the console's own libraries, these may be newer than required. The first one that
        // is too old is reported and ends the loop.
        if (version() >= kRequiredClientVersion) continue;
        ReportVersion(format, library, widen(version()), widen(kRequiredClientVersion));
        return false;
    }
    return true;
}

bool CheckVersions(const Library& resources) {
    const std::string format = LoadString(resources.Handle(), str::kWrongVersion);
    // The resource library is judged with a text of the program's own rather than one taken from
    // the library under test. The && stops at the first mismatch, so the user sees one report.
    return CheckExactVersion(kResourceLibrary, TextOf(StartupMessage::kWrongResourceVersion)) &&
           CheckClientVersions(format) && CheckExactVersion("qxframe.dll", format);
}

/// The allocation is tried again when this returns, so the user can free memory meanwhile.
void NoMoreMemory() {
    NFatalMsgDlg::Display(str::kConsoleModule, str::kOutOfMemoryAdvice);
}

ExitCode RunApplication(std::vector<std::string> arguments) {
    // The new handler is installed while the lambda's capture is initialized; the handler it
    // replaced is kept there and put back on return.
    const ScopeGuard restoreHandler(
        [previous = std::set_new_handler(NoMoreMemory)] { std::set_new_handler(previous); });
    TessarkConsoleApp application(std::move(arguments));
    if (!application.Run()) return Fail(ExitCode::kNoMainWindow, StartupMessage::kNoMainWindow);
    return GETCONSOLEWINDOW()->SnapinsLoaded() ? ExitCode::kSuccess : ExitCode::kNoFramework;
}

}  // namespace

ExitCode RunConsole(std::vector<std::string> arguments) {
    const InstanceLock lock;
    if (lock.HasPreviousInstance()) {
        ReportPreviousInstance();
        return ExitCode::kSuccess;
    }
    // Beside the rest of the start, up to the banner's layout, in which the console changes no
    // variable of its environment; the tests set theirs before they start it.
    WindowSystem::ReadDesktopAhead();
    // Calls DesktopRead on every return below, the early failures included.
    const ScopeGuard desktopRead(WindowSystem::DesktopRead);
    // Each is loaded by name as before; should one be missing, it is reported as it is loaded.
    MapLibrary(kStartLibraries);

    QXLSetLocale();
    if (const LocaleConventions locale = QXLLocaleConv();
        QXInitUnicodeTables(locale.countryId, locale.codePage) < 0) {
        return Fail(ExitCode::kNoCodePage, StartupMessage::kNoCodePage, locale.countryId,
                    locale.codePage);
    }

    const Library resources = LOADRESOURCELIB(kResourceLibrary);
    if (!resources) {
        return Fail(ExitCode::kNoResources, StartupMessage::kNoResources, "qxshellr.dll");
    }
    if (!CheckVersions(resources)) return ExitCode::kWrongVersion;

    if (const std::string problem = QXGetLoginProblem(); !problem.empty()) {
        return Fail(ExitCode::kNoNetwork, StartupMessage::kNoNetwork, problem);
    }
    if (QXIsNetworkReadOnly()) {
        MessageBox(0, LoadString(resources.Handle(), str::kDatabaseReadOnlyAtStart),
                   TextOf(StartupMessage::kCaption), MB_ICONEXCLAMATION);
    }

    // Made before INITCORE, so SHUTDOWNCORE also runs when that fails. Locals are destroyed in
    // reverse order, so it runs while the resource library is still held.
    const ScopeGuard shutDown(SHUTDOWNCORE);
    if (!INITCORE()) return Fail(ExitCode::kNoFramework, StartupMessage::kFrameworkFailed);
    return RunApplication(std::move(arguments));
}
