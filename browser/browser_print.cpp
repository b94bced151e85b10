#include "browser/browser.h"
#include "browser/printing/printed_rows.h"
#include "framework/console_window.h"
#include "platform/windows/control_messages.h"

void NBrowser::ShowPrintSetup() {
    Console().Printing().ShowPrintSetup(*this);
}

void NBrowser::ShowPrintDialog() {
    Console().Printing().ShowPrintDialog(
        *this, [this](PrinterContext& printer) { return Print(printer); });
}

SpoolResult NBrowser::Print(PrinterContext& printer) {
    if (!list) return SP_ERROR;
    return qxtree::PrintRows(
        printer, {.count = RowCount(),
                  .height = MeasureItem(printer),
                  .columns = Console().Printing().Columns(),
                  .draw = [this](PrinterContext& context, int row, const Rect& area) {
                      list->DrawItem({.context = context, .area = area, .itemData = row});
                  }});
}

void NBrowser::DefWndProc(TMessage& message) {
    Console().Printing().AnswerHelpRequest(message);
    NView::DefWndProc(message);
}
