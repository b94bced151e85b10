#pragma once

/* The interface for snap-ins that are written outside the console. This header is C.
 *
 * A snap-in is a shared library in the installation folder, linked against qxframe and named in
 * the section [Snapin Object DLLs] of QXSHELL.INI. It may export:
 *
 *   QXA_API bool LibMain(uint16_t instance);   when it is loaded; false refuses
 *   QXA_API void INITSNAPIN(void);             the place to register
 *   QXA_API void SHUTDOWN(void);               before it is let go
 */

#include "framework/outside/class_data.h"
#include "framework/outside/object_proc.h"
#include "framework/outside/results.h"

/* Versions have the major number in the top byte, then the minor one, then 16 bits of revision. */
enum { QXA_SNAPIN_VERSION = 0x01000000 };

/* Has `procedure` called about the objects of a class, whose name has at most 32 characters. The
 * type of directory objects is "DS". `version` is QXA_SNAPIN_VERSION. */
QXA_API QXARESULT QXAREGISTEROBJECTPROC(const char* type, const char* className, const char* name,
                                        uint16_t instance, QXAOBJECTPROC procedure,
                                        uint32_t version);

enum { QXA_MENU_GRAYED = 0x01, QXA_MENU_CHECKED = 0x08, QXA_MENU_POPUP = 0x10 };

typedef void (*QXAMENUACTIONPROC)(void);
/* Called whenever the item's menu opens; may change its QXA_MENU_ flags. */
typedef void (*QXAMENUVALIDPROC)(uint16_t* flags);

/* Adds an item to the menu "ListMenu", the console's, or "BROWSER", and stores its command id. The
 * parent is Tools for an id of 0, or a popup that was registered before. The procedures and the
 * hint may be NULL; `parentName` and `reserved` are not used. Call it from INITSNAPIN. */
QXA_API QXARESULT QXAREGISTERMENU(const char* menuType, uint16_t parentId, const char* parentName,
                                  uint16_t flags, uint16_t* id, const char* text, const char* hint,
                                  QXAMENUACTIONPROC action, QXAMENUVALIDPROC actionValid,
                                  uint32_t reserved);

typedef struct QXASelObject {
    char type[66];
    char className[66];
    /* Room for the 256 characters of the longest full name. */
    char name[1028];
} QXASelObject;

/* The selection of the active view. Each fails when there is no view, or no such object. */
QXA_API QXARESULT QXAGETSELOBJECTCOUNT(int32_t* count);
QXA_API QXARESULT QXAGETSELOBJECT(QXASelObject* object, int32_t index);

QXA_API QXARESULT QXAGETQXSHELLVERSION(uint32_t* version);
/* The window that holds the views; 0 while there is none. */
QXA_API uint16_t QXAGETCONSOLEWINDOWHANDLE(void);
