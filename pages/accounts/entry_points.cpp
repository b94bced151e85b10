#include "framework/version_export.h"
#include "pages/accounts/user_mpew.h"

QX_ENTRY void INITSNAPIN() {
    qxpagesb::MyUserMpew::Register();
}
