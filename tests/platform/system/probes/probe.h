#pragma once

// Two libraries that note their entry calls. The upper one and the test program link the lower.

#include <string>
#include <vector>

#include "platform/system/export.h"

struct ProbeRecord {
    std::vector<std::string> calls;
    /// The library whose LibMain answers false.
    std::string refusing;
};

QX_ENTRY ProbeRecord* GetProbeRecord();
