// Takes the place of a library that is from another release, or that has lost its contents.

#include "client/common/client_version.h"
#include "platform/system/export.h"

QX_ENTRY void GETQXSHELLVERSION(std::uint16_t* major, std::uint16_t* minor,
                                std::uint16_t* revision) {
    *major = 4;
    *minor = 10;
    *revision = REVISION;
}

QX_API ClientVersion QXPSGetVersion() {
    return {4, 9, 255};
}
