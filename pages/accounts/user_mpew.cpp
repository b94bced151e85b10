#include "pages/accounts/user_mpew.h"

#include "dircore/classes.h"
#include "framework/translation/translation.h"
#include "pagectl/addresses/address_page.h"
#include "pagectl/details/class_icon.h"
#include "pagectl/files/trustee_paths_page.h"
#include "pagectl/pages/postal_address_page.h"
#include "pagectl/time_grid/login_time_page.h"
#include "pages/accounts/group_dialog.h"
#include "pages/accounts/print_jobs_page.h"
#include "pages/accounts/user_account_pages.h"
#include "pages/accounts/user_add_dialog.h"
#include "pages/accounts/user_environment_page.h"
#include "pages/accounts/user_identification.h"
#include "pages/accounts/user_login_script_page.h"
#include "pages/accounts/user_password_page.h"
#include "resources/pagectl/addresses.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pagectl/files.h"
#include "resources/pagectl/time_grid.h"
#include "resources/pages_accounts/user_resources.h"

namespace qxpagesb {

void MyUserMpew::Register() {
    NVisIconDSClass<MyUserMpew, AddUserDlg>::Register(classes::kUser);
}

void MyUserMpew::AddPages() {
    NModelDSDetails& user = Model();
    const bool isTemplate = user.ObjectTitle() == NModelDSDetails::kTemplateName;
    AddPage<MyUserIdentificationDialog>(str::kIdentificationPage, help::kUserIdentification, user);
    AddPage<MyUserOtherInfoDialog>(str::kEnvironmentPage, help::kEnvironment, user);
    AddPage<AccRstr>(str::kLoginRestrictionsPage, help::kLoginRestrictions, user);
    AddPage<PassRstr>(str::kPasswordRestrictionsPage, help::kPasswordRestrictions, user);
    AddPage<NTimeRstrDialog>(str::kLoginTimePage, help::kLoginTimes,
                             user.List<OctetList>("Login Allowed Time Map"));
    AddPage<MyAddressRestrictionDialog>(str::kAddressRestrictionPage, help::kAddressRestriction,
                                        user.List<NetList>("Network Address Restriction"));
    AddMailPages();
    AddPrintJobConfigPage(*this, user);
    AddPage<LoginScript>(GETTRANSLATEDNAME("Login Script", NameKind::kAttribute, classes::kUser),
                         help::kUserLoginScript, user);
    if (!isTemplate) {
        AddPage<IntruderStatus>(str::kIntruderLockoutPage, help::kIntruderLockout, user);
        AddPage<NDlgUserGroupTrusteePaths>(str::kRightsToFilesPage, help::kRightsToFiles, user);
    }
    AddPage<GroupDialog>(str::kGroupMembershipPage, help::kGroupMembership,
                         user_lists::kMembershipTemplate, user, "Group Membership",
                         ClassFilter{classes::kGroup});
    AddPage<GroupDialog>(str::kSecurityEqualToPage, help::kSecurityEquals,
                         user_lists::kSecurityEqualsTemplate, user, "Security Equals");
    AddPostalAddress();
    AddPage<AccBalance>(str::kAccountBalancePage, help::kAccountBalance, user);
    AddSeeAlso();
}

}  // namespace qxpagesb
