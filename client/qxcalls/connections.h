#pragma once

// This workstation's connections to servers. They and their logins last until the program ends.

#include <string>
#include <string_view>
#include <vector>

#include "client/common/results.h"
#include "client/common/server_constants.h"
#include "platform/system/export.h"

inline constexpr std::uint16_t kConnectionLoggedIn = 0x0004;
inline constexpr std::uint16_t kConnectionAuthenticated = 0x0100;

struct CONNECT_INFO {
    ConnectionHandle handle = kNoConnection;
    std::uint16_t flags = 0;
    std::string serverName;
    /// The 12 bytes of an address of type kAddressIpx.
    std::string serverAddress;
};

/// Opens the network. Every other call does so too, when it is the first.
QX_API ServerResult QXCallsInit();
/// 0 when the library is ready for use.
QX_API ServerResult QXGetQXCallsState();

/// kErrAlreadyAttached comes with the valid handle too. A server that does not exist gives
/// kErrNoSuchObject, and one that cannot be reached by its name kErrNoRouteToServer.
QX_API ServerResult QXAttachToFileServer(std::string_view serverName, ConnectionHandle& connection);
QX_API ServerResult QXDetachFromFileServer(ConnectionHandle connection);

/// These find an existing connection, or answer kErrNoConnectionToServer.
QX_API ServerResult QXGetConnectionHandle(std::string_view serverName,
                                          ConnectionHandle& connection);
QX_API ServerResult QXGetConnectionIDFromAddress(std::string_view address,
                                                 ConnectionHandle& connection);

QX_API ServerResult QXGetDefaultConnectionID(ConnectionHandle& connection);
QX_API ServerResult QXGetConnectionList(std::vector<ConnectionHandle>& connections);
QX_API std::size_t QXGetMaximumConnections();
QX_API ServerResult QXGetConnectionStatus(ConnectionHandle connection, CONNECT_INFO& info);

/// The number under which the server lists this workstation.
QX_API ServerResult QXGetConnectionNumber(ConnectionHandle connection, std::uint16_t& number);
/// Who is logged in under that number; kErrNoSuchObject for nobody.
QX_API ServerResult QXGetConnectionInformation(ConnectionHandle connection, std::uint16_t number,
                                               BinderyObject& user);

/// Logs in to the server's bindery. An unknown name and a wrong password both give kErrNotFound.
/// With kErrPasswordExpiredInGrace the login has succeeded, and used up one grace login.
QX_API ServerResult QXLoginToFileServer(ConnectionHandle connection, std::string_view name,
                                        BinderyType type, std::string_view password);
