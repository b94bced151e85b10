#pragma once

#include <string>
#include <string_view>

#include "client/common/connection_handle.h"
#include "client/common/results.h"
#include "platform/system/export.h"

enum class LoginState { kNone, kLoggedIn, kAuthenticated };

/// A connection to a server, ready for use. Making one attaches, and authenticates or asks for a
/// login if need be; it shows every failure itself, so callers only test IsValid. The connection
/// stays with the workstation, so making it again is cheap, and copies share it.
class QX_API NConnectionID {
public:
    static constexpr ConnectionHandle kInvalidHandle = 0xFFFF;
    static constexpr int kUnknownServerType = -1;

    /// Takes the server's name, or the full name of its object; only with that can a server be
    /// reached that is known by its address alone.
    explicit NConnectionID(std::string_view server, bool attachOnly = false);

    /// Attaches without a login and tells the user nothing, whatever fails: for whoever only asks
    /// what a server is, as a menu does to learn whether a command may be chosen. The command
    /// itself connects as usual, and so tells why it cannot.
    static NConnectionID Quietly(std::string_view server);

    /// Whether a failure with that code is one of a connection that could not be made, which has
    /// told the user why as it failed, so that whoever meets it says nothing more: a server that
    /// cannot be reached.
    static bool HasTold(ServerResult error) { return error == kErrNoRouteToServer; }

    /// While one lives, a server that cannot be reached is told of once, however many connections
    /// to it fail meanwhile: for a step of the user's that asks several parts to write, each
    /// through a connection of its own.
    class QX_API TellingOnce {
    public:
        TellingOnce();
        ~TellingOnce();
        TellingOnce(const TellingOnce&) = delete;
        TellingOnce& operator=(const TellingOnce&) = delete;

        /// Whether the user is yet to be told that: always, unless one lives and it has been
        /// told meanwhile, as that an entry has gone, which each part that writes to it finds.
        static bool IsNew(int message);
    };

    bool IsValid() const { return handle != kInvalidHandle; }
    /// Why it is not valid: never 0 then, also after a login that the user has cancelled.
    ServerResult Error() const { return error; }
    ConnectionHandle ConnID() const { return handle; }
    operator ConnectionHandle() const { return handle; }
    /// A handle is never 0, so testing one says nothing: ask IsValid.
    explicit operator bool() const = delete;

    /// In capitals, without the containers.
    const std::string& ServerName() const { return serverName; }
    /// kServerTypeDirectory and the like, or kUnknownServerType.
    int ServerType() const;
    LoginState ConnectionType() const { return loginState; }

private:
    enum class Telling { kTell, kQuiet };
    NConnectionID(std::string_view server, Telling telling);

    ServerResult Attach(std::string_view objectName, Telling telling);
    ServerResult EnsureLogin();
    void ReportAttachFailure(bool attachOnly) const;

    std::string serverName;
    ConnectionHandle handle = kInvalidHandle;
    ServerResult error = kSuccess;
    LoginState loginState = LoginState::kNone;
    mutable int serverType = kUnknownServerType;
};
