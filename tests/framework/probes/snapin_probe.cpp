/*
 * Makes a probe library whose entry points note their calls in the shared journal, and which
 * reports a version only if PROBE_REVISION is defined.
 */
#include <cstdint>

#include "tests/framework/probes/journal.h"

QX_ENTRY void STARTUP() {
    Journal().push_back(PROBE_NAME " starts");
}

QX_ENTRY void INITSNAPIN() {
    Journal().push_back(PROBE_NAME " registers");
}

QX_ENTRY void SHUTDOWN() {
    Journal().push_back(PROBE_NAME " ends");
}

#ifdef PROBE_REVISION
QX_ENTRY void GETQXSHELLVERSION(std::uint16_t* major, std::uint16_t* minor,
                                std::uint16_t* revision) {
    *major = 4;
    *minor = 10;
    *revision = PROBE_REVISION;
}
#endif
