/*
 * Numbers the texts of strings.cpp for volume features, copying, home directories and salvaging.
 * The groups go by meaning and not by number, so a new id must be checked against the whole of
 * namespace str, which other headers extend too.
 */
#pragma once

namespace str {

// The features of a volume.
inline constexpr int kFeatureSubAllocation = 440;
inline constexpr int kFeatureCompression = 441;
inline constexpr int kFeatureMigration = 442;
inline constexpr int kFeatureAuditing = 443;
inline constexpr int kFeatureReadOnly = 444;

// Why a copy or move has stopped.
inline constexpr int kCopyLostConnection = 555;
inline constexpr int kCopyNotContainable = 556;
inline constexpr int kCopiedButNotDeleted = 557;
inline constexpr int kCopyAlreadyExists = 558;
inline constexpr int kCopyOntoItself = 559;
inline constexpr int kCopyRightsUnknown = 560;
inline constexpr int kCopyNoRights = 561;
inline constexpr int kCopyCannotCreate = 562;
inline constexpr int kCopyLosesNameSpace = 564;
// The copy reasons go on here after a gap, with the replace questions, 1049 to 1051, just below
// them in number, so no single range test picks out the reasons.
inline constexpr int kCopyCannotReplace = 1052;
inline constexpr int kCopyExecuteOnly = 1053;
inline constexpr int kCopyInUse = 1078;
inline constexpr int kCopyNoSpace = 1079;
inline constexpr int kCopiedWithoutAttributes = 1080;

// Questions and notices during a copy.
inline constexpr int kConfirmReplaceFile = 1049;
inline constexpr int kConfirmMayReplaceFile = 1050;
inline constexpr int kConfirmReplaceProtectedFile = 1051;
inline constexpr int kCopyWasRenamed = 1064;

// Why a home directory cannot be created.
inline constexpr int kHomeNotCreated = 704;
// These failures continue right after kCopyWasRenamed, which is 1064, and run to 1075. The last
// one, 1085, lies beyond the copy reasons 1078 to 1080.
inline constexpr int kHomeInvalidConnection = 1065;
inline constexpr int kHomeLostConnection = 1066;
inline constexpr int kHomeNoCreateRights = 1067;
inline constexpr int kHomeWildcards = 1068;
inline constexpr int kHomeNoDeleteRights = 1069;
inline constexpr int kHomeInUse = 1070;
inline constexpr int kHomeNoReadRights = 1071;
inline constexpr int kHomeDirectoryFull = 1072;
inline constexpr int kHomeInvalidPath = 1073;
inline constexpr int kHomeInvalidName = 1074;
inline constexpr int kHomeExists = 1075;
inline constexpr int kHomeNoVolume = 1085;

// Listing deleted files.
inline constexpr int kSalvageCaption = 904;
inline constexpr int kFoundSalvageableFiles = 906;
inline constexpr int kRetrievingSalvageableFiles = 911;

}  // namespace str
