#include "network/accounts/login.h"

#include <algorithm>
#include <climits>

#include "network/accounts/password.h"
#include "network/store/refusal.h"

namespace network {
namespace {

constexpr std::int32_t kMinute = 60;
constexpr std::int32_t kDefaultIntruderLimit = 7;
constexpr std::int32_t kDefaultAttemptInterval = 30 * kMinute;
constexpr std::int32_t kDefaultLockoutInterval = 15 * kMinute;

constexpr std::string_view kLocked = "Locked By Intruder";
constexpr std::string_view kAttempts = "Login Intruder Attempts";
constexpr std::string_view kResetTime = "Login Intruder Reset Time";
constexpr std::string_view kGraceRemaining = "Login Grace Remaining";

void ForgetIntruder(const Account& account) {
    if (account.Flag(kLocked)) account.Set(kLocked, {false});
    if (account.Number(kAttempts)) account.Set(kAttempts, {});
    if (account.Number(kResetTime)) account.Set(kResetTime, {});
}

void RecordIntruder(const Account& account, const LoginAttempt& attempt) {
    const Account rules = account.Authority();
    if (!rules.Flag("Detect Intruder")) return;
    const auto resetAfter = [&](std::string_view interval, std::int32_t fallback) {
        account.SetTime(kResetTime, attempt.now + rules.Number(interval).value_or(fallback));
    };

    const std::int32_t attempts = std::min(account.Number(kAttempts).value_or(0), INT_MAX - 1) + 1;
    account.Set(kAttempts, {attempts});
    account.Set("Login Intruder Address", {attempt.station});
    if (!account.Number(kResetTime)) {
        resetAfter("Intruder Attempt Reset Interval", kDefaultAttemptInterval);
    }
    if (rules.Flag("Lockout After Detection") &&
        attempts >= rules.Number("Login Intruder Limit").value_or(kDefaultIntruderLimit)) {
        account.Set(kLocked, {true});
        resetAfter("Intruder Lockout Reset Interval", kDefaultLockoutInterval);
    }
}

ServerResult ProveIdentity(const Account& account, const LoginAttempt& attempt) {
    if (account.HasPassed(kResetTime, attempt.now)) ForgetIntruder(account);
    if (account.Flag(kLocked)) return kErrIntruderLockout;
    if (!Password(account).Matches(attempt.password)) {
        RecordIntruder(account, attempt);
        return kErrNotFound;
    }
    ForgetIntruder(account);
    return kSuccess;
}

/// The map has a bit for each half hour of the week, from Sunday 00:00 universal time.
bool IsAllowedTime(const Account& account, std::time_t now) {
    constexpr int kHalfHoursInDay = 48;
    const auto map = account.Value<Octet_String_T>("Login Allowed Time Map");
    if (!map) return true;
    std::tm time{};
    gmtime_r(&now, &time);
    const std::size_t bit = time.tm_wday * kHalfHoursInDay + time.tm_hour * 2 + time.tm_min / 30;
    return bit / CHAR_BIT < map->bytes.size() && (map->bytes[bit / CHAR_BIT] >> bit % CHAR_BIT & 1);
}

/// An address allows one node of a network, or all of them. The socket does not count.
bool Covers(const Net_Address_T& allowed, const Net_Address_T& station) {
    constexpr std::size_t kNetworkBytes = 4;
    constexpr std::string_view kEveryNode = "\xFF\xFF\xFF\xFF\xFF\xFF";
    const std::string network = station.bytes.substr(0, kNetworkBytes);
    const std::string node = station.bytes.substr(kNetworkBytes, kEveryNode.size());
    return allowed.type == station.type &&
           (allowed.bytes.starts_with(network + node) ||
            allowed.bytes.starts_with(network + std::string(kEveryNode)));
}

bool IsAllowedStation(const Account& account, const Net_Address_T& station) {
    const std::vector<DsValue> allowed = account.Values("Network Address Restriction");
    return allowed.empty() || std::ranges::any_of(allowed, [&](const DsValue& address) {
               return Covers(std::get<Net_Address_T>(address), station);
           });
}

ServerResult CheckCredit(const Account& account) {
    if (account.Value<bool>("Allow Unlimited Credit").value_or(true)) return kSuccess;
    const std::optional<std::int32_t> balance = account.Number("Account Balance");
    if (!balance) return kErrNoAccountBalance;
    const bool overdrawn = *balance < account.Number("Minimum Account Balance").value_or(0);
    return overdrawn ? kErrCreditLimitExceeded : kSuccess;
}

ServerResult CheckRestrictions(const Account& account, const LoginAttempt& attempt) {
    if (account.Flag("Login Disabled") || account.HasPassed("Login Expiration Time", attempt.now)) {
        return kErrAccountDisabled;
    }
    if (!IsAllowedTime(account, attempt.now)) return kErrUnauthorizedTime;
    if (!IsAllowedStation(account, attempt.station)) return kErrUnauthorizedStation;
    if (attempt.otherLogins >= account.Number("Login Maximum Simultaneous").value_or(INT_MAX)) {
        return kErrTooManyConnections;
    }
    return CheckCredit(account);
}

/// Null where grace logins are not limited.
std::optional<std::int32_t> GraceLoginsLeft(const Account& account) {
    const std::optional<std::int32_t> limit = account.Number("Login Grace Limit");
    return limit ? account.Number(kGraceRemaining).value_or(*limit) : limit;
}

ServerResult CheckPasswordAge(const Account& account, std::time_t now) {
    if (!account.HasPassed("Password Expiration Time", now)) return kSuccess;
    return GraceLoginsLeft(account).value_or(1) > 0 ? kErrPasswordExpiredInGrace
                                                    : kErrPasswordExpiredNoGrace;
}

}  // namespace

ServerResult LogIn(const Account& account, const LoginAttempt& attempt) {
    if (const ServerResult refusal = ProveIdentity(account, attempt)) return refusal;
    if (const ServerResult refusal = CheckRestrictions(account, attempt)) return refusal;
    const ServerResult result = CheckPasswordAge(account, attempt.now);
    if (!IsAdmitted(result)) return result;

    if (const auto left = GraceLoginsLeft(account); left && result == kErrPasswordExpiredInGrace) {
        account.Set(kGraceRemaining, {*left - 1});
    }
    account.Set("Last Login Time", account.Values("Login Time"));
    account.SetTime("Login Time", attempt.now);
    return result;
}

DsResult ChangePassword(const Account& account, const LoginAttempt& attempt,
                        std::string_view newPassword) {
    const ServerResult identity = ProveIdentity(account, attempt);
    if (identity == kErrNotFound) return kErrBadPassword;
    if (identity != kSuccess) return ToDsResult(identity);

    Require(account.Value<bool>("Password Allow Change").value_or(true), kErrNoAccess);
    Require(IsAdmitted(CheckPasswordAge(account, attempt.now)), kErrPasswordExpired);
    Password(account).Renew(newPassword, attempt.now);
    return kSuccess;
}

}  // namespace network
