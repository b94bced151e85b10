#pragma once

/* The "Select Object" dialog for outside snap-ins. This header is C. */

#include <stdint.h>

#include "framework/outside/results.h"

enum { QXA_BROWSE_PUBLIC = 1, QXA_BROWSE_ROOT = 2, QXA_BROWSE_SINGLE = 4 };

/* The codes of the callback. */
enum {
    QXA_SELECTED_COUNT = 512,  /* After OK: `first` objects were chosen. */
    QXA_SELECTED_OBJECT = 513, /* `second` points to the QXASelectedObject of index `first`. */
    QXA_FILTER_COUNT = 514, /* Store the number of classes to offer in the uint16_t at `first`. */
    QXA_FILTER_CLASS = 515  /* Write the class of index `first` to the text at `second`. */
};

/* In bytes, with room for the longest name in UTF-8. */
enum { QXA_CLASS_NAME_SIZE = 32 * 4 + 2, QXA_OBJECT_NAME_SIZE = 256 * 4 + 2 };

typedef struct {
    char type[QXA_CLASS_NAME_SIZE];
    char className[QXA_CLASS_NAME_SIZE];
    char name[QXA_OBJECT_NAME_SIZE];
} QXASelectedObject;

typedef void (*QXABROWSEPROC)(intptr_t data, uint16_t code, intptr_t first, intptr_t second);

/* The window is not one of this program's. */
enum { QXA_ERR_NO_DIALOG = -917 };

/* Runs the dialog above the window `parent`. Each text and the callback may be NULL. The callback
 * is given `data`, and hears nothing of Cancel. */
QXA_API QXARESULT QXALAUNCHDSFLATBROWSER(uint16_t parent, intptr_t data, const char* context,
                                         const char* objectsLabel, const char* contextLabel,
                                         const char* selectionLabel, uint32_t flags,
                                         QXABROWSEPROC callback);
