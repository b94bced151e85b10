#pragma once

/* A snap-in as another product would write it, for the directory class "Robot". Tests link it to
 * read what it has seen, and name it in QXSHELL.INI to have the console start it. */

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
} OutsideSnapinState;

QXA_API const OutsideSnapinState* GetOutsideSnapinState(void);
