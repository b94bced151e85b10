#include <cstdint>

#include "platform/system/export.h"

/// Lets tools read the version from the file.
[[gnu::used]] static constexpr char kVersionMarker[] = "VeRsIoN=4.10.2";

QX_ENTRY void GETQXSHELLVERSION(std::uint16_t* major, std::uint16_t* minor,
                                std::uint16_t* revision) {
    *major = 4;
    *minor = 10;
    *revision = 2;
}
