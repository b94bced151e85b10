#pragma once

// The creation dialog and the pages of a group.

#include "resources/help_context.h"

namespace group {

inline constexpr char kCreateTemplate[] = "DIALOGGROUP";
inline constexpr char kIdentifyTemplate[] = "GroupIDENTIFY";
inline constexpr char kMembersTemplate[] = "MEMBER";

// Each multi-valued edit takes three ids, from its own on.
inline constexpr int kOtherName = 201;
inline constexpr int kOwner = 204;
inline constexpr int kDescription = 207;
inline constexpr int kLocation = 210;
inline constexpr int kDepartment = 213;
inline constexpr int kOrganization = 216;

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
