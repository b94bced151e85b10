#pragma once

namespace str {

// Hints during a drag.
inline constexpr int kHintMakeTrustees = 17;
inline constexpr int kHintMakeTargetTrustee = 18;
inline constexpr int kHintNoDrop = 19;
inline constexpr int kHintMoveObjects = 22;
inline constexpr int kHintMoveFiles = 23;
inline constexpr int kHintCopyFiles = 24;

// Contexts and classes.
inline constexpr int kBadContext = 574;
inline constexpr int kNoDefaultContext = 575;
inline constexpr int kUnknownObjectType = 576;
inline constexpr int kClassNotFound = 908;
inline constexpr int kDefaultContextMissing = 913;
inline constexpr int kNoValidConnection = 1004;
inline constexpr int kTooFewConnections = 1005;

// Selecting objects.
inline constexpr int kConsoleCaption = 282;
inline constexpr int kCannotLocateObject = 322;
inline constexpr int kCannotExpandContainer = 988;
inline constexpr int kStartContextUnreadable = 1046;
inline constexpr int kStartContextInvalid = 1047;

// Moving objects.
inline constexpr int kMoveFailed = 330;
inline constexpr int kMoveNeedsCreateRight = 332;
inline constexpr int kMoveNeedsDeleteRight = 333;
inline constexpr int kMoveNameTaken = 335;
inline constexpr int kMoveInProgress = 336;
inline constexpr int kMoveNeedsPartitionRoot = 830;
inline constexpr int kMoveNameTooLong = 893;
inline constexpr int kMovePartitionBusy = 897;
inline constexpr int kMoveNotLeaf = 900;
inline constexpr int kMoveNotThere = 939;
inline constexpr int kMoveSameContainer = 940;
inline constexpr int kCancelAliasCaption = 979;
inline constexpr int kWaitingForMove = 980;
inline constexpr int kMoveMixedSelection = 1006;
inline constexpr int kMoveSeveralContainers = 1007;
inline constexpr int kMoveWithPartitionManager = 1023;
inline constexpr int kMoveOntoItself = 1032;
inline constexpr int kNothingToMove = 1037;
inline constexpr int kMoveIllegalContainment = 1060;

// Reaching a server and logging in to it.
inline constexpr int kAttachFailed = 446;
inline constexpr int kNoConnectionSlots = 447;
inline constexpr int kLoginNoBalance = 448;
inline constexpr int kLoginNoCredit = 449;
inline constexpr int kLoginIntruderLock = 450;
inline constexpr int kLoginNoConnection = 451;
inline constexpr int kLoginWrongTime = 453;
inline constexpr int kLoginWrongStation = 454;
inline constexpr int kLoginAccountDisabled = 455;
inline constexpr int kLoginGraceUsedUp = 456;
inline constexpr int kLoginPasswordExpired = 457;
inline constexpr int kLoginFailed = 458;
inline constexpr int kServerNotFound = 459;
inline constexpr int kNoRouteToServer = 982;
inline constexpr int kLoginsDisabled = 1102;

}  // namespace str
