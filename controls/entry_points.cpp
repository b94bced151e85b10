#include "controls/buttons/template_button.h"
#include "controls/virtual_list/protocol.h"
#include "framework/version_export.h"

// The library has no SHUTDOWN: its pictures and settings are values that go with the controls.

QX_ENTRY void STARTUP() {
    BROWSEBLIBMAIN();
    MVEBBLIBMAIN();
    REGISTERVLISTBOX();
}
