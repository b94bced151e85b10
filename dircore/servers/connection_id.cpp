#include "dircore/servers/connection_id.h"

#include <set>

#include "client/qxcalls/connections.h"
#include "client/qxcalls/server_info.h"
#include "client/qxnet/objects.h"
#include "client/qxnet/servers.h"
#include "dircore/contexts.h"
#include "dircore/names.h"
#include "dircore/servers/bind_login_dialog.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "platform/system/text.h"
#include "platform/windows/dialog.h"
#include "resources/dircore/strings.h"

namespace {

bool IsOutOfSlots(ServerResult result) {
    return result == kErrServerSlotsFull || result == kErrConnectionTableFull;
}

/// Goes by the address that the server's object holds.
bool AttachByAddress(std::string_view serverObject, ConnectionHandle& handle) {
    const DsContext context;
    std::vector<DsValue> addresses;
    if (UseFullNames(context) != kSuccess) return false;
    ReadAttributeValues(context, serverObject, "Network Address", addresses);
    for (const DsValue& value : addresses) {
        const auto* address = std::get_if<Net_Address_T>(&value);
        if (address && address->type == kAddressIpx) {
            return QXDSGetConnectionSlot(address->bytes, handle) == kSuccess;
        }
    }
    return false;
}

/// The servers told of as unreachable while a TellingOnce lives, and how many live.
int tellingOnce = 0;
std::set<std::string> toldUnreachable;
std::set<int> toldMessages;

bool HasStatus(ConnectionHandle handle, std::uint16_t flag) {
    CONNECT_INFO status;
    return QXGetConnectionStatus(handle, status) == kSuccess && (status.flags & flag);
}

}  // namespace

NConnectionID::TellingOnce::TellingOnce() {
    ++tellingOnce;
}

NConnectionID::TellingOnce::~TellingOnce() {
    if (--tellingOnce == 0) {
        toldUnreachable.clear();
        toldMessages.clear();
    }
}

bool NConnectionID::TellingOnce::IsNew(int message) {
    return tellingOnce == 0 || toldMessages.insert(message).second;
}

NConnectionID::NConnectionID(std::string_view server, bool attachOnly)
    : serverName(ToUpper(MakeShortName(server))) {
    error = Attach(server, Telling::kTell);
    if (error != kSuccess) {
        ReportAttachFailure(attachOnly);
    } else if (!attachOnly) {
        error = EnsureLogin();
    }
    if (error != kSuccess) handle = kInvalidHandle;
}

NConnectionID NConnectionID::Quietly(std::string_view server) {
    return NConnectionID(server, Telling::kQuiet);
}

NConnectionID::NConnectionID(std::string_view server, Telling telling)
    : serverName(ToUpper(MakeShortName(server))) {
    error = Attach(server, telling);
    if (error != kSuccess) handle = kInvalidHandle;
}

int NConnectionID::ServerType() const {
    if (!IsValid()) return kUnknownServerType;
    if (serverType == kUnknownServerType && QXGetFileServerType(handle, serverType) != kSuccess) {
        serverType = kUnknownServerType;
    }
    return serverType;
}

ServerResult NConnectionID::Attach(std::string_view objectName, Telling telling) {
    ServerResult result = kSuccess;
    do {
        result = QXAttachToFileServer(serverName, handle);
    } while (IsOutOfSlots(result) && telling == Telling::kTell &&
             ShowMessage(str::kNoConnectionSlots, MB_RETRYCANCEL | MB_ICONEXCLAMATION) == IDRETRY);

    if (result == kErrAlreadyAttached) return kSuccess;
    const bool hasObject = objectName.size() > serverName.size();
    if (result == kErrNoRouteToServer && hasObject && AttachByAddress(objectName, handle))
        return kSuccess;
    return result;
}

ServerResult NConnectionID::EnsureLogin() {
    if (ServerType() == kServerTypeDirectory && QXDSAuthenticate(handle) == kSuccess &&
        HasStatus(handle, kConnectionAuthenticated)) {
        loginState = LoginState::kAuthenticated;
        return kSuccess;
    }
    if (!HasStatus(handle, kConnectionLoggedIn)) {
        if (const ServerResult result = qxdirkit::LogInToBindery(handle, serverName)) return result;
    }
    loginState = LoginState::kLoggedIn;
    return kSuccess;
}

void NConnectionID::ReportAttachFailure(bool attachOnly) const {
    if (error == kErrNoSuchObject || error == kErrWildcardNotAllowed) {
        if (!attachOnly) ShowWarning(str::kServerNotFound);
    } else if (error == kErrNoRouteToServer) {
        if (tellingOnce > 0 && !toldUnreachable.insert(serverName).second) return;
        ShowError(str::kNoRouteToServer, serverName);
    } else {
        // Whatever else failed, the caller only learns that the connection is not valid.
        NFatalMsgDlg::Display(str::kFileSystemModule, str::kAttachFailed, 0, error);
    }
}
