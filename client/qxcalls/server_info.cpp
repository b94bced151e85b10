#include "client/qxcalls/server_info.h"

#include "client/qxcalls/internal/call.h"
#include "platform/system/time.h"

using namespace qxcalls;
using network::Server;

namespace {

constexpr std::uint16_t kLicensedConnections = 250;
constexpr std::uint16_t kVolumeSlots = 64;
constexpr std::uint8_t kSftLevel = 2;
constexpr std::uint8_t kTtsLevel = 3;

/// Stores what `ask(server)` answers.
template <typename Answer, typename Ask>
ServerResult AskServer(std::string_view call, ConnectionHandle handle, Answer& answer, Ask&& ask) {
    return KeptServerCall(call, handle, [&](Network&, const Connection& connection) {
        answer = std::invoke(ask, connection.server);
    });
}

}  // namespace

ServerResult QXGetFileServerType(ConnectionHandle connection, int& type) {
    return AskServer(__func__, connection, type, &Server::type);
}

ServerResult QXGetFileServerName(ConnectionHandle connection, std::string& name) {
    return AskServer(__func__, connection, name, &Server::name);
}

ServerResult QXGetFileServerInformation(ConnectionHandle connection,
                                        ServerInformation& information) {
    return AskServer(__func__, connection, information, [](const Server& server) {
        return ServerInformation{server.name,  server.Version(), kLicensedConnections,
                                 kVolumeSlots, kSftLevel,        kTtsLevel};
    });
}

ServerResult QXGetFileServerDescription(ConnectionHandle connection,
                                        ServerDescription& description) {
    return AskServer(__func__, connection, description, [](const Server& server) {
        return ServerDescription{std::string(Server::kCompany), server.Revision(),
                                 std::string(server.RevisionDate()), "All rights reserved."};
    });
}

std::uint16_t QXCheckServerVersion(ConnectionHandle connection, ClientVersion wanted) {
    ClientVersion version;
    if (AskServer(__func__, connection, version, &Server::Version) != kSuccess) return 0;
    return version < wanted ? kServerVersionTooLow : 0;
}

ServerResult QXGetFileServerDateAndTime(ConnectionHandle connection, std::tm& local) {
    return AskServer(__func__, connection, local,
                     [](const Server& server) { return ToLocalTime(server.Now()); });
}

ServerResult QXGetFileServerUTCTime(ConnectionHandle connection, std::time_t& time) {
    return AskServer(__func__, connection, time, &Server::Now);
}
