#pragma once

// What a server says about itself. None of it needs a login.

#include <ctime>
#include <string>

#include "client/common/client_version.h"
#include "client/common/results.h"
#include "client/common/server_constants.h"
#include "platform/system/export.h"

struct ServerInformation {
    std::string name;
    ClientVersion version;
    std::uint16_t maxConnections = 0;
    /// The number of slots; not all of them need hold a volume.
    std::uint16_t maxVolumes = 0;
    /// The levels of fault tolerance and of transaction tracking.
    std::uint8_t sftLevel = 0;
    std::uint8_t ttsLevel = 0;
};

struct ServerDescription {
    std::string company;
    std::string revision;
    std::string revisionDate;
    std::string legalNotice;
};

/// kServerTypeDirectory and the like.
QX_API ServerResult QXGetFileServerType(ConnectionHandle connection, int& type);
QX_API ServerResult QXGetFileServerName(ConnectionHandle connection, std::string& name);
QX_API ServerResult QXGetFileServerInformation(ConnectionHandle connection,
                                               ServerInformation& information);
QX_API ServerResult QXGetFileServerDescription(ConnectionHandle connection,
                                               ServerDescription& description);

inline constexpr std::uint16_t kServerVersionTooLow = 0x0001;
/// kServerVersionTooLow if the server is older than `wanted`; 0 if not, or if it cannot be asked.
QX_API std::uint16_t QXCheckServerVersion(ConnectionHandle connection, ClientVersion wanted);

/// The server's clock, in local time and in seconds since 1970.
QX_API ServerResult QXGetFileServerDateAndTime(ConnectionHandle connection, std::tm& local);
QX_API ServerResult QXGetFileServerUTCTime(ConnectionHandle connection, std::time_t& time);
