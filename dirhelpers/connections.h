#pragma once

// Getting at the server behind a directory object. Nothing here shows a message or asks for a
// login. Results are a directory's or a server's, so compare them by IsResult.

#include <optional>

#include "client/common/connection_handle.h"
#include "client/qxnet/context.h"

/// How far the attempt to reach a server has come.
struct DSConnResult {
    enum class State { kNone, kFound, kOpened, kWasAuthenticated, kAuthenticated };
    enum class Stage {
        kNone = 0,
        kOpening = 3,
        kReadingInformation = 4,
        kAuthenticating = 5,
        kReadingStatus = 15,
        kAttaching = 16,
    };

    /// kErrNotAuthenticated for a server that is attached but not of the workstation's tree: the
    /// connection is valid then, and the caller may log in by other means.
    int error = kSuccess;
    /// kNoConnection after any other error.
    ConnectionHandle connection = kNoConnection;
    State state = State::kNone;
    Stage failedStage = Stage::kNone;
    /// In capitals; empty for a connection that was asked for by address.
    std::string serverName;
};

/// The object's "Host Server". Without one, it succeeds and leaves `hostServer` as it is.
DsResult DSGetVolumeServerName(ContextHandle context, std::string_view object,
                               std::string& hostServer);
/// The 12 bytes of the first address of type kAddressIpx that a server's object holds.
std::optional<std::string> DSGetServerAddress(ContextHandle context, std::string_view serverObject);

// These attach if need be, and authenticate.

[[nodiscard]] DSConnResult DSGetVlxConnection(std::string_view address);
/// A server that does not answer to its name is sought at the address in `serverObject`.
[[nodiscard]] DSConnResult DSGetServerConnID(std::string_view serverName, ContextHandle context,
                                             std::string_view serverObject = {});
/// To the host server of a volume or a queue; kErrNoSuchAttribute if it has none.
[[nodiscard]] DSConnResult DSGetObjConnID(ContextHandle context, std::string_view object);

/// kConnectionLoggedIn and the like.
ServerResult DSConnStatus(ConnectionHandle connection, std::uint16_t& flags);
/// None if the server cannot be asked.
std::optional<bool> DSIsBinderyEmulatorLoaded(ConnectionHandle connection);
