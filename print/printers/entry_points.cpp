/*
 * Exports INITSNAPIN, which registers NVisIconDSPrinter for the printer class.
 */
#include "dircore/classes.h"
#include "framework/version_export.h"
#include "print/printers/printer_window.h"

using namespace qxprtdev;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSPrinter::Register(classes::kPrinter);
}
