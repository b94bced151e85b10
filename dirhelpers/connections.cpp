#include "dirhelpers/connections.h"

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "client/qxcalls/server_info.h"
#include "client/qxnet/servers.h"
#include "dirhelpers/attributes.h"
#include "dirhelpers/full_name.h"
#include "dirhelpers/tree.h"
#include "platform/system/text.h"

namespace {

using State = DSConnResult::State;
using Stage = DSConnResult::Stage;

DSConnResult Failure(int error, Stage stage) {
    return {.error = error, .failedStage = stage};
}

DSConnResult Authenticate(ConnectionHandle connection) {
    std::uint8_t information = 0;
    if (const DsResult error = QXDSGetConnectionInfo(connection, information)) {
        return Failure(error, Stage::kReadingInformation);
    }
    std::uint16_t status = 0;
    if (const ServerResult error = DSConnStatus(connection, status)) {
        return Failure(error, Stage::kReadingStatus);
    }
    if ((information & kConnectionDsAuthenticated) && (status & kConnectionLoggedIn)) {
        return {.connection = connection, .state = State::kWasAuthenticated};
    }
    if (const DsResult error = QXDSAuthenticate(connection)) {
        return Failure(error, Stage::kAuthenticating);
    }
    return {.connection = connection, .state = State::kAuthenticated};
}

bool ServesCurrentTree(ConnectionHandle connection) {
    const std::optional<std::string> tree = DSGetServerTree(connection);
    if (!tree) return false;
    const std::optional<DSCurrentTree> current = DSGetCurrentTreeName();
    return !current || !current->authenticated || current->treeName == *tree;
}

DSConnResult UseAttachment(ConnectionHandle connection, State state) {
    int type = 0;
    if (const ServerResult error = QXGetFileServerType(connection, type)) {
        return Failure(error, Stage::kReadingInformation);
    }
    if (type < kServerTypeDirectory || !ServesCurrentTree(connection)) {
        return {.error = kErrNotAuthenticated, .connection = connection, .state = state};
    }
    return Authenticate(connection);
}

DSConnResult Connect(std::string_view name, ContextHandle context, std::string_view serverObject) {
    ConnectionHandle connection = kNoConnection;
    const ServerResult attached = QXAttachToFileServer(name, connection);
    if (attached == kSuccess) return UseAttachment(connection, State::kOpened);
    if (attached == kErrAlreadyAttached) return UseAttachment(connection, State::kFound);

    const auto address =
        serverObject.empty() ? std::nullopt : DSGetServerAddress(context, serverObject);
    if (!address) return Failure(attached, Stage::kAttaching);
    const DSConnResult result = DSGetVlxConnection(*address);
    return result.error == kSuccess ? result : Failure(result.error, Stage::kAttaching);
}

}  // namespace

DsResult DSGetVolumeServerName(ContextHandle context, std::string_view object,
                               std::string& hostServer) {
    DSAttrNameList list;
    const DsResult result = DSReadObjectAttributes(context, object, list, {"Host Server"});
    if (const std::string* name = list.front().First()) hostServer = *name;
    return result;
}

std::optional<std::string> DSGetServerAddress(ContextHandle context,
                                              std::string_view serverObject) {
    DSAttrNameList list;
    DSReadObjectAttributes(context, serverObject, list, {"Network Address"});
    for (const DsValue& value : list.front().values) {
        const auto* address = std::get_if<Net_Address_T>(&value);
        if (address && address->type == kAddressIpx) return address->bytes;
    }
    return std::nullopt;
}

DSConnResult DSGetVlxConnection(std::string_view address) {
    ConnectionHandle connection = kNoConnection;
    if (QXGetConnectionIDFromAddress(address, connection) != kSuccess) {
        if (const DsResult error = QXDSGetConnectionSlot(address, connection)) {
            return Failure(error, Stage::kOpening);
        }
    }
    return Authenticate(connection);
}

DSConnResult DSGetServerConnID(std::string_view serverName, ContextHandle context,
                               std::string_view serverObject) {
    const std::string name = ToUpper(serverName);
    DSConnResult result = Connect(name, context, serverObject);
    result.serverName = name;
    return result;
}

DSConnResult DSGetObjConnID(ContextHandle context, std::string_view object) {
    std::string host;
    if (const DsResult error = DSGetVolumeServerName(context, object, host)) {
        return {.error = error};
    }
    if (host.empty()) return {.error = kErrNoSuchAttribute};
    return DSGetServerConnID(DSRemoveNameFromFullName(host).value, context, host);
}

ServerResult DSConnStatus(ConnectionHandle connection, std::uint16_t& flags) {
    CONNECT_INFO status;
    const ServerResult result = QXGetConnectionStatus(connection, status);
    if (result == kSuccess) flags = status.flags;
    return result;
}

std::optional<bool> DSIsBinderyEmulatorLoaded(ConnectionHandle connection) {
    ObjectId id = 0;
    const ServerResult result = QXGetObjectID(connection, "SUPERVISOR", BinderyType::kUser, id);
    if (result != kSuccess && result != kErrNoSuchObject) return std::nullopt;
    return result == kSuccess;
}
