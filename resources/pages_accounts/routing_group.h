#pragma once

// The creation dialog and the pages of a message routing group.

#include "resources/help_context.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pagectl/field_table.h"

namespace routing_group {

inline constexpr char kCreateTemplate[] = "DIALOGMSGPIPE";
inline constexpr char kIdentifyTemplate[] = "MsgPipeIDENTIFY";
inline constexpr char kServersTemplate[] = "MSGSERVERS";

// In the creation dialog.
inline constexpr int kPostmaster = 123;
inline constexpr int kPostmasterBrowse = 134;

inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201, {.caption = str::kNameCaption}),
    ObjectNames("Postmaster &General:", "Owner", 204, {classes::kUser}),
    Description("&Description:", "Description", 207, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 210, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 213),
    MultiValued("&Organization:", "O", 216),
};

}  // namespace routing_group

namespace str {

inline constexpr int kMessagingServersPage = 919;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateRoutingGroup{12200};
inline constexpr HelpContext kRoutingGroupIdentification{16005};
inline constexpr HelpContext kMessagingServers{16007};

}  // namespace help
