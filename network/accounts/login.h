#pragma once

// The rules of logging in. A failure is returned rather than thrown, since what it has recorded
// about an intruder must be kept.

#include "client/common/results.h"
#include "network/accounts/account.h"

namespace network {

struct LoginAttempt {
    std::string_view password;
    Net_Address_T station;
    std::time_t now = 0;
    /// At how many other stations the account is logged in.
    int otherLogins = 0;
};

/// Whether the result of LogIn lets the user in.
constexpr bool IsAdmitted(int result) {
    return result == kSuccess || result == kErrPasswordExpiredInGrace;
}

/// Checks the password and then every restriction, and records the login. A wrong password gives
/// kErrNotFound, and nothing about the account but an intruder's lock is told without the right
/// one.
QX_API ServerResult LogIn(const Account& account, const LoginAttempt& attempt);

/// The account's own change of its password; the attempt holds the old one.
QX_API DsResult ChangePassword(const Account& account, const LoginAttempt& attempt,
                               std::string_view newPassword);

}  // namespace network
