#pragma once

/* How an outside snap-in adds pages to details windows. It links qxwidget for the functions, and
 * keeps its templates among its own resources. Texts are UTF-8. This header is C. */

#include <stdint.h>

#include "framework/outside/object_proc.h"
#include "framework/outside/results.h"

/* Answers 0 for a message that should get the default treatment. */
typedef intptr_t (*QXADIALOGPROC)(uint16_t page, unsigned message, uintptr_t wParam,
                                  intptr_t lParam);

/* What an object procedure fills, at `second`, for QXA_PAGEINFO. */
typedef struct QXAPageInfo {
    QXADIALOGPROC procedure;
    /* The library that has the template. */
    uint16_t instance;
    const char* templateName;
    const char* title;
    /* The lParam of QXA_WM_INITDIALOG. */
    intptr_t initParam;
} QXAPageInfo;

/* `first` of QXA_CLOSE. */
enum { QXA_CLOSED = 1, QXA_CANCELLED = 2 };

enum {
    /* The page's controls exist: the time to call QXACREATEMVED. */
    QXA_WM_INITDIALOG = 0x110,
    /* To the page's window: the high word of lParam says whether the page has been changed. */
    WM_SETPAGEMODIFY = 0x520,
    /* To a changed page, on OK: store the values, and answer 0 to keep the window open. */
    WM_PAGECANCLOSE = 0x521,
    /* The user wants help on the page. */
    QXA_WM_HELP = 0x539
};

/* What a multi-valued edit holds. Any other number means any text. */
enum { QXA_MVED_READONLY = 1, QXA_MVED_NAMES = 2, QXA_MVED_DIGITS = 4, QXA_MVED_PRINTABLE = 5 };

/* The codes of its callback. The classes that browsing offers are asked for only with names. */
enum {
    QXA_MVEDCOUNT = 0x300,      /* Store the number of values in the int16_t at `first`. */
    QXA_MVEDVALUE = 0x301,      /* Write the value of index `first` to the text at `second`. */
    QXA_MVEDCLASSCOUNT = 0x202, /* The same for the classes. */
    QXA_MVEDCLASS = 0x203
};

/* The bytes that such a text has room for, and the edits that a page has. */
enum { QXA_MVED_TEXT_SIZE = 256 * 4 + 2, QXA_MAX_MVEDS = 16 };

typedef intptr_t (*QXAMvedProc)(intptr_t data, uint16_t code, intptr_t first, intptr_t second);

/* Makes an edit, its arrows and its button into a multi-valued edit, whose dialogs have the caption
 * `name`. The user can type `textLength` - 1 characters. Browsing starts in `context`. That and the
 * callback, which is given `data`, may be NULL; `reserved` is not used. */
QXA_API QXARESULT QXACREATEMVED(uint16_t page, intptr_t data, int16_t editId, int16_t spinId,
                                int16_t buttonId, uint16_t type, uint16_t textLength,
                                const char* name, const char* context, uint32_t reserved,
                                QXAMvedProc callback);

/* The edit's values. What the user types becomes one when they step on, open the value list or
 * press OK, which is before the page hears WM_PAGECANCLOSE. */
QXA_API QXARESULT QXAGETMVEDCOUNT(uint16_t page, int32_t editId, uint16_t* count);
/* A value that does not fit `size` bytes is cut between characters. */
QXA_API QXARESULT QXAGETMVEDVALUE(uint16_t page, int16_t editId, int16_t index, uint16_t size,
                                  char* buffer);
