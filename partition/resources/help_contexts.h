/*
 * Numbers the help topics of the partition manager's dialogs and operations, each as a typed
 * constant that leaves no storage to define elsewhere.
 */
#pragma once

#include "resources/help_context.h"

namespace repl::help {
inline constexpr HelpContext kPartitions{14101};
inline constexpr HelpContext kReplicas{14102};
inline constexpr HelpContext kServerPartitions{14103};
inline constexpr HelpContext kDeleteServer{14104};
inline constexpr HelpContext kAddReplica{14105};
inline constexpr HelpContext kReplicaType{14106};
inline constexpr HelpContext kRepairTimestamps{14107};
inline constexpr HelpContext kAbortOperation{14108};
inline constexpr HelpContext kSendUpdates{14109};
inline constexpr HelpContext kReceiveUpdates{14110};
// The numbers are not contiguous: 14111 is unassigned, so a topic cannot be computed by counting
// from the first.
inline constexpr HelpContext kSplit{14112};
inline constexpr HelpContext kJoin{14113};
inline constexpr HelpContext kAbortDialog{14114};
}  // namespace repl::help
