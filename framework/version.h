#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/system/library.h"

struct ConsoleVersion {
    std::uint16_t major = 0;
    std::uint16_t minor = 0;
    std::uint16_t revision = 0;

    auto operator<=>(const ConsoleVersion&) const = default;
};

/// The program, the framework, the resources and the built-in snap-ins must all have this one.
inline constexpr ConsoleVersion kConsoleVersion{4, 10, 2};

/// What the library's GETQXSHELLVERSION reports. One without that export counts as 4.00.1.
QX_API ConsoleVersion GetLibraryVersion(HINSTANCE library);

/// Fills a format that names a file, the version that it has and the one that it should have.
QX_API std::string FormatVersionMismatch(std::string_view format, std::string_view file,
                                         ConsoleVersion found, ConsoleVersion required);

/// Whether the library has the console's version. If not, the user has been told.
QX_API bool CheckDllVersion(HINSTANCE library);
