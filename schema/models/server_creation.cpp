// Asking a server before its object is made.

#include "client/qxcalls/connections.h"
#include "client/qxcalls/server_info.h"
#include "client/qxnet/servers.h"
#include "dircore/servers/connection_id.h"
#include "dirhelpers/tree.h"
#include "platform/system/text.h"
#include "resources/schema/class_strings.h"
#include "resources/schema/model_strings.h"
#include "schema/messages.h"
#include "schema/models/server.h"

namespace {

// Each number is passed to one ERRORMSG call below and so tells which query failed.
enum Location { kAddress = 408, kVersion = 409, kPreferred = 410, kOwnTree = 411 };

// What CanCreate learns from the server, kept until AddObject puts it into the creation request.
struct ServerFacts {
    std::string version;
    /// The 12 bytes of its IPX address.
    std::string address;
};

void Refuse(int message) {
    SHOWMSG(HWND{}, message, str::kConsoleName, MB_OK | MB_ICONSTOP);
}

/// Whether the server already serves the tree that the console works in; none after a failure,
/// which has been reported.
std::optional<bool> IsInSameTree(ConnectionHandle connection) {
    const std::optional<std::string> tree = DSGetServerTree(connection);
    // A server for which no tree comes back counts as being outside the console's tree, so the
    // creation goes on.
    if (!tree) return false;
    // The console's own tree is found by asking its preferred server.
    ConnectionHandle preferred = kNoConnection;
    if (const DsResult result = QXGetPreferredDSServer(preferred)) {
        ERRORMSG(kPreferred, str::kNoPreferredServer, result);
        return std::nullopt;
    }
    const std::optional<std::string> ownTree = DSGetServerTree(preferred);
    // Here a missing tree is an error, unlike above: without it there is nothing to compare with.
    if (!ownTree) {
        ERRORMSG(kOwnTree, str::kServerTreeUnknown);
        return std::nullopt;
    }
    return EqualsIgnoringCase(*tree, *ownTree);
}

/// None if the server may not have an object, after the user has been told why.
std::optional<ServerFacts> CanCreate(std::string_view name) {
    const NConnectionID server(name);
    if (!server.IsValid()) return std::nullopt;
    if (server.ServerType() == kServerType310) {
        Refuse(str::kServerTooOld);
        return std::nullopt;
    }
    // Three outcomes matter: none has been reported already and ends quietly, true still needs its
    // own message, and false lets the checks go on.
    const std::optional<bool> sameTree = IsInSameTree(server);
    if (!sameTree) return std::nullopt;
    if (*sameTree) {
        Refuse(str::kServerAlreadyInTree);
        return std::nullopt;
    }

    // Address and version are asked for only after the refusals, and a failure of either query
    // stops the creation, so no object is made with just one of them.
    CONNECT_INFO status;
    if (const ServerResult result = QXGetConnectionStatus(server, status)) {
        ERRORMSG(kAddress, str::kServerAddressUnknown, result);
        return std::nullopt;
    }
    ServerDescription description;
    if (const ServerResult result = QXGetFileServerDescription(server, description)) {
        ERRORMSG(kVersion, str::kServerVersionUnknown, result);
        return std::nullopt;
    }
    return ServerFacts{ModelDSJWR_SERVER::VersionText(description.company, description.revision,
                                                      description.revisionDate),
                       status.serverAddress};
}

}  // namespace

Use<ModelDSJWR_SERVER> ModelDSJWR_SERVER::AddObject(std::string_view container,
                                                    std::string_view name) {
    // The server is asked under its short name, while the object is created under the name as
    // given. A refusal returns before anything has been created.
    const std::optional<ServerFacts> facts = CanCreate(MakeShortName(name));
    if (!facts) return nullptr;
    return Create<ModelDSJWR_SERVER>(
        container, name,
        {{"Version", Syntax::kCaseIgnoreString, facts->version},
         {"Network Address", Syntax::kNetAddress, Net_Address_T{kAddressIpx, facts->address}}});
}
