#pragma once

// What the details windows of file servers and messaging servers have alike.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace server_pages {

/// What the identification page lets the user describe.
inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description:", "Description", 204, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 207, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 210),
    MultiValued("&Organization:", "O", 213),
};

// What it shows of the server's own state.
inline constexpr int kVersion = 216;
inline constexpr int kStatus = 217;

inline constexpr char kResourceTemplate[] = "RESOURCE";
inline constexpr char kUserTemplate[] = "USER";

}  // namespace server_pages

namespace str {

inline constexpr int kServerUp = 716;
inline constexpr int kServerDown = 717;
inline constexpr int kServerStatusUnknown = 718;

}  // namespace str

namespace help {

inline constexpr HelpContext kResource{20003};

}  // namespace help
