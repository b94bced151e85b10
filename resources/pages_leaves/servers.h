#pragma once

// What the details windows of file servers and messaging servers have alike.

#include "resources/help_context.h"

namespace server_pages {

// Each multi-valued edit takes three ids, from its own on.
inline constexpr int kOtherName = 201;
inline constexpr int kDescription = 204;
inline constexpr int kLocation = 207;
inline constexpr int kDepartment = 210;
inline constexpr int kOrganization = 213;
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
