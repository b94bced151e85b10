#pragma once

namespace str {

// Titles and labels.
inline constexpr int kTrusteesLabel = 283;
inline constexpr int kRightsToOtherObjects = 308;
inline constexpr int kAssignedObjectsLabel = 309;
inline constexpr int kAddAssignmentButton = 310;
inline constexpr int kDeleteAssignmentButton = 311;
inline constexpr int kTrusteePathLabel = 312;
inline constexpr int kTrusteesOfAliasedObject = 999;
inline constexpr int kTrusteesOfAlias = 1000;

// Editing.
inline constexpr int kNoRightToAddTrustees = 277;
inline constexpr int kDeleteAssignments = 278;
inline constexpr int kDeleteAssignment = 279;
inline constexpr int kAlreadyTrustee = 280;
inline constexpr int kCannotAddTrustees = 289;
inline constexpr int kNoRightToAssign = 334;

// The last Supervisor.
inline constexpr int kCannotFilterSupervisor = 303;
inline constexpr int kCannotDeleteFilteredSupervisor = 304;
inline constexpr int kCannotDeleteSupervisorOfRoot = 305;
inline constexpr int kCannotRevokeFilteredSupervisor = 306;
inline constexpr int kCannotRevokeSupervisorOfRoot = 307;

// Reading.
inline constexpr int kCannotOpenTrustees = 285;
inline constexpr int kCannotReadOwnAclRights = 292;
inline constexpr int kLogInForTrustees = 293;
inline constexpr int kCannotReadSubjectRights = 302;
inline constexpr int kCannotListAssignments = 313;
inline constexpr int kCannotOpenAssignments = 314;
inline constexpr int kDirectoryConnectionLost = 320;
inline constexpr int kNoRightToViewEffectiveRights = 321;

// Saving.
inline constexpr int kCannotWriteTrustees = 286;
inline constexpr int kTrusteeChangedElsewhere = 315;
inline constexpr int kTrusteeCreatedElsewhere = 316;
inline constexpr int kTrusteeObjectDeleted = 318;
inline constexpr int kTrusteeRightsLost = 319;

}  // namespace str
