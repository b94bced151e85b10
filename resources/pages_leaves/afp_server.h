/*
 * Holds the template names, identification fields and help topics that the AFP server's layouts
 * and page code share, so a label, its attribute and its control identifier are stated once.
 */
#pragma once

// The creation dialog and the pages of an AFP server.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace afp_server {

inline constexpr char kCreateTemplate[] = "DIALOGAFP_SERVER";
inline constexpr char kIdentifyTemplate[] = "AFP_SERVERIDENTIFY";

// Table order is the order given to the layout. Identifiers step by three, from 201 to 222, and
// have to stay distinct. Connections takes at most five digits, so 99999 is the largest entry.
inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description:", "Description", 204, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 207, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 210),
    MultiValued("&Organization:", "O", 213),
    SingleValued("&Version:", "Version", 216),
    MultiValued("Serial Number:", "Serial Number", 219, {.mode = EditMode::kPrintable}),
    SingleValued(
        "Connections:", "Supported Connections", 222,
        {.maxLength = 5, .mode = EditMode::kDigits, .syntax = Syntax::kInteger, .chars = 8}),
};

}  // namespace afp_server

namespace help {

inline constexpr HelpContext kCreateAfpServer{10101};
inline constexpr HelpContext kAfpServerIdentification{20101};

}  // namespace help
