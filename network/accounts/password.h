#pragma once

#include "network/accounts/account.h"

namespace network {

/// An account's password and its last few, kept as salted hashes. A bindery's ignore case.
class QX_API Password {
public:
    static constexpr std::size_t kMaxCharacters = 128;

    explicit Password(Account account) : account(std::move(account)) {}

    /// Nothing matches until one has been stored, if only an empty one.
    bool Matches(std::string_view text) const;
    /// Whether there is one that has to be typed.
    bool IsNeeded() const;

    /// Whatever the account's rules say.
    void Store(std::string_view text) const;
    /// Refuses one that is too short or was used before, as the account's rules say, and starts
    /// the new one's time and grace logins.
    void Renew(std::string_view text, std::time_t now) const;

private:
    std::vector<std::string> HashesNewestFirst() const;
    std::string Normalized(std::string_view text) const;
    bool WasUsed(std::string_view text) const;

    Account account;
};

}  // namespace network
