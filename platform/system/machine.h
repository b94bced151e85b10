#pragma once

#include <cstdint>

#include "platform/system/export.h"

/// What the About boxes tell of the workstation.
struct MachineFacts {
    /// The processor is a 386 or a descendant, running with paged memory.
    bool enhancedMode = false;
    bool hasCoprocessor = false;
    /// What programs could still take without swapping.
    std::uint64_t freeKilobytes = 0;
    /// The share of its file descriptors that this process has not used.
    unsigned freeResourcesPercent = 0;
    /// The kernel's version.
    int systemMajor = 0;
    int systemMinor = 0;
};

QX_API MachineFacts ReadMachineFacts();
