#pragma once

/* The file-system browse dialog for outside snap-ins. This header is C. */

#include "dircore/select/launch_flat_browser.h"

/* Flags beside QXA_BROWSE_SINGLE. */
enum {
    QXA_BROWSE_ANY_SERVER = 0x10, /* Offers the volumes of servers outside the tree too. */
    QXA_BROWSE_FILE_SYSTEM = 0x20 /* Volumes can be entered; what is chosen is of type "FS". */
};

/* Runs the dialog above the window `parent`, from the context and, inside a volume object that it
 * names, from the path "VOLUME:\DIR". The callback hears of the classes to offer inside a volume,
 * and after OK of the final context and the chosen objects, as QXALAUNCHDSFLATBROWSER tells; a
 * chosen object's name is a path "SERVER/VOLUME:\DIR\FILE", or a Volume object's full name. Each
 * text and the callback may be NULL. */
QXA_API QXARESULT QXALAUNCHFSFLATBROWSER(uint16_t parent, intptr_t data, const char* context,
                                         const char* path, const char* objectsLabel,
                                         const char* contextLabel, const char* selectionLabel,
                                         uint32_t flags, QXABROWSEPROC callback);
