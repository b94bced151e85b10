#pragma once

// The pictures that go by number; pictures.cpp lists those that go by name.
//
// All are transparent where nothing is drawn. Button faces and check boxes only tint what lies
// under them, so that they suit any palette: erase the background before drawing one.

namespace bitmaps {

inline constexpr int kBinderyGroup = 2535;
inline constexpr int kBinderyUser = 2536;

inline constexpr int kBrowse = 4002;
inline constexpr int kBrowsePressed = 4001;
inline constexpr int kBrowseDisabled = 4019;
inline constexpr int kBrowseFocused = 4020;

/// What a dialog editor shows for the two spin controls.
inline constexpr int kDateControlTool = 4003;
inline constexpr int kTimeControlTool = 4004;

inline constexpr int kSpinUp = 4005;
inline constexpr int kSpinUpPressed = 4009;
inline constexpr int kSpinUpDisabled = 4010;
inline constexpr int kSpinUpFocused = 4017;

inline constexpr int kSpinDown = 4006;
inline constexpr int kSpinDownPressed = 4008;
inline constexpr int kSpinDownDisabled = 4007;
inline constexpr int kSpinDownFocused = 4018;

}  // namespace bitmaps

namespace cursors {

inline constexpr int kDragSeveral = 6;
inline constexpr int kDragOne = 7;

}  // namespace cursors

namespace icons {

inline constexpr int kConsole = 3;
inline constexpr int kView = 4;

}  // namespace icons
