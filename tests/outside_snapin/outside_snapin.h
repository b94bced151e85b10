#pragma once

/* A snap-in as another product would write it, for the directory class "Robot". Tests link it to
 * read what it has seen, and name it in QXSHELL.INI to have the console start it. */

#include "dircore/select/launch_flat_browser.h"
#include "framework/outside/snapin_api.h"

#define OUTSIDE_SNAPIN_LIBRARY "OUTSIDE_SNAPIN.DLL"
#define OUTSIDE_SNAPIN_CLASS "Robot"

typedef struct OutsideSnapinState {
    /* Whether its object procedure is registered. */
    int registered;
    uint16_t menuId;
    uint16_t inspectId;
    /* How often Tools > Robots > Inspect was chosen, and what was selected the last time. */
    int inspections;
    QXASelObject inspected;
    /* What the latest ChooseRobotOwners has been told. */
    int ownerCount;
    QXASelectedObject owners[4];
} OutsideSnapinState;

QXA_API const OutsideSnapinState* GetOutsideSnapinState(void);
/* Lets the user choose users and groups, starting in "Sales.Acme". */
QXA_API QXARESULT ChooseRobotOwners(uint16_t parent, uint32_t flags);
