#pragma once

namespace server_login {

inline constexpr int kTemplate = 100;
inline constexpr int kServer = 101;
inline constexpr int kUser = 102;
inline constexpr int kPassword = 103;
inline constexpr int kHelp = 104;

}  // namespace server_login

namespace select_object {

inline constexpr int kMultipleTemplate = 1004;
inline constexpr int kSingleTemplate = 1005;
inline constexpr int kSelection = 101;
inline constexpr int kContext = 102;
inline constexpr int kObjects = 103;
inline constexpr int kNavigation = 104;
inline constexpr int kHelp = 105;
inline constexpr int kSelectionLabel = 106;
inline constexpr int kObjectsLabel = 107;
inline constexpr int kNavigationLabel = 108;
inline constexpr int kChangeContext = 109;
inline constexpr int kNameFilterLabel = 110;
inline constexpr int kNameFilter = 111;
inline constexpr int kContextFilterLabel = 112;
inline constexpr int kContextFilter = 113;

}  // namespace select_object

namespace change_context {

inline constexpr int kTemplate = 1006;
inline constexpr int kContext = 1221;
inline constexpr int kHelp = 1222;

}  // namespace change_context

namespace move_objects {

inline constexpr char kTemplate[] = "COPYDSENTRYDLG";
inline constexpr int kLeaveAlias = 101;
inline constexpr int kSources = 102;
inline constexpr int kDestination = 103;
inline constexpr int kBrowse = 104;
inline constexpr int kHelp = 105;

}  // namespace move_objects
