/*
 * Gives every dialog, control, string, bitmap and title of the partition manager the number by
 * which layouts and running code refer to the same thing. Controls are grouped by kind: buttons
 * from 101, lists and grids from 200, text fields from 400, radios from 700 and their frame at
 * 800. Names repeat between the namespaces with different values, as kAbort does with 1007, 116
 * and 204, so a wrong qualifier still compiles.
 */
#pragma once

// The numbers of the partition manager's resource library, which it loads by name.

namespace repl {

inline constexpr char kResourceLibrary[] = "QXREPLR.DLL";

namespace dialog {
inline constexpr int kConfirm = 1000;
inline constexpr int kPartitions = 1001;
inline constexpr int kReplicas = 1003;
inline constexpr int kAddReplica = 1004;
inline constexpr int kReplicaType = 1005;
inline constexpr int kServerPartitions = 1006;
inline constexpr int kAbort = 1007;
}  // namespace dialog

namespace ctl {
inline constexpr int kAddPartition = 101;  ///< Also "add replica".
// This differs from the Windows IDCANCEL, which is 2 and is what IsDialogMessage sends for Escape.
inline constexpr int kCancel = 102;
inline constexpr int kChangeType = 103;
inline constexpr int kDeleteReplica = 104;
inline constexpr int kDeleteServer = 105;
inline constexpr int kDeletePartition = 106;
inline constexpr int kExit = 107;
inline constexpr int kHelp = 108;
inline constexpr int kOk = 109;
inline constexpr int kRepairTimestamps = 110;
inline constexpr int kReplicas = 111;
inline constexpr int kServerPartitions = 112;
inline constexpr int kSendUpdates = 113;
inline constexpr int kReceiveUpdates = 114;
inline constexpr int kAbortOperation = 115;
inline constexpr int kAbort = 116;
inline constexpr int kMove = 117;

// The grid numbers 201, 203 and 204 are repeated in namespace titles, so a change here has to be
// made there as well.
inline constexpr int kPartitionTree = 200;
inline constexpr int kReplicaGrid = 201;
inline constexpr int kServerChooser = 202;
inline constexpr int kServerPartitionGrid = 203;
inline constexpr int kAbortGrid = 204;

inline constexpr int kContext = 400;
inline constexpr int kPartition = 401;
inline constexpr int kReplicaRead = 402;
// Holds the master replica in the Replicas dialog and the server concerned in the dialogs for
// replica type and server partitions.
inline constexpr int kServer = 403;
inline constexpr int kQuestion = 404;

// These are control numbers, not replica types, so a chosen radio must be translated before it
// goes to a directory call. The three are consecutive, so the range 700 to 702 covers exactly the
// radios.
inline constexpr int kMaster = 700;
inline constexpr int kReadOnly = 701;
inline constexpr int kReadWrite = 702;
inline constexpr int kTypeGroup = 800;
}  // namespace ctl

namespace str {
inline constexpr int kModule = 1;
inline constexpr int kOutOfMemory = 16;
inline constexpr int kUnexpected = 26;
inline constexpr int kMasterTypeFixed = 28;
inline constexpr int kContextUnreadable = 35;
inline constexpr int kUnknown = 50;
inline constexpr int kUpLevel = 51;
inline constexpr int kAskDeleteServer = 52;
inline constexpr int kAskJoin = 53;
inline constexpr int kAskRepair = 54;
inline constexpr int kAskSplit = 55;
inline constexpr int kTypeMaster = 56;
inline constexpr int kAskSendUpdates = 59;
inline constexpr int kAskReceiveUpdates = 60;
inline constexpr int kAskAbort = 61;
inline constexpr int kStateOn = 62;
inline constexpr int kTypeSubordinate = 80;
inline constexpr int kServerRunning = 81;
inline constexpr int kMoveNeedsPartition = 82;
inline constexpr int kCaption = 85;
inline constexpr int kSplitDone = 87;
inline constexpr int kMenuCommand = 362;
inline constexpr int kMenuHint = 363;
}  // namespace str

namespace bmp {
inline constexpr int kCountry = 900;
inline constexpr int kLocality = 901;
inline constexpr int kOrganization = 902;
inline constexpr int kOrganizationalUnit = 903;
inline constexpr int kPartitionRoot = 904;
inline constexpr int kTreeRoot = 905;
inline constexpr int kServer = 906;
inline constexpr int kUnknown = 907;
inline constexpr int kUpLevel = 908;
}  // namespace bmp

/// The titles of the grids go by the grids' ids.
namespace titles {
// Must equal ctl::kReplicaGrid; the compiler does not check the match.
inline constexpr int kReplicas = 201;
inline constexpr int kServerPartitions = 203;
inline constexpr int kAbort = 204;
}  // namespace titles

}  // namespace repl
