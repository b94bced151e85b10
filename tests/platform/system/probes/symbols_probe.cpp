#include "platform/system/export.h"

// Exports of the kinds that a library's symbol table may hold besides plain ones. It is built with
// each kind of hash table.

namespace {

const char* Chosen() {
    return "chosen";
}

}  // namespace

QX_ENTRY const char* ProbeName() {
    return PROBE_NAME;
}

extern "C" {

// Chosen as it is bound, as a function that suits the processor is.
QX_API const char* (*ChooseProbe())() {
    return Chosen;
}
QX_API const char* ProbeChosen() __attribute__((ifunc("ChooseProbe")));

QX_API const char* ProbeVersionOld() {
    return "old";
}
QX_API const char* ProbeVersionNew() {
    return "new";
}
__asm__(".symver ProbeVersionOld, ProbeVersion@PROBE_1");
__asm__(".symver ProbeVersionNew, ProbeVersion@@PROBE_2");

QX_API thread_local int probeCounter = 0;
}
