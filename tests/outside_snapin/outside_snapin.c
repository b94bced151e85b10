#include "tests/outside_snapin/outside_snapin.h"

#include <stdbool.h>
#include <stddef.h>

static uint16_t instance;
static OutsideSnapinState state;

static intptr_t RobotProc(const char* object, uint16_t code, intptr_t first, intptr_t second) {
    (void)object, (void)first, (void)second;
    switch (code) {
    case QXA_REGISTER: state.registered = true; return 0;
    case QXA_UNREGISTER: state.registered = false; return 0;
    default: return 0;
    }
}

static void Inspect(void) {
    if (QXAGETSELOBJECT(&state.inspected, 0) == QXA_SUCCESS) ++state.inspections;
}

static void CanInspect(uint16_t* flags) {
    int32_t count = 0;
    *flags = QXAGETSELOBJECTCOUNT(&count) == QXA_SUCCESS && count == 1 ? 0 : QXA_MENU_GRAYED;
}

const OutsideSnapinState* GetOutsideSnapinState(void) {
    return &state;
}

QXA_API bool LibMain(uint16_t self) {
    instance = self;
    return true;
}

QXA_API void INITSNAPIN(void) {
    state = (OutsideSnapinState){0};
    QXAREGISTEROBJECTPROC("DS", OUTSIDE_SNAPIN_CLASS, "Robot snap-in", instance, RobotProc,
                          QXA_SNAPIN_VERSION);
    QXAREGISTERMENU("ListMenu", 0, NULL, QXA_MENU_POPUP, &state.menuId, "Ro&bots",
                    "Display the robot commands", NULL, NULL, 0);
    QXAREGISTERMENU("ListMenu", state.menuId, NULL, 0, &state.inspectId, "&Inspect",
                    "Inspect the selected object", Inspect, CanInspect, 0);
}
