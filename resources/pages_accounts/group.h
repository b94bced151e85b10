#pragma once

// The creation dialog and the pages of a group.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace group {

inline constexpr char kCreateTemplate[] = "DIALOGGROUP";
inline constexpr char kIdentifyTemplate[] = "GroupIDENTIFY";
inline constexpr char kMembersTemplate[] = "MEMBER";

inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description:", "Description", 207, {.maxLength = 254}),
    MultiValued("&Location:", "L", 210, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 213),
    MultiValued("&Organization:", "O", 216),
    ObjectNames("O&wner:", "Owner", 204, {classes::kUser}),
};

}  // namespace group

namespace str {

/// The translation table defines it, as the attribute's name.
inline constexpr int kMembersPage = 184;
inline constexpr int kCannotAddName = 726;
inline constexpr int kCannotDeleteName = 727;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateGroup{10600};
inline constexpr HelpContext kGroupIdentification{20600};
inline constexpr HelpContext kGroupMembers{20004};

}  // namespace help
