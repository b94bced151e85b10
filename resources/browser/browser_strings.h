#pragma once

#include "resources/shared_strings.h"

namespace str {

inline constexpr int kBrowserCaption = 384;
inline constexpr int kDeleteCaption = 391;

inline constexpr int kTooManyBrowsers = 386;
inline constexpr int kOtherTreeThanSaved = 899;
inline constexpr int kTooManyLevels = 975;
inline constexpr int kLeafCannotBeBrowsed = 395;
inline constexpr int kSelectOneObject = 399;
inline constexpr int kNoVisObject = 396;
inline constexpr int kNoModelObject = 397;

inline constexpr int kNothingCanBeCreated = 387;
inline constexpr int kClassCannotBeCreated = 24870;
inline constexpr int kNoCreateRight = 1040;
inline constexpr int kCannotReadCreateRight = 1041;
inline constexpr int kNoUserDefaultsHere = 388;

inline constexpr int kConfirmDeleteObject = 942;
inline constexpr int kConfirmDeleteObjects = 390;
inline constexpr int kNotAllDeleted = 392;
inline constexpr int kNotDeleted = 1010;
inline constexpr int kNotDeletedHasSubordinates = 401;
inline constexpr int kNotDeletedAliasMoving = 991;
inline constexpr int kNotDeletedMoving = 992;
inline constexpr int kNotDeletedPartitionRoot = 998;
inline constexpr int kNotDeletedNoRights = 1084;

// The local menu names these commands without their keys.
inline constexpr int kLocalBrowse = 266;
inline constexpr int kLocalCreate = 267;
inline constexpr int kLocalDelete = 269;
inline constexpr int kLocalDetails = 271;

}  // namespace str

/// The strings that describe the browser's commands in the title bar.
namespace hint {

inline constexpr int kBrowse = 265;
inline constexpr int kLocalDelete = 268;
inline constexpr int kDetails = 270;
inline constexpr int kTrustees = 272;
inline constexpr int kRightsToOtherObjects = 274;
inline constexpr int kCreate = 353;
inline constexpr int kDelete = 354;
inline constexpr int kSearch = 355;
inline constexpr int kPrint = 356;
inline constexpr int kPrintSetup = 357;
inline constexpr int kSetContext = 358;
inline constexpr int kInclude = 359;
inline constexpr int kExpand = 360;
inline constexpr int kCollapse = 361;
inline constexpr int kSortByClass = 364;
inline constexpr int kUserTemplate = 976;
inline constexpr int kRename = 24861;
inline constexpr int kCopy = 24862;
inline constexpr int kMove = 24863;

}  // namespace hint
