/*
 * Holds the template names, identification fields and help topics shared by an organizational
 * role's layouts and its page code.
 */
#pragma once

// The creation dialog and the identification page of an organizational role.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace role {

inline constexpr char kCreateTemplate[] = "DIALOGORGANIZATIONAL_ROLE";
inline constexpr char kIdentifyTemplate[] = "Organizational_RoleIDENTIFY";

// Bounds the telephone and the fax number alike, so changing it changes both.
inline constexpr int kMaxNumberLength = 32;

// Occupants are chosen among users. Telephone and fax share a length but not a syntax, so their
// rows cannot be merged or swap attributes.
inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    ObjectNames("&Occupant:", "Role Occupant", 204, {classes::kUser}),
    Description("&Description:", "Description", 207, {.maxLength = 1024}),
    MultiValued("&Location:", "L", 210, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 213),
    MultiValued("&Telephone:", "Telephone Number", 216,
                {.maxLength = kMaxNumberLength, .syntax = Syntax::kTelephoneNumber}),
    MultiValued("&Fax Number:", "Facsimile Telephone Number", 219,
                {.maxLength = kMaxNumberLength, .syntax = Syntax::kFaxNumber}),
};

}  // namespace role

namespace help {

inline constexpr HelpContext kCreateRole{11000};
inline constexpr HelpContext kRoleIdentification{21000};

}  // namespace help
