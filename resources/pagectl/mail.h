#pragma once

// The templates, controls, strings and help topics of mailboxes and foreign e-mail addresses.

#include "resources/help_context.h"

namespace email_page {

inline constexpr char kTemplate[] = "NonKVBEMailAddresses";
/// Has the controls of `input_dialog`.
inline constexpr char kEntryTemplate[] = "EMAIL_ADDRESS_ENTRY";
inline constexpr int kAliasGroup = 98;
inline constexpr int kAddressGroup = 99;
inline constexpr int kAddress = 101;
inline constexpr int kSet = 110;
inline constexpr int kClear = 111;
inline constexpr int kAdd = 120;
inline constexpr int kDelete = 121;
inline constexpr int kAliases = 122;

}  // namespace email_page

namespace address_name {

inline constexpr char kTemplate[] = "GETADDRESSNAME";
inline constexpr int kHelp = 137;
inline constexpr int kName = 201;
inline constexpr int kType = 202;
inline constexpr int kTypeLabel = 203;

}  // namespace address_name

namespace mailbox_page {

inline constexpr char kTemplate[] = "ListMailbox";
inline constexpr int kName = 201;
inline constexpr int kLocation = 203;
inline constexpr int kBrowse = 204;

}  // namespace mailbox_page

namespace str {

inline constexpr int kForeignEmailAddress = 656;
inline constexpr int kOtherMailSystem = 877;
inline constexpr int kMailboxIdNotAllowed = 926;
inline constexpr int kMailboxPage = 927;
inline constexpr int kForeignEmailAlias = 1057;

}  // namespace str

namespace help {

inline constexpr HelpContext kMailbox{16001};
inline constexpr HelpContext kForeignEmail{16012};

}  // namespace help
