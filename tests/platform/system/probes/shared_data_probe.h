#pragma once

// A library whose exported class keeps a variable in the class itself, as a header may.

#include "platform/system/export.h"

struct QX_API SharedCounter {
    static inline int count = 0;
    /// The instance that the library uses.
    static int* Counted();
};
