#include "platform/system/library.h"
#include "tests/platform/system/probes/probe.h"

QX_ENTRY ProbeRecord* GetProbeRecord() {
    static ProbeRecord record;
    return &record;
}

QX_ENTRY const char* ProbeName() {
    return "lower";
}

QX_ENTRY bool LibMain(HINSTANCE) {
    GetProbeRecord()->calls.push_back("start lower");
    return GetProbeRecord()->refusing != "lower";
}

QX_ENTRY void LibExit() {
    GetProbeRecord()->calls.push_back("stop lower");
}
