/*
 * Holds the template names, identification fields and help topics shared by a profile's layouts
 * and its page code.
 */
#pragma once

// The creation dialog and the identification page of a profile.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace profile {

inline constexpr char kCreateTemplate[] = "DIALOGPROFILE";
inline constexpr char kIdentifyTemplate[] = "ProfileIDENTIFY";

// Identifiers step by three, from 201 to 213, and follow display order. A new row needs an unused
// number and a free mnemonic.
inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description:", "Description", 204, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 207, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 210),
    MultiValued("&Organization:", "O", 213),
};

}  // namespace profile

namespace help {

inline constexpr HelpContext kCreateProfile{11400};
inline constexpr HelpContext kProfileIdentification{21400};
inline constexpr HelpContext kProfileLoginScript{20001};

}  // namespace help
