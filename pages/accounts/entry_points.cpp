#include "dircore/classes.h"
#include "framework/version_export.h"
#include "pages/accounts/container.h"
#include "pages/accounts/distribution_list.h"
#include "pages/accounts/external_entity.h"
#include "pages/accounts/group.h"
#include "pages/accounts/routing_group.h"
#include "pages/accounts/user_mpew.h"

using namespace qxpagesb;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSGroup::Register(classes::kGroup);
    MyUserMpew::Register();
    MyContainerMpew::Register();
    NVisIconDSMsgPipe::Register(classes::kMessageRoutingGroup);
    NVisIconDSExEntity::Register(classes::kExternalEntity);
    NVisIconDSList::Register(classes::kList);
}
