#pragma once

#include "network/accounts/login.h"

namespace network {

/// This workstation and its login, which lasts until the next. The workstation's folder holds a
/// random key; the network keeps, under a hash of that key, who has logged in there.
class QX_API Workstation {
public:
    explicit Workstation(Network& network) : network(network) {}

    /// The address that restrictions are checked against.
    Net_Address_T Address() const;

    /// Makes the user who logged in last the directory's caller, if that user still exists.
    void Resume() const;
    /// The user that a full name stands for. Refuses with kErrNoSuchEntry.
    EntryId FindUser(std::string_view fullName) const;
    /// Unless the result IsAdmitted, the former login stays.
    ServerResult LogIn(EntryId user, std::string_view password) const;

    /// An attempt from here, at this moment.
    LoginAttempt Attempt(const Account& account, std::string_view password) const;

private:
    void PublishAddresses(EntryId user) const;

    Network& network;
};

}  // namespace network
