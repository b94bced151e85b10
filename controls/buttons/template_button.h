#pragma once

// The two small buttons that templates name by class and that need no object. A click reaches the
// dialog as a command.

#include "platform/system/export.h"

/// Each registers its class, unless that has been done, and answers whether the class exists.
QX_ENTRY bool MVEBBLIBMAIN();
QX_ENTRY bool BROWSEBLIBMAIN();
