/*
 * Registers an object procedure and a menu with the console, records in one static state what the
 * console asks, and answers from settings that tests change. LibMain must run before INITSNAPIN,
 * which passes on the instance that it keeps. RobotProc receives the questions about objects and
 * hands out PartsPage, whose multi-valued edit is filled by PartsProc and read back by KeepParts
 * when the page is asked whether it can close.
 */
#include "tests/outside_snapin/outside_snapin.h"

#include <stdbool.h>
#include <stddef.h>
#include <string.h>

static uint16_t instance;
/* Tests hold a pointer to this one object. INITSNAPIN assigns to it in place, so the pointer stays
   good and shows the reset values. */
static OutsideSnapinState state;
static int refusesToClose;
static OutsideSnapinAnswers answers;

/* The size of the buffers of QXA_CREATE and QXA_RENAME. */
enum { kNameSize = 512 };

static const char* const initialParts[] = {"Gear", "Wheel"};

/* The meaning of `first` depends on the code: an address to write the count to, or the index of
   the value wanted. Index 1 copies "Wheel" to `second`. The count must match initialParts. */
static intptr_t PartsProc(intptr_t data, uint16_t code, intptr_t first, intptr_t second) {
    (void)data;
    switch (code) {
    case QXA_MVEDCOUNT: *(int16_t*)first = 2; break;
    case QXA_MVEDVALUE: strcpy((char*)second, initialParts[first]); break;
    }
    return 0;
}

static intptr_t KeepParts(uint16_t page) {
    uint16_t count = 0;
    if (QXAGETMVEDCOUNT(page, OUTSIDE_SNAPIN_PARTS, &count) != QXA_SUCCESS) return 0;
    /* The state has room for four parts, so of five only the first four are kept. */
    state.partCount = count < 4 ? count : 4;
    for (int16_t i = 0; i < state.partCount; ++i) {
        QXAGETMVEDVALUE(page, OUTSIDE_SNAPIN_PARTS, i, sizeof state.parts[i], state.parts[i]);
    }
    return 1;
}

static intptr_t PartsPage(uint16_t page, unsigned message, uintptr_t wParam, intptr_t lParam) {
    (void)wParam, (void)lParam;
    switch (message) {
    case QXA_WM_INITDIALOG:
        state.partsResult = QXACREATEMVED(page, 0, OUTSIDE_SNAPIN_PARTS, OUTSIDE_SNAPIN_PARTS + 1,
                                          OUTSIDE_SNAPIN_PARTS + 2, QXA_MVED_PRINTABLE, 21,
                                          OUTSIDE_SNAPIN_PAGE_TITLE, NULL, 0, PartsProc);
        return 0;
    case WM_PAGECANCLOSE: return KeepParts(page);
    case QXA_WM_HELP: ++state.helpRequests; return 1;
    default: return 0;
    }
}

/* Both arguments change meaning with the code: `first` is a name buffer for QXA_CREATE, a number
   for QXA_CLOSE and a menu name, or null, for QXA_VALIDOPERATIONS. */
static intptr_t RobotProc(const char* object, uint16_t code, intptr_t first, intptr_t second) {
    switch (code) {
    case QXA_REGISTER: state.registered = true; return 0;
    case QXA_UNREGISTER: state.registered = false; return 0;
    case QXA_PAGECOUNT: return 1;
    case QXA_PAGEINFO:
        *(QXAPageInfo*)second =
            (QXAPageInfo){PartsPage, instance, OUTSIDE_SNAPIN_PAGE, OUTSIDE_SNAPIN_PAGE_TITLE, 0};
        return 0;
    case QXA_CANCLOSE: ++state.closeQuestions; return refusesToClose;
    case QXA_CLOSE: state.closing = (int)first; return 0;
    case QXA_CREATE: return answers.create ? answers.create(object, (char*)first, kNameSize) : 1;
    case QXA_RENAME: ++state.renameQuestions; return answers.rename;
    case QXA_VALIDOPERATIONS:
        /* Copies at most 31 characters, so the last byte of menuName keeps the zero that it had
           from the reset and the text always ends. */
        strncpy(state.menuName, first ? (const char*)first : "", sizeof state.menuName - 1);
        return answers.operations;
    default: return 0;
    }
}

static void Inspect(void) {
    if (QXAGETSELOBJECT(&state.inspected, 0) == QXA_SUCCESS) ++state.inspections;
}

/* Grayed when nothing or more than one object is selected, and also when the count cannot be had. */
static void CanInspect(uint16_t* flags) {
    int32_t count = 0;
    *flags = QXAGETSELOBJECTCOUNT(&count) == QXA_SUCCESS && count == 1 ? 0 : QXA_MENU_GRAYED;
}

static void OwnersProc(intptr_t data, uint16_t code, intptr_t first, intptr_t second) {
    OutsideSnapinState* seen = (OutsideSnapinState*)data;
    switch (code) {
    case QXA_FILTER_COUNT: *(uint16_t*)first = 2; break;
    case QXA_FILTER_CLASS: strcpy((char*)second, first == 0 ? "User" : "Group"); break;
    case QXA_SELECTED_COUNT: seen->ownerCount = (int)first; break;
    case QXA_SELECTED_OBJECT: seen->owners[first] = *(const QXASelectedObject*)second; break;
    }
}

QXARESULT ChooseRobotOwners(uint16_t parent, uint32_t flags) {
    /* Cleared first, so that a browser which reports no selection does not leave the count of the
       launch before. */
    state.ownerCount = 0;
    return QXALAUNCHDSFLATBROWSER(parent, (intptr_t)&state, "Sales.Acme", "Candidates:", NULL,
                                  "Owners:", flags, OwnersProc);
}

QXARESULT AddSparePartsPage(const char* className) {
    return QXAREGISTEROBJECTPROC("DS", className, "Robot snap-in", instance, RobotProc,
                                 QXA_SNAPIN_VERSION);
}

void SetOutsideSnapinAnswers(OutsideSnapinAnswers given) {
    answers = given;
}

void RefuseToClose(int refuse) {
    refusesToClose = refuse;
}

const OutsideSnapinState* GetOutsideSnapinState(void) {
    return &state;
}

QXA_API bool LibMain(uint16_t self) {
    instance = self;
    return true;
}

QXA_API void INITSNAPIN(void) {
    /* Reset before registering, since the calls below write the menu's ids into the state. */
    state = (OutsideSnapinState){0};
    refusesToClose = 0;
    answers = (OutsideSnapinAnswers){NULL, 1, -1};
    QXAREGISTEROBJECTPROC("DS", OUTSIDE_SNAPIN_CLASS, "Robot snap-in", instance, RobotProc,
                          QXA_SNAPIN_VERSION);
    /* The popup comes first: its id, written to menuId here, is the parent of the item registered
       next. */
    QXAREGISTERMENU("ListMenu", 0, NULL, QXA_MENU_POPUP, &state.menuId, "Ro&bots",
                    "Display the robot commands", NULL, NULL, 0);
    QXAREGISTERMENU("ListMenu", state.menuId, NULL, 0, &state.inspectId, "&Inspect",
                    "Inspect the selected object", Inspect, CanInspect, 0);
}
