#include "framework/version_export.h"
#include "pages/files/volume_icon.h"

using namespace qxpagesc;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSVolume::Register();
}
