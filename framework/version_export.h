#pragma once

// Including this in one source file gives a library the export by which it reports the version of
// the console that it was built for.

#include "framework/version.h"

QX_ENTRY inline __attribute__((used)) void GETQXSHELLVERSION(std::uint16_t* major,
                                                             std::uint16_t* minor,
                                                             std::uint16_t* revision) {
    *major = kConsoleVersion.major;
    *minor = kConsoleVersion.minor;
    *revision = kConsoleVersion.revision;
}
