#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_accounts/user_resources.h"

using namespace res;

namespace user_create {
namespace {

const Dialog kDialog{
    kTemplate, "Create User", [] {
        return CreationLayout(
            {Form{{"Login &Name:", NewNameEdit()}, {"&Last Name:", Edit{kLastName}}},
             CheckBox{kUseTemplate, "&Use User Template"}},
            "Create &Another User",
            {CheckBox{kCreateHome, "C&reate Home Directory:"},
             Indent{Form{{Label{kPathLabel, "&Path:"},
                          Row{MultiLineEdit{kPath}.ReadOnly().Lines(2).Chars(36).Wide(),
                              BrowseButton(kBrowse)}},
                         {Label{kHomeLabel, "Ho&me Directory:"}, Edit{kHome}.Chars(14).Fixed()}}}});
    }};

}  // namespace
}  // namespace user_create

namespace user_identify {
namespace {

const Page kPage{kTemplate, [] { return IdentificationLayout(kFields, "Login Name:"); }};

}  // namespace
}  // namespace user_identify

namespace user_environment {
namespace {

const Page kPage{
    kTemplate, [] {
        return Column{
            Form{{"&Language:", MultiValuedEdit(kLanguage)},
                 {"&Network Address:",
                  Joined{Edit{kNetworkAddress}.ReadOnly(), Spin{SpinOf(kNetworkAddress)}}},
                 {"&Default Server:", BrowsableEdit(kServer, kServerBrowse)}},
            Group{"Home Directory:",
                  Form{{"&Volume:", BrowsableEdit(kVolume, kHomeBrowse)}, {"Pa&th:", Edit{kPath}}}},
            Space{},
        };
    }};

}  // namespace
}  // namespace user_environment

namespace user_login {
namespace {

const Page kPage{kTemplate, [] {
                     return Column{
                         CheckBox{kDisabled, "&Account Disabled"},
                         CheckBox{kExpires, "A&ccount Has Expiration Date"},
                         Indent{Form{{Label{kExpiryLabel, "&Expiration Date and Time:"},
                                      Row{DateSpin(kExpiryDate), TimeSpin(kExpiryTime), Space{}}}}},
                         CheckBox{kLimitConnections, "&Limit Concurrent Connections"},
                         Indent{Form{{Label{kConnectionsLabel, "&Maximum Connections:"},
                                      Edit{kConnections}.Chars(8).Fixed()}}},
                         Form{{Label{kLastLoginLabel, "Last Login:"}, Value{kLastLogin}}},
                         Space{},
                     };
                 }};

}  // namespace
}  // namespace user_login

namespace user_password {
namespace {

const Page kPage{
    kTemplate, [] {
        return Column{
            CheckBox{kAllowChange, "&Allow User to Change Password"},
            CheckBox{kRequired, "&Require a Password"},
            Indent{Column{
                Form{{Label{kMinimumLabel, "&Minimum Password Length:"},
                      Edit{kMinimum}.Chars(6).Fixed()}},
                CheckBox{kPeriodic, "&Force Periodic Password Changes"},
                Indent{Form{{Label{kIntervalLabel, "&Days Between Forced Changes:"},
                             Edit{kInterval}.Chars(6).Fixed()},
                            {Label{kExpiryLabel, "Date Password &Expires:"},
                             Row{DateSpin(kExpiryDate), TimeSpin(kExpiryTime), Space{}}}}},
                CheckBox{kUnique, "Require &Unique Passwords"},
                CheckBox{kLimitGrace, "&Limit Grace Logins"},
                Indent{Form{
                    {Label{kGraceLabel, "&Grace Logins Allowed:"}, Edit{kGrace}.Chars(6).Fixed()},
                    {Label{kRemainingLabel, "R&emaining Grace Logins:"},
                     Edit{kRemaining}.Chars(6).Fixed()}}},
            }},
            Row{Button{kChange, "C&hange Password..."}.Fixed(), Space{}},
            Space{},
        };
    }};

}  // namespace
}  // namespace user_password

namespace change_password {
namespace {

const Dialog kDialog{
    kTemplate, "Change Password", [] {
        return Column{
            Form{{Label{kOldLabel, "&Old Password:"}, Edit{kOld}.With(ES_PASSWORD).Chars(32)},
                 {"&New Password:", Edit{kNew}.With(ES_PASSWORD)},
                 {"&Retype New Password:", Edit{kRetyped}.With(ES_PASSWORD)}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace change_password

namespace user_intruder {
namespace {

const Page kPage{kTemplate, [] {
                     return Column{
                         CheckBox{kLocked, "&Account Locked"},
                         Indent{Form{{"Incorrect Login Count:", Value{kAttempts}},
                                     {"Account Reset Time:", Value{kResetTime}},
                                     {"Last Intruder Address:", LongValue{kAddress}}}},
                         Space{},
                     };
                 }};

}  // namespace
}  // namespace user_intruder

namespace user_balance {
namespace {

const Page kPage{
    kTemplate, [] {
        return Column{
            Form{{Label{kBalanceLabel, "&Account Balance:"}, Edit{kBalance}.Chars(14).Fixed()}},
            CheckBox{kUnlimited, "Allow &Unlimited Credit"},
            Indent{
                Form{{Label{kLimitLabel, "&Low Balance Limit:"}, Edit{kLimit}.Chars(14).Fixed()}}},
            Space{},
        };
    }};

}  // namespace
}  // namespace user_balance

namespace user_script {
namespace {

const Page kPage{kTemplate, [] {
                     return Column{
                         "&Login Script:",
                         MultiLineEdit{kScript}
                             .With(ES_WANTRETURN | WS_HSCROLL | WS_VSCROLL)
                             .Chars(60)
                             .Lines(12)
                             .Wide()
                             .Tall(),
                         Form{{"&Profile:", BrowsableEdit(kProfile, kBrowse)}},
                     };
                 }};

}  // namespace
}  // namespace user_script

namespace user_lists {
namespace {

const Page kMembership{kMembershipTemplate, [] { return ValueListLayout("&Memberships:"); }};
const Page kSecurityEquals{kSecurityEqualsTemplate,
                           [] { return ValueListLayout("&Security Equal to:"); }};

}  // namespace
}  // namespace user_lists

namespace {

const Strings kStrings{
    {str::kLoginRestrictionsPage, "Login Restrictions"},
    {str::kPasswordRestrictionsPage, "Password Restrictions"},
    {str::kIntruderLockoutPage, "Intruder Lockout"},
    {str::kAccountBalancePage, "Account Balance"},
    {str::kEnvironmentPage, "Environment"},
    {str::kGroupMembershipPage, "Group Membership"},
    {str::kNoReadRightsToProfile,
     "The user does not have Read rights to the Profile's login script. You have to grant the "
     "user Read rights to execute the Profile's login script. Do you want to save the Profile "
     "assignment?"},
};

}  // namespace
