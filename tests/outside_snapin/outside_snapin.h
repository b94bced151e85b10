#pragma once

/* A snap-in as another product would write it, for a directory class that none of the console's
 * own libraries serves. Tests link it to read what it has seen and to set its answers, and name it
 * in QXSHELL.INI to have the console start it. */

#include <stddef.h>

#include "dircore/select/launch_flat_browser.h"
#include "framework/outside/snapin_api.h"
#include "pagectl/outside/page_api.h"

#define OUTSIDE_SNAPIN_LIBRARY "OUTSIDE_SNAPIN.DLL"
#define OUTSIDE_SNAPIN_CLASS "Job Server"
/* The template and title of the page that it adds to the details of a class. */
#define OUTSIDE_SNAPIN_PAGE "ROBOTPARTS"
#define OUTSIDE_SNAPIN_PAGE_TITLE "Spare Parts"
/* A multi-valued edit, its arrows and its button follow each other from here. */
#define OUTSIDE_SNAPIN_PARTS 200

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
    /* Of its page: what QXACREATEMVED answered, and the parts that it had when OK was pressed. */
    QXARESULT partsResult;
    int partCount;
    char parts[4][32];
    int helpRequests;
    /* Of the details window: how often it asked to close, and how it closed (QXA_CLOSED...). */
    int closeQuestions;
    int closing;
    /* How often it was asked to rename an object, and the menu that it was last asked about. */
    int renameQuestions;
    char menuName[32];
} OutsideSnapinState;

/* Creates an object in the container and writes its full name into `name`; answers as QXA_CREATE
 * does. */
typedef intptr_t (*OutsideSnapinCreator)(const char* container, char* name, size_t size);

/* What it answers about the objects of its class. */
typedef struct OutsideSnapinAnswers {
    /* None creates nothing. */
    OutsideSnapinCreator create;
    intptr_t rename;
    intptr_t operations;
} OutsideSnapinAnswers;

QXA_API const OutsideSnapinState* GetOutsideSnapinState(void);
/* Adds its page to the details windows of the class. */
QXA_API QXARESULT AddSparePartsPage(const char* className);
/* Until INITSNAPIN runs again: a creator, 1 to QXA_RENAME and every operation. */
QXA_API void SetOutsideSnapinAnswers(OutsideSnapinAnswers answers);
/* Whether the details window may close. */
QXA_API void RefuseToClose(int refuse);
/* Lets the user choose users and groups, starting in "Sales.Acme". */
QXA_API QXARESULT ChooseRobotOwners(uint16_t parent, uint32_t flags);
