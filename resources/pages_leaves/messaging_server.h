/*
 * Holds the template names, control identifiers, page titles and help topics that a messaging
 * server adds to what servers have in common.
 */
#pragma once

// The creation dialog and the pages of a messaging server.

#include "resources/pages_leaves/servers.h"

namespace messaging_server {

inline constexpr char kCreateTemplate[] = "DIALOGMSG_SERVER";
inline constexpr char kIdentifyTemplate[] = "MSG_SERVERIDENTIFY";
inline constexpr char kRoutingGroupsTemplate[] = "PIPELINE";
inline constexpr char kGatewaysTemplate[] = "SUPPORTED_GATEWAYS";
inline constexpr char kPostmastersTemplate[] = "POSTMASTER";
inline constexpr char kGatewayEntryTemplate[] = "SUP_GATEWAY_ENTRY";

// These two share the identification page with the common server fields, so their numbers must not
// clash with those.
inline constexpr int kHostServer = 221;
inline constexpr int kDatabaseLocation = 222;

}  // namespace messaging_server

namespace str {

/// The display name of "Supported Gateway".
inline constexpr int kSupportedGatewaysPage = 236;
// The text of this title and the next is defined beside the layouts, in kStrings.
inline constexpr int kRoutingGroupsPage = 657;
inline constexpr int kPostmastersPage = 658;

}  // namespace str

namespace help {

// The two dialogs have neighbouring topics, 10810 and 10811, while the pages' topics lie between
// 16006 and 16011.
inline constexpr HelpContext kCreateMessagingServer{10810};
inline constexpr HelpContext kMessagingServerIdentification{16006};
inline constexpr HelpContext kMessagingServerRoutingGroups{16008};
inline constexpr HelpContext kSupportedGateways{16009};
inline constexpr HelpContext kPostmasters{16010};
inline constexpr HelpContext kMessagingServerUsers{16011};
inline constexpr HelpContext kGatewayEntry{10811};

}  // namespace help
