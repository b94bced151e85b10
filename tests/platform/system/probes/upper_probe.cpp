#include "platform/system/library.h"
#include "tests/platform/system/probes/probe.h"

// The lower library, which is mapped first, exports this name too.
QX_ENTRY const char* ProbeName() {
    return "upper";
}

QX_ENTRY bool LibMain(HINSTANCE self) {
    const Library again("upper_probe");
    GetProbeRecord()->calls.push_back(std::string("start ") + ProbeName());
    return again.Handle() == self && GetProbeRecord()->refusing != ProbeName();
}

QX_ENTRY void LibExit() {
    const Library again("upper_probe");
    GetProbeRecord()->calls.push_back(std::string("stop ") + ProbeName());
}
