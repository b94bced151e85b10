#include "browser/printing/printed_rows.h"

#include <ctime>

#include "client/qxlocale/locale.h"
#include "framework/console_window.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "framework/resources.h"
#include "resources/browser/dialogs.h"
#include "resources/framework/console.h"

namespace qxtree {
namespace {

/// Lines that a page keeps free: the empty first one, and the footer's with one above it.
constexpr int kFreeLines = 3;

void ReportFailure(SpoolResult result) {
    if (GETCONSOLEWINDOW()->Printing().IsAborted()) return;
    switch (result) {
    case SP_OUTOFMEMORY:
        NFatalMsgDlg::Display(str::kBrowserModule, str::kSpoolerOutOfMemory);
        break;
    case SP_OUTOFDISK: ShowError(str::kSpoolerOutOfDisk, str::kErrorCaption); break;
    case SP_ERROR: ShowError(str::kSpoolerError, str::kErrorCaption); break;
    default: break;
    }
}

/// Where the rows of a page go, and what its footer says.
class Pages {
public:
    Pages(PrinterContext& printer, const PrintedRows& rows)
        : printer(printer),
          rows(rows),
          margin(printer.PixelsPerInch() / 2),
          width(printer.Extent().width),
          columnWidth((width - margin) / 2),
          lines(std::max(1, printer.Extent().height / rows.height - kFreeLines)),
          perPage(lines * rows.columns),
          total((rows.count + perPage - 1) / perPage) {
        const std::time_t now = std::time(nullptr);
        time = QXLStrftime("%c", *std::localtime(&now));
    }

    int PerPage() const { return perPage; }

    void DrawFooter(int page) {
        const Rect footer{margin, (lines + 2) * rows.height, width - 2 * margin,
                          (lines + 3) * rows.height};
        printer.DrawText(std::to_string(page), footer, DT_RIGHT | DT_SINGLELINE | DT_NOPREFIX);
        printer.DrawText(time, footer, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
        GETCONSOLEWINDOW()->Printing().ShowProgress(
            ResourceString(str::kPrintingPage, page, total));
    }

    /// The place of the row that is `place` rows into its page.
    Rect RowArea(int place) const {
        const int column = place / lines;
        const int line = place % lines + 1;
        const int left = margin + column * columnWidth;
        const int right = rows.columns == 1 ? width - rows.rightMargin : left + columnWidth;
        return {left, line * rows.height, right, (line + 1) * rows.height};
    }

private:
    PrinterContext& printer;
    const PrintedRows& rows;
    int margin;
    int width;
    int columnWidth;
    int lines;
    int perPage;
    int total;
    std::string time;
};

}  // namespace

SpoolResult PrintRows(PrinterContext& printer, const PrintedRows& rows) {
    Pages pages(printer, rows);
    SpoolResult result = SP_OK;
    // A page is begun only for a row that is left, so a full last page is followed by none.
    for (int row = 0; row < rows.count && result >= SP_OK; ++row) {
        const int place = row % pages.PerPage();
        if (place == 0) {
            if ((result = printer.StartPage()) < SP_OK) break;
            pages.DrawFooter(row / pages.PerPage() + 1);
        }
        rows.draw(printer, row, pages.RowArea(place));
        if (place == pages.PerPage() - 1 || row == rows.count - 1) result = printer.EndPage();
    }
    if (result < SP_OK) ReportFailure(result);
    return result;
}

}  // namespace qxtree
