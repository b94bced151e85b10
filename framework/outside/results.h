#pragma once

/* What the functions for outside snap-ins have in common. This header is C. */

#include <stdint.h>

#ifdef __cplusplus
#define QXA_API extern "C" __attribute__((visibility("default")))
#else
#define QXA_API __attribute__((visibility("default")))
#endif

/* One of the values below. No function shows a message, and one that fails changes nothing. */
typedef int32_t QXARESULT;

enum {
    QXA_SUCCESS = 0,
    QXA_ERR_FAILED = -1,
    QXA_ERR_ALREADY_EXISTS = -902,
    QXA_ERR_BAD_NAME = -904,   /* A text is NULL, or too long. */
    QXA_ERR_BAD_BITMAP = -905, /* A picture is NULL, or too large. */
    QXA_ERR_NULL_RESULT = -906,
    QXA_ERR_TEXT_CUT = -907,
    /* The tables exist only while the console runs. */
    QXA_ERR_NO_CLASS_TABLE = -908,
    QXA_ERR_NO_PROPERTY_TABLE = -909,
    QXA_ERR_NO_BITMAP_TABLE = -910,
    QXA_ERR_NO_VARIANT_TABLE = -911,
    QXA_ERR_NO_SUCH_CLASS = -912,
    QXA_ERR_NO_SUCH_PROPERTY = -913,
    QXA_ERR_BAD_PARAMETER = -916,
    QXA_ERR_MENU_REFUSED = -918, /* The menu has an item with that text already. */
    QXA_ERR_NULL_PROCEDURE = -919,
    QXA_ERR_BAD_INSTANCE = -920,
    QXA_ERR_BAD_VERSION = -921
};
