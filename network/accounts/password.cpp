/*
 * Each password that an account is given becomes a salted hash in a row of its own, and the row
 * with the highest serial holds the current one. Matches and IsNeeded look at that row alone,
 * while WasUsed goes through the older ones too. Renew applies the account's rules, hands the text
 * to Store and then restarts expiry and grace logins; Store by itself checks just the greatest
 * length. Text goes through Normalized before it is hashed or compared, so that both sides agree
 * on case.
 */
#include "network/accounts/password.h"

#include <algorithm>
#include <array>
#include <utility>

#include <sodium.h>

#include "network/network.h"
#include "platform/system/text.h"

namespace network {
namespace {

// `entry` is only there so that an object's passwords are removed with it.
const Tables kTables(R"(
    CREATE TABLE passwords (
        serial INTEGER PRIMARY KEY,
        account INTEGER NOT NULL,
        entry INTEGER REFERENCES entries ON DELETE CASCADE,
        hash TEXT NOT NULL);
    CREATE INDEX passwords_by_account ON passwords (account);
    CREATE INDEX passwords_by_entry ON passwords (entry);
)");

// The current password counts as one of these.
constexpr int kPasswordsRemembered = 8;

/// The empty password is no secret, and has the empty hash.
std::string Hash(const std::string& text) {
    if (text.empty()) return {};
    std::array<char, crypto_pwhash_STRBYTES> hash;
    // sodium_init gives 1 when the library is already set up, so only a negative result is a
    // failure.
    Require(sodium_init() >= 0 && crypto_pwhash_str(hash.data(), text.data(), text.size(),
                                                    crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                                    crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0,
            kErrInsufficientMemory);
    // The hash is text that ends in a zero, so the string stops there and leaves out the rest of
    // the array.
    return hash.data();
}

// The salt and cost are inside the hash. Hashing the same text twice gives different results, so a
// hash has to be verified and cannot be compared with a new one.
bool IsHashOf(const std::string& hash, const std::string& text) {
    if (hash.empty()) return text.empty();
    return sodium_init() >= 0 &&
           crypto_pwhash_str_verify(hash.c_str(), text.data(), text.size()) == 0;
}

// A required password has at least one character even where no minimum is set: no minimum and the
// flag give 1, a minimum of 5 gives 5 with or without it.
std::int64_t MinimumLength(const Account& account) {
    return std::max(account.Number("Password Minimum Length").value_or(0),
                    account.Flag("Password Required") ? 1 : 0);
}

}  // namespace

std::vector<std::string> Password::HashesNewestFirst() const {
    return account.GetNetwork().GetStore().SelectAll<std::string>(
        "SELECT hash FROM passwords WHERE account = ? ORDER BY serial DESC", account.Key());
}

std::string Password::Normalized(std::string_view text) const {
    return account.InDirectory() ? std::string(text) : ToUpper(text);
}

bool Password::Matches(std::string_view text) const {
    const std::vector<std::string> hashes = HashesNewestFirst();
    return !hashes.empty() && IsHashOf(hashes.front(), Normalized(text));
}

bool Password::IsNeeded() const {
    const std::vector<std::string> hashes = HashesNewestFirst();
    return !hashes.empty() && !hashes.front().empty();
}

// Since each row has its own salt, the text is hashed again for each one until a row matches.
bool Password::WasUsed(std::string_view text) const {
    return std::ranges::any_of(HashesNewestFirst(), [&](const std::string& hash) {
        return IsHashOf(hash, Normalized(text));
    });
}

void Password::Store(std::string_view text) const {
    Require(CharacterCount(text) <= kMaxCharacters, kErrBadPassword);
    const std::int64_t key = account.Key();
    auto& store = account.GetNetwork().GetStore();
    // Makes room first: the newest seven are skipped and the rest deleted, so the insertion below
    // brings the account back to eight at most. LIMIT -1 means no limit, which SQLite wants
    // spelled out before an OFFSET.
    store.Execute(
        "DELETE FROM passwords WHERE serial IN "
        "(SELECT serial FROM passwords WHERE account = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        key, kPasswordsRemembered - 1);
    store.Execute("INSERT INTO passwords VALUES (NULL, ?, ?, ?)", key,
                  account.InDirectory() ? std::optional(key) : std::nullopt,
                  Hash(Normalized(text)));
}

void Password::Renew(std::string_view text, std::time_t now) const {
    Require(std::cmp_greater_equal(CharacterCount(text), MinimumLength(account)),
            kErrPasswordTooShort);
    // This has to come before Store, after which the new password would be found among the used
    // ones.
    Require(!account.Flag("Password Unique Required") || !WasUsed(text), kErrDuplicatePassword);
    Store(text);

    // With an interval of 86400 the new password lasts one day from now. Without one, an expiry
    // that has passed is removed, or the new password would be expired at once; one still to come
    // is left alone.
    if (const auto interval = account.Number("Password Expiration Interval")) {
        account.SetTime("Password Expiration Time", now + *interval);
    } else if (account.HasPassed("Password Expiration Time", now)) {
        account.Set("Password Expiration Time", {});
    }
    if (const auto limit = account.Number("Login Grace Limit")) {
        account.Set("Login Grace Remaining", {*limit});
    }
}

}  // namespace network
