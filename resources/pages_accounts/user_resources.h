#pragma once

// The templates, controls, strings and help topics of a user's details window and creation dialog.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"
#include "resources/pagectl/fields.h"

namespace user_create {

inline constexpr char kTemplate[] = "DIALOGUSER";
inline constexpr int kLastName = 101;
inline constexpr int kUseTemplate = 110;
inline constexpr int kCreateHome = 213;
inline constexpr int kPathLabel = 214;
inline constexpr int kPath = 215;
inline constexpr int kBrowse = 216;
inline constexpr int kHomeLabel = 217;
inline constexpr int kHome = 218;

}  // namespace user_create

namespace user_identify {

inline constexpr char kTemplate[] = "USERIDENTIFY";

inline constexpr Field kFields[] = {
    SingleValued("&Given Name:", "Given Name", 231, {.maxLength = 32, .labelId = 301}),
    SingleValued("Middle I&nitial:", "Initials", 233,
                 {.maxLength = 8, .labelId = 302, .chars = 6, .sameRow = true}),
    SingleValued("L&ast Name:", "Surname", 201),
    SingleValued("F&ull Name:", "Full Name", 235, {.maxLength = 127}),
    SingleValued("Generational &Qualifier:", "Generational Qualifier", 232,
                 {.maxLength = 8, .labelId = 303, .chars = 10}),
    MultiValued("Ot&her Name:", "CN", 204),
    MultiValued("T&itle:", "Title", 207),
    Description("&Description:", "Description", 210, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 213, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 216),
    MultiValued("&Telephone:", "Telephone Number", 219,
                {.maxLength = 32, .syntax = Syntax::kTelephoneNumber}),
    MultiValued("&Fax Number:", "Facsimile Telephone Number", 222,
                {.maxLength = 32, .syntax = Syntax::kFaxNumber}),
};

/// What a tree whose schema has no messaging classes lacks.
inline constexpr std::string_view kMessagingNames[] = {"Given Name", "Initials",
                                                       "Generational Qualifier"};

}  // namespace user_identify

namespace user_environment {

inline constexpr char kTemplate[] = "USEROTHERINFO";
inline constexpr int kLanguage = 201;
inline constexpr int kNetworkAddress = 204;
inline constexpr int kServer = 207;
inline constexpr int kServerBrowse = 208;
inline constexpr int kHomeBrowse = 216;
inline constexpr int kVolume = 300;
inline constexpr int kPath = 301;

}  // namespace user_environment

namespace user_login {

inline constexpr char kTemplate[] = "USERACCRSTR";
inline constexpr int kDisabled = 600;
inline constexpr int kExpires = 601;
inline constexpr int kExpiryLabel = 602;
inline constexpr int kExpiryDate = 603;
inline constexpr int kExpiryTime = 604;
inline constexpr int kLimitConnections = 605;
inline constexpr int kConnectionsLabel = 606;
inline constexpr int kConnections = 607;
inline constexpr int kLastLogin = 608;
inline constexpr int kLastLoginLabel = 609;

}  // namespace user_login

namespace user_intruder {

inline constexpr char kTemplate[] = "USERINTRUDERSTATUS";
inline constexpr int kLocked = 612;
inline constexpr int kAttempts = 613;
inline constexpr int kResetTime = 614;
inline constexpr int kAddress = 616;

}  // namespace user_intruder

namespace user_balance {

inline constexpr char kTemplate[] = "USERACCBALANCE";
inline constexpr int kBalance = 700;
inline constexpr int kBalanceLabel = 701;
inline constexpr int kUnlimited = 702;
inline constexpr int kLimitLabel = 703;
inline constexpr int kLimit = 704;

}  // namespace user_balance

namespace user_password {

inline constexpr char kTemplate[] = "USERPASSRSTR";
inline constexpr int kAllowChange = 500;
inline constexpr int kChange = 501;
inline constexpr int kRequired = 502;
inline constexpr int kUnique = 503;
inline constexpr int kMinimumLabel = 504;
inline constexpr int kMinimum = 505;
inline constexpr int kPeriodic = 506;
inline constexpr int kIntervalLabel = 507;
inline constexpr int kInterval = 508;
inline constexpr int kExpiryLabel = 509;
inline constexpr int kExpiryDate = 510;
inline constexpr int kExpiryTime = 511;
inline constexpr int kLimitGrace = 512;
inline constexpr int kGraceLabel = 513;
inline constexpr int kGrace = 514;
inline constexpr int kRemainingLabel = 515;
inline constexpr int kRemaining = 516;

}  // namespace user_password

namespace change_password {

inline constexpr char kTemplate[] = "USERCHANGEPASSWORD";
inline constexpr int kOld = 650;
inline constexpr int kNew = 651;
inline constexpr int kRetyped = 652;
inline constexpr int kHelp = 653;
inline constexpr int kOldLabel = 654;

}  // namespace change_password

namespace user_script {

inline constexpr char kTemplate[] = "USERLOGINSCRIPT";
inline constexpr int kScript = 750;
inline constexpr int kProfile = 751;
inline constexpr int kBrowse = 752;

}  // namespace user_script

namespace user_lists {

inline constexpr char kMembershipTemplate[] = "USERGROUPMEMBERSHIP";
inline constexpr char kSecurityEqualsTemplate[] = "USERSECURITYEQUALS";

}  // namespace user_lists

namespace str {

// The translation table defines these, as the attributes' names.
inline constexpr int kAccountBalanceCaption = 134;
inline constexpr int kLanguageCaption = 167;
inline constexpr int kGraceLoginsCaption = 175;
inline constexpr int kRemainingGraceCaption = 176;
inline constexpr int kMaximumConnectionsCaption = 181;
inline constexpr int kLowBalanceCaption = 187;
inline constexpr int kDaysBetweenChangesCaption = 199;
inline constexpr int kMinimumLengthCaption = 201;
inline constexpr int kSecurityEqualToPage = 225;

inline constexpr int kLoginRestrictionsPage = 661;
inline constexpr int kPasswordRestrictionsPage = 662;
inline constexpr int kIntruderLockoutPage = 664;
inline constexpr int kAccountBalancePage = 665;
inline constexpr int kEnvironmentPage = 666;
inline constexpr int kGroupMembershipPage = 667;
inline constexpr int kNoReadRightsToProfile = 941;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateUser{11700};
inline constexpr HelpContext kUserIdentification{21700};
inline constexpr HelpContext kPasswordRestrictions{21702};
inline constexpr HelpContext kLoginRestrictions{21703};
inline constexpr HelpContext kChangePassword{21704};
inline constexpr HelpContext kAccountBalance{21705};
inline constexpr HelpContext kUserLoginScript{21706};
inline constexpr HelpContext kIntruderLockout{21707};
inline constexpr HelpContext kGroupMembership{21708};
inline constexpr HelpContext kSecurityEquals{21709};
inline constexpr HelpContext kEnvironment{21710};

}  // namespace help
