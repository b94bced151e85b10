/*
 * Registers the print server icon for its directory class through INITSNAPIN.
 */
#include "dircore/classes.h"
#include "framework/version_export.h"
#include "print/servers/print_server_window.h"

using namespace qxprtsrv;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSPrint_Server::Register(classes::kPrintServer);
}
