#pragma once

// The directory's view of servers and of the connections to them.

#include "client/common/connection_handle.h"
#include "client/qxnet/context.h"

inline constexpr std::size_t kTreeNameLength = 32;

// Flags of QXDSGetConnectionInfo.
inline constexpr std::uint8_t kConnectionInTree = 0x01;
inline constexpr std::uint8_t kConnectionDsAuthenticated = 0x04;

/// Each gives the connection on which the directory is asked, which exists from the start.
QX_API DsResult QXGetPreferredDSServer(ConnectionHandle& connection);
QX_API DsResult QXGetNearestDirectoryService(ConnectionHandle& connection);
QX_API DsResult QXDSGetMonitoredConnection(ConnectionHandle& connection);

/// False for an older server, and for one that cannot be asked. The name of its tree comes filled
/// out with "_" to kTreeNameLength characters.
QX_API bool QXIsDSServer(ConnectionHandle connection, std::string& treeName);
/// The name of a directory server's own object, in whichever tree.
QX_API DsResult QXDSGetServerDN(ContextHandle context, ConnectionHandle connection,
                                std::string& name);

/// Attaches to the server at these 12 address bytes, or finds the attachment that exists.
QX_API DsResult QXDSGetConnectionSlot(std::string_view address, ConnectionHandle& connection);
QX_API DsResult QXDSGetConnectionInfo(ConnectionHandle connection, std::uint8_t& flags);
/// Logs the workstation's user in to a server of the tree, without a password.
QX_API DsResult QXDSAuthenticate(ConnectionHandle connection);
