#pragma once

/* The procedure through which the console calls an outside snap-in about the objects of a class.
 * This header is C. */

#include <stdint.h>

/* `object` is a full name, or NULL. What the parameters and the answer mean depends on the code. */
typedef intptr_t (*QXAOBJECTPROC)(const char* object, uint16_t code, intptr_t first,
                                  intptr_t second);

enum {
    QXA_REGISTER = 0x100,        /* The procedure is being registered; any answer but 0 refuses. */
    QXA_UNREGISTER = 0x101,      /* The console is shutting down. */
    QXA_CREATE = 0x102,          /* Let the user create an object in the container `object`. */
    QXA_PAGECOUNT = 0x103,       /* Answer how many details pages the object gets. */
    QXA_PAGEINFO = 0x104,        /* Describe the page of index `first`. */
    QXA_RENAME = 0x105,          /* Let the user rename the object. */
    QXA_CANCLOSE = 0x106,        /* The details window is about to close; answer 0 to let it. */
    QXA_CANDELETE = 0x107,       /* Answer 0 to keep the object from being deleted. */
    QXA_VALIDOPERATIONS = 0x110, /* Answer the commands that the object allows. */
    QXA_CLOSE = 0x111            /* The details window has closed. */
};
