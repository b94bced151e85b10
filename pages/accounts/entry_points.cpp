#include "dircore/classes.h"
#include "framework/version_export.h"
#include "pages/accounts/container.h"
#include "pages/accounts/group.h"
#include "pages/accounts/user_mpew.h"

using namespace qxpagesb;

QX_ENTRY void INITSNAPIN() {
    NVisIconDSGroup::Register(classes::kGroup);
    MyUserMpew::Register();
    MyContainerMpew::Register();
}
