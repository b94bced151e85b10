/*
 * Compares the version that a library reports with the console's own, and shows the user an error
 * when they differ.
 */
#include "framework/version.h"

#include "framework/messages.h"
#include "framework/version_export.h"

ConsoleVersion GetLibraryVersion(HINSTANCE library) {
    ConsoleVersion version{4, 0, 1};
    // Without the export the preset 4, 0, 1 stands, so such a library fails CheckDllVersion.
    if (auto* const report = GetProc<decltype(GETQXSHELLVERSION)>(library, "GETQXSHELLVERSION")) {
        report(&version.major, &version.minor, &version.revision);
    }
    return version;
}

std::string FormatVersionMismatch(std::string_view format, std::string_view file,
                                  ConsoleVersion found, ConsoleVersion required) {
    return Format(format, file, found.major, found.minor, found.revision, required.major,
                  required.minor, required.revision);
}

bool CheckDllVersion(HINSTANCE library) {
    const ConsoleVersion found = GetLibraryVersion(library);
    // All three parts must match: against 4.10.2, a newer 4.10.3 is refused just as 4.10.1 is.
    if (found == kConsoleVersion) return true;
    ShowError(FormatVersionMismatch(ResourceString(str::kWrongVersion),
                                    GetModuleFileName(library).native(), found, kConsoleVersion));
    return false;
}
