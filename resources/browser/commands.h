#pragma once

// The commands that a browser adds to the frame's menu.

namespace cmd {

inline constexpr int kCreate = 337;
inline constexpr int kDetails = 339;
inline constexpr int kTrustees = 273;
inline constexpr int kRightsToOtherObjects = 275;
inline constexpr int kSalvage = 485;
inline constexpr int kMove = 344;
inline constexpr int kCopy = 345;
inline constexpr int kRename = 346;
inline constexpr int kDelete = 338;
inline constexpr int kUserTemplate = 342;
inline constexpr int kSearch = 341;
inline constexpr int kPrint = 8457;
inline constexpr int kPrintSetup = 8464;

inline constexpr int kSetContext = 347;
/// No menu offers it.
inline constexpr int kSetAsContext = 9244;
inline constexpr int kInclude = 348;
inline constexpr int kSortByClass = 352;
inline constexpr int kExpand = 349;
inline constexpr int kCollapse = 350;

inline constexpr int kPartitionManager = 362;
inline constexpr int kBrowse = 351;

}  // namespace cmd

inline constexpr char kBrowserAccelerators[] = "ACCELERATORS_1";
