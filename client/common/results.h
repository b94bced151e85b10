#pragma once

// What the client libraries answer. Every result is 16 bits wide, and 0 is success.
//
// A directory call gives those bits as a signed number, so each of its failures is negative, even
// one that a server caused. A server call gives them unsigned, so its own codes read 0x8800 and up.
// Compare a result with a code of its own kind directly, and with one of the other kind by
// IsResult.

#include <cstdint>

using DsResult = int;
using ServerResult = std::uint16_t;

constexpr DsResult ToDsResult(int result) {
    return static_cast<std::int16_t>(result);
}
constexpr ServerResult ToServerResult(int result) {
    return static_cast<ServerResult>(result);
}
constexpr bool IsResult(int result, int code) {
    return ToServerResult(result) == ToServerResult(code);
}

inline constexpr int kSuccess = 0;

// Accounts and passwords, as the directory reports them.

inline constexpr DsResult kErrInsufficientMemory = -150;
inline constexpr DsResult kErrAccessDenied = -168;
inline constexpr DsResult kErrDuplicatePassword = -215;
inline constexpr DsResult kErrPasswordTooShort = -216;
inline constexpr DsResult kErrBadPassword = -222;
inline constexpr DsResult kErrPasswordExpired = -223;

// The directory client.

inline constexpr DsResult kErrNotEnoughMemory = -301;
inline constexpr DsResult kErrBadKey = -302;
inline constexpr DsResult kErrBadContext = -303;
inline constexpr DsResult kErrBufferFull = -304;
inline constexpr DsResult kErrBadSyntax = -306;
inline constexpr DsResult kErrBufferEmpty = -307;
inline constexpr DsResult kErrBadVerb = -308;
inline constexpr DsResult kErrInvalidFilter = -315;
inline constexpr DsResult kErrUnableToAttach = -321;
inline constexpr DsResult kErrInvalidIteration = -322;
inline constexpr DsResult kErrContextCreation = -328;
inline constexpr DsResult kErrInvalidServerResponse = -330;
inline constexpr DsResult kErrNoServerFound = -332;
inline constexpr DsResult kErrNoConnection = -333;
inline constexpr DsResult kErrRdnTooLong = -334;
inline constexpr DsResult kErrNotLoggedIn = -344;
inline constexpr DsResult kErrDnTooLong = -353;
inline constexpr DsResult kErrRenameNotAllowed = -354;

// The directory.

inline constexpr DsResult kErrNoSuchEntry = -601;
inline constexpr DsResult kErrNoSuchValue = -602;
inline constexpr DsResult kErrNoSuchAttribute = -603;
inline constexpr DsResult kErrNoSuchClass = -604;
inline constexpr DsResult kErrNoSuchPartition = -605;
inline constexpr DsResult kErrEntryAlreadyExists = -606;
inline constexpr DsResult kErrNotEffectiveClass = -607;
inline constexpr DsResult kErrIllegalAttribute = -608;
inline constexpr DsResult kErrMissingMandatory = -609;
inline constexpr DsResult kErrIllegalName = -610;
inline constexpr DsResult kErrIllegalContainment = -611;
inline constexpr DsResult kErrSingleValued = -612;
inline constexpr DsResult kErrSyntaxViolation = -613;
inline constexpr DsResult kErrDuplicateValue = -614;
inline constexpr DsResult kErrAttributeAlreadyExists = -615;
inline constexpr DsResult kErrDamagedDatabase = -618;
inline constexpr DsResult kErrReplicaAlreadyExists = -624;
inline constexpr DsResult kErrAllReferralsFailed = -626;
inline constexpr DsResult kErrNamingValueRemoved = -627;
inline constexpr DsResult kErrEntryIsNotLeaf = -629;
inline constexpr DsResult kErrSystemFailure = -632;
inline constexpr DsResult kErrRemoteFailure = -635;
inline constexpr DsResult kErrMoveInProgress = -637;
inline constexpr DsResult kErrInvalidRequest = -641;
inline constexpr DsResult kErrNotPartitionRoot = -647;
inline constexpr DsResult kErrInsufficientBuffer = -649;
inline constexpr DsResult kErrPartitionBusy = -654;
inline constexpr DsResult kErrMultipleReplicas = -655;
inline constexpr DsResult kErrCrucialReplica = -656;
inline constexpr DsResult kErrSchemaSyncInProgress = -657;
inline constexpr DsResult kErrSyncInProgress = -658;
inline constexpr DsResult kErrRecordInUse = -660;
inline constexpr DsResult kErrDirectoryLocked = -663;
inline constexpr DsResult kErrPartitionRoot = -667;
inline constexpr DsResult kErrEntryNotContainer = -668;
inline constexpr DsResult kErrFailedAuthentication = -669;
inline constexpr DsResult kErrNoAccess = -672;
inline constexpr DsResult kErrReplicaNotOn = -673;
inline constexpr DsResult kErrDuplicateAcl = -678;
inline constexpr DsResult kErrPartitionAlreadyExists = -679;
inline constexpr DsResult kErrSecureConnectionRequired = -684;
inline constexpr DsResult kErrNotLeafPartition = -686;
inline constexpr DsResult kErrCannotAbort = -687;
inline constexpr DsResult kErrReplicaInSync = -698;

// The embedded network's own database, as every call, of the directory or of a server, reports it.

inline constexpr DsResult kErrDatabaseReadOnly = -790;
inline constexpr DsResult kErrDatabaseLocked = -791;
/// The file was removed or replaced while the program had it open: what it wrote since is in no
/// file that another program, or a later start, will open.
inline constexpr DsResult kErrDatabaseGone = -792;

/// Whether the network's database, not the request, stopped the call.
constexpr bool IsDatabaseFailure(int result) {
    return IsResult(result, kErrDatabaseReadOnly) || IsResult(result, kErrDatabaseLocked) ||
           IsResult(result, kErrDatabaseGone);
}

// A print server's.

/// The print server does not run, or no longer.
inline constexpr ServerResult kErrPrintServerDown = 0x0105;
inline constexpr ServerResult kErrNoSuchPrinter = 0x0106;
inline constexpr ServerResult kErrNoPrintServerRights = 0x0107;
/// Only an operator may control its printers.
inline constexpr ServerResult kErrNotPrintServerOperator = 0x030E;
/// The file holds no device definition that can be imported: it is of another kind, cut short,
/// damaged, or its device breaks a rule of devices.
inline constexpr ServerResult kErrBadDeviceFile = 0x0310;
/// A form, a function or a mode has been changed by another workstation since it was read here, and
/// the change asked for would undo that.
inline constexpr ServerResult kErrDefinitionChanged = 0x0311;

// The workstation's requester.

inline constexpr ServerResult kErrNotAuthenticated = 0x8701;
inline constexpr ServerResult kErrAlreadyAttached = 0x8800;
inline constexpr ServerResult kErrInvalidConnection = 0x8801;
inline constexpr ServerResult kErrNetworkReceive = 0x8805;
inline constexpr ServerResult kErrServerSlotsFull = 0x8808;
inline constexpr ServerResult kErrNoRouteToServer = 0x880A;
inline constexpr ServerResult kErrNoConnectionToServer = 0x880F;
inline constexpr ServerResult kErrInvalidParameter = 0x8836;
inline constexpr ServerResult kErrLocalDrive = 0x883C;
inline constexpr ServerResult kErrConnectionTableFull = 0x883F;
inline constexpr ServerResult kErrRequesterFailure = 0x88FF;

// A server's files.

inline constexpr ServerResult kErrOutOfDiskSpace = 0x8901;
inline constexpr ServerResult kErrFileInUse = 0x8980;
inline constexpr ServerResult kErrNoCreateRights = 0x8984;
inline constexpr ServerResult kErrWildcardInName = 0x8987;
inline constexpr ServerResult kErrInvalidFileHandle = 0x8988;
inline constexpr ServerResult kErrNoSearchRights = 0x8989;
inline constexpr ServerResult kErrNoDeleteRights = 0x898A;
inline constexpr ServerResult kErrNoRenameRights = 0x898B;
inline constexpr ServerResult kErrNoModifyRights = 0x898C;
inline constexpr ServerResult kErrAllFilesInUse = 0x898E;
inline constexpr ServerResult kErrAllReadOnly = 0x8990;
inline constexpr ServerResult kErrSomeNamesExist = 0x8991;
inline constexpr ServerResult kErrAllNamesExist = 0x8992;
inline constexpr ServerResult kErrNoReadRights = 0x8993;
inline constexpr ServerResult kErrNoWriteRights = 0x8994;
inline constexpr ServerResult kErrNoSuchVolume = 0x8998;
inline constexpr ServerResult kErrDirectoryFull = 0x8999;
inline constexpr ServerResult kErrRenameAcrossVolumes = 0x899A;
inline constexpr ServerResult kErrBadDirectoryHandle = 0x899B;
inline constexpr ServerResult kErrInvalidPath = 0x899C;
inline constexpr ServerResult kErrNoMoreDirectoryHandles = 0x899D;
inline constexpr ServerResult kErrInvalidFileName = 0x899E;
inline constexpr ServerResult kErrDirectoryNotEmpty = 0x89A0;
inline constexpr ServerResult kErrInvalidNameSpace = 0x89BF;
inline constexpr ServerResult kErrNotSupported = 0x89FB;
inline constexpr ServerResult kErrNoSuchTrustee = 0x89FE;
inline constexpr ServerResult kErrSalvageNameTaken = 0x89FE;
inline constexpr ServerResult kErrEARefused = 0xDC;

// A server's accounts and queues.

inline constexpr ServerResult kErrNoAccountBalance = 0x89C1;
inline constexpr ServerResult kErrCreditLimitExceeded = 0x89C2;
inline constexpr ServerResult kErrIntruderLockout = 0x89C5;
inline constexpr ServerResult kErrNoSuchQueue = 0x89D1;
inline constexpr ServerResult kErrNoQueueRights = 0x89D3;
inline constexpr ServerResult kErrNoQueueJob = 0x89D5;
inline constexpr ServerResult kErrNoJobRights = 0x89D6;
inline constexpr ServerResult kErrTooManyConnections = 0x89D9;
inline constexpr ServerResult kErrUnauthorizedTime = 0x89DA;
inline constexpr ServerResult kErrUnauthorizedStation = 0x89DB;
inline constexpr ServerResult kErrAccountDisabled = 0x89DC;
inline constexpr ServerResult kErrPasswordExpiredNoGrace = 0x89DE;
inline constexpr ServerResult kErrPasswordExpiredInGrace = 0x89DF;

// A server's bindery.

inline constexpr ServerResult kErrNotItemProperty = 0x89E8;
inline constexpr ServerResult kErrMemberExists = 0x89E9;
inline constexpr ServerResult kErrNoSuchMember = 0x89EA;
inline constexpr ServerResult kErrNotSetProperty = 0x89EB;
inline constexpr ServerResult kErrNoSuchSegment = 0x89EC;
inline constexpr ServerResult kErrPropertyExists = 0x89ED;
inline constexpr ServerResult kErrObjectExists = 0x89EE;
inline constexpr ServerResult kErrIllegalBinderyName = 0x89EF;
inline constexpr ServerResult kErrWildcardNotAllowed = 0x89F0;
inline constexpr ServerResult kErrNoObjectReadRights = 0x89F2;
inline constexpr ServerResult kErrNoObjectRenameRights = 0x89F3;
inline constexpr ServerResult kErrNoObjectDeleteRights = 0x89F4;
inline constexpr ServerResult kErrNoObjectCreateRights = 0x89F5;
inline constexpr ServerResult kErrNoPropertyCreateRights = 0x89F7;
inline constexpr ServerResult kErrNoPropertyWriteRights = 0x89F8;
inline constexpr ServerResult kErrNoPropertyReadRights = 0x89F9;
inline constexpr ServerResult kErrNoSuchProperty = 0x89FB;
inline constexpr ServerResult kErrNoSuchObject = 0x89FC;
inline constexpr ServerResult kErrLoginsDisabled = 0x89FE;

/// A server's answer to a search that finds nothing, and to whatever has no code of its own.
inline constexpr ServerResult kErrNotFound = 0x89FF;
