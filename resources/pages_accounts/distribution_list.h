#pragma once

// The creation dialog and the pages of a distribution list.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace distribution_list {

inline constexpr char kCreateTemplate[] = "DIALOGLIST";
inline constexpr char kIdentifyTemplate[] = "ListIDENTIFY";
inline constexpr char kMembersTemplate[] = "LISTMEMBER";

// In the creation dialog.
inline constexpr int kMailboxLocation = 123;
inline constexpr int kMailboxBrowse = 134;

inline constexpr Field kIdentification[] = {
    SingleValued("&Full Name:", "Full Name", 201, {.maxLength = 127}),
    ObjectNames("O&wner:", "Owner", 204, {classes::kUser}),
    Description("&Description:", "Description", 207, {.maxLength = 1024}),
};

/// Those that a list's members may be.
inline constexpr ClassFilter kMemberClasses{
    classes::kUser,
    classes::kExternalEntity,
    classes::kGroup,
    classes::kList,
    classes::kOrganization,
    classes::kOrganizationalRole,
    classes::kOrganizationalUnit,
};

}  // namespace distribution_list

namespace help {

inline constexpr HelpContext kCreateList{12100};
inline constexpr HelpContext kListIdentification{16003};
inline constexpr HelpContext kListMembers{16013};

}  // namespace help
