#include "dircore/classes.h"
#include "framework/version_export.h"
#include "pages/leaves/computer.h"

using namespace qxpagesa;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSComputer::Register(classes::kComputer);
}
