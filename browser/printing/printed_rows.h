#pragma once

#include <functional>

#include "platform/windows/printing.h"

namespace qxtree {

/// Rows printed down one or two columns of each page, under a footer with the page number and the
/// time. The first line of each column stays empty.
struct PrintedRows {
    /// Draws one row into its rectangle.
    using DrawRow = std::function<void(PrinterContext& printer, int row, const Rect& area)>;

    int count = 0;
    int height = 0;
    /// 1 or 2.
    int columns = 1;
    /// The right edge of a row of one column, short of the page's.
    int rightMargin = 0;
    DrawRow draw;
};

/// Shows the progress in the window that cancels, and tells the user of a spooler's failure unless
/// the print was cancelled. Answers the spooler's last result.
SpoolResult PrintRows(PrinterContext& printer, const PrintedRows& rows);

}  // namespace qxtree
