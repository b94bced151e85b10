#pragma once

// The pages that list the operators or the users of a print queue or a print server.

#include "resources/help_context.h"

namespace print_names_page {

inline constexpr char kQueueOperatorTemplate[] = "Q_OPERATOR";
inline constexpr char kQueueUserTemplate[] = "Q_USER";
inline constexpr char kServerOperatorTemplate[] = "PS_OPERATOR";
inline constexpr char kServerUserTemplate[] = "PS_USER";

inline constexpr int kQueueOperators = 4480;
inline constexpr int kQueueUsers = 4352;
inline constexpr int kServerOperators = 2352;
inline constexpr int kServerUsers = 2360;

inline constexpr int kAdd = 273;
inline constexpr int kDelete = 275;
/// Shown beside the empty list when the user may not read it.
inline constexpr int kUnreadable = 276;

}  // namespace print_names_page

namespace str {

// The names of the attributes, which their pages take as titles.
inline constexpr int kOperatorPage = 192;
inline constexpr int kUsersPage = 246;
/// Of a print queue and of a print server.
inline constexpr int kAssignmentsPage = 2192;

}  // namespace str
