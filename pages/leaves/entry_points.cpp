#include "dircore/classes.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "pages/leaves/computer.h"
#include "pages/leaves/file_server.h"
#include "pages/leaves/messaging_server.h"
#include "pages/leaves/snapin_icon.h"

using namespace qxpagesa;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSComputer::Register(classes::kComputer);
    NVisIconDSJWR_Server::Register(classes::kServer);
    NVisIconDSMSG_Server::Register(classes::kMessagingServer);
    NSnapin::RegisterSnapinFuncs({
        {kNewIcon, NSnapin::kOutsideClass, NewIcon<NVisIconDSSnapin>},
        {kAddObject, NSnapin::kOutsideClass, NVisIconDSSnapin::Add},
    });
}
