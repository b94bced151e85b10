#include "dircore/classes.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "pages/leaves/afp_server.h"
#include "pages/leaves/alias.h"
#include "pages/leaves/bindery.h"
#include "pages/leaves/computer.h"
#include "pages/leaves/country.h"
#include "pages/leaves/directory_map.h"
#include "pages/leaves/file_server.h"
#include "pages/leaves/messaging_server.h"
#include "pages/leaves/profile.h"
#include "pages/leaves/role.h"
#include "pages/leaves/snapin_icon.h"

using namespace qxpagesa;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSCountry::Register(classes::kCountry);
    NVisIconDSComputer::Register(classes::kComputer);
    NVisIconDSAlias::Register(classes::kAlias);
    NVisIconDSAFP_Server::Register(classes::kAfpServer);
    // Neither can be created here.
    NSnapin::RegisterSnapinFuncs({
        {kNewIcon, classes::kBinderyObject, NewIcon<NVisIconDSBindery_Object>},
        {kNewIcon, classes::kBinderyQueue, NewIcon<NVisIconDSBindery_Queue>},
    });
    NVisIconDSDirectory_Map::Register(classes::kDirectoryMap);
    NVisIconDSOrganizational_Role::Register(classes::kOrganizationalRole);
    NVisIconDSJWR_Server::Register(classes::kServer);
    NVisIconDSProfile::Register(classes::kProfile);
    NVisIconDSMSG_Server::Register(classes::kMessagingServer);
    NSnapin::RegisterSnapinFuncs({
        {kNewIcon, NSnapin::kOutsideClass, NewIcon<NVisIconDSSnapin>},
        {kAddObject, NSnapin::kOutsideClass, NVisIconDSSnapin::Add},
    });
}
