#pragma once

#include "platform/system/library.h"

/// A use of the library of the arrows beside multi-valued edits, for a page that shows them. The
/// page takes it as its first base, so that it lasts until the page's window has gone. A library
/// that cannot be loaded is reported.
struct QX_API SpinLibraryUse {
    SpinLibraryUse();

    Library spinLibrary;
};
