/*
 * Exercises logging in and password handling against a test network, from the restrictions that
 * refuse an account to the record a login leaves behind. GoogleTest builds a new fixture for each
 * test, so changed attributes, passwords and logins do not carry over. A test typically sets
 * attributes on an entry, tries a login or a password change, then compares the result code and
 * what the directory now holds. Checks that depend on the hour go through a helper that takes the
 * time as an argument, so nothing has to wait.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "client/qxcalls/connections.h"
#include "client/qxnet/login.h"
#include "client/qxnet/names.h"
#include "network/accounts/workstation.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "platform/system/time.h"
#include "tests/support/network/test_network.h"

namespace {

using network::Attribute;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kAnn = "Ann.Sales.Acme";
// Fay's container counts wrong passwords and locks after three, while Ann's does not count them.
// The lockout tests rely on that difference.
constexpr const char* kFay = "Fay.Finance.Acme";
constexpr std::int32_t kLongAgo = 1000;
// Expiration times are 32-bit seconds since 1970. This one lies 65,535 below the largest such
// value, in January 2038.
constexpr std::int32_t kFarAhead = 0x7FFF0000;
constexpr std::int32_t kMinute = 60;

class Accounts : public testing::Test {
protected:
    // The flags decide the form in which names come back. WhoAmI must answer in the form of kAnn,
    // since tests compare the two directly.
    Accounts() { ChangeContextFlags(context, kContextTypelessNames, kContextRelativeNames); }

    // Every failure becomes "nobody", so a test that needs the reason has to look at the result
    // code of another call.
    std::string WhoAmI() {
        std::string name;
        return QXDSWhoAmI(context, name) == kSuccess ? name : "nobody";
    }

    Net_Address_T Station() { return network::Workstation(network::Network::Current()).Address(); }

    // Logs in from this workstation as if the clock read `now`. The callback returns nothing, so
    // its result comes out through the captured variable. Without a password argument the login is
    // tried with an empty one.
    ServerResult LogInAt(std::time_t now, const char* user, std::string_view password = {}) {
        ServerResult result = kSuccess;
        network.Do([&](network::Network& inside) {
            result =
                LogIn(network::Account(inside, network.IdOf(user)), {password, Station(), now});
        });
        return result;
    }

    // The stored login goes first, so that the restarted program does not find it. The directory
    // still counts the login made from the former workstation.
    void BecomeAnotherWorkstation() {
        std::filesystem::remove(network.Home() / "LOGIN.INI");
        network.Restart();
    }

    // Declared before the context, so it is built first and destroyed last.
    TestNetwork network;
    DsContext context;
};

// Runs each case through a directory login and a bindery login and expects the same code from
// both.
TEST_F(Accounts, TheSameRestrictionsDecideDirectoryAndBinderyLogins) {
    // An IPX address is 4 bytes of network, 6 of node and 2 of socket. The cases below show that a
    // node or socket of all 0xFF bytes matches whatever the station has there.
    const std::string net = Station().bytes.substr(0, 4);
    const auto only = [](const std::string& bytes) {
        return Attribute{"Network Address Restriction", {Net_Address_T{kAddressIpx, bytes}}};
    };
    // With credit limited, a missing balance is an error of its own. A balance of -1 is refused
    // when no minimum is set, while -5 passes against a minimum of -5, so reaching the minimum
    // exactly is allowed.
    const Attribute limited = {"Allow Unlimited Credit", {false}};
    // With no grace limit set, an expired password still counts as in grace. The last case needs
    // both a limit and a remaining count of 0 to be refused.
    const Attribute expired = {"Password Expiration Time", {kLongAgo}};
    const std::pair<std::vector<Attribute>, ServerResult> cases[] = {
        {{{"Login Disabled", {true}}}, kErrAccountDisabled},
        {{{"Login Disabled", {false}}}, kSuccess},
        {{{"Login Expiration Time", {kLongAgo}}}, kErrAccountDisabled},
        {{{"Login Expiration Time", {kFarAhead}}}, kSuccess},
        {{{"Locked By Intruder", {true}}}, kErrIntruderLockout},
        {{{"Login Allowed Time Map", {Octet_String_T{std::string(42, 0)}}}}, kErrUnauthorizedTime},
        {{only(net + "other!\xFF\xFF")}, kErrUnauthorizedStation},
        {{only("else" + std::string(8, '\xFF'))}, kErrUnauthorizedStation},
        {{only(net + std::string(8, '\xFF'))}, kSuccess},
        {{only(Station().bytes.substr(0, 10) + "\xFF\xFF")}, kSuccess},
        {{limited}, kErrNoAccountBalance},
        {{limited, {"Account Balance", {-1}}}, kErrCreditLimitExceeded},
        {{limited, {"Account Balance", {-5}}, {"Minimum Account Balance", {-5}}}, kSuccess},
        {{expired}, kErrPasswordExpiredInGrace},
        {{expired, {"Login Grace Limit", {3}}, {"Login Grace Remaining", {0}}},
         kErrPasswordExpiredNoGrace},
    };
    ConnectionHandle ledger = kNoConnection;
    ASSERT_EQ(QXAttachToFileServer("LEDGER", ledger), kSuccess);
    const auto set = [&](const std::string& attribute, const std::vector<DsValue>& values) {
        network.Set(kAnn, attribute, values);
        network.SetBinderyValues("LEDGER", "GUS", attribute, values);
    };

    for (const auto& [attributes, expected] : cases) {
        SCOPED_TRACE(attributes.back().name);
        for (const auto& [name, values] : attributes) set(name, values);
        EXPECT_EQ(network.TryLogIn(kAnn), expected);
        EXPECT_EQ(QXLoginToFileServer(ledger, "GUS", BinderyType::kUser, ""), expected);
        // Empty values clear what this case set. Otherwise a leftover such as "Login Disabled"
        // would decide the cases after it.
        for (const Attribute& attribute : attributes) set(attribute.name, {});
    }
}

TEST_F(Accounts, TheTimeMapCountsHalfHoursFromSundayInUniversalTime) {
    constexpr std::time_t kMondayNineThirty = 1'700'472'600;
    std::string map(42, 0);
    // Monday 9:30 is half hour 48 + 19 = 67 of the week; 67 / 8 gives byte 8, and the remainder 3
    // gives the bit, counted from the lowest. The 42 bytes hold 7 * 48 = 336 half hours.
    map[8] = 1 << 3;  // Bit 48 + 19.
    network.Set(kAnn, "Login Allowed Time Map", {Octet_String_T{map}});

    // One second earlier still belongs to bit 66, and thirty minutes later is already bit 68, so
    // the allowed span includes its start and excludes its end.
    EXPECT_EQ(LogInAt(kMondayNineThirty - 1, kAnn), kErrUnauthorizedTime);
    EXPECT_EQ(LogInAt(kMondayNineThirty, kAnn), kSuccess);
    EXPECT_EQ(LogInAt(kMondayNineThirty + 30 * kMinute, kAnn), kErrUnauthorizedTime);
    EXPECT_EQ(network.Value(kAnn, "Login Time"), std::to_string(kMondayNineThirty));
}

TEST_F(Accounts, WrongPasswordsLockTheAccountForAWhile) {
    constexpr std::time_t kStart = 1'700'000'000;
    constexpr std::time_t kLater = kStart + 30 * kMinute;
    for (int i = 0; i < 2; ++i) EXPECT_EQ(LogInAt(kStart, kFay, "guess"), kErrNotFound);
    EXPECT_EQ(network.Value(kFay, "Login Intruder Attempts"), "2");

    // The count starts again once its interval is over.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LogInAt(kLater, kFay, "guess"), kErrNotFound);
    // The third wrong password sets the lock but is itself still answered with kErrNotFound. Had
    // the two earlier attempts still counted, the lock would have come sooner.
    EXPECT_EQ(network.Value(kFay, "Locked By Intruder"), "true");
    EXPECT_EQ(network.RawValues(kFay, "Login Intruder Address").at(0), DsValue(Station()));
    // The lock holds against the right password too, until the full 15 minutes have passed. The
    // login that then succeeds also clears the lock and the count.
    EXPECT_EQ(LogInAt(kLater + 15 * kMinute - 1, kFay), kErrIntruderLockout);

    EXPECT_EQ(LogInAt(kLater + 15 * kMinute, kFay), kSuccess);
    EXPECT_EQ(network.Value(kFay, "Locked By Intruder"), "false");
    EXPECT_THAT(network.Values(kFay, "Login Intruder Attempts"), IsEmpty());
}

TEST_F(Accounts, AttemptsAreCountedOnlyWhereTheContainerAsksForIt) {
    const std::string before = network.DirectorySnapshot();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(network.TryLogIn(kAnn, "guess"), kErrNotFound);
    // Ten failures leave no trace in the directory, and the login made before them stays in force.
    EXPECT_EQ(network.DirectorySnapshot(), before);
    EXPECT_EQ(WhoAmI(), "Admin.Acme");

    // Counting goes on without locking: four wrong old passwords pass the limit of three, yet Fay
    // can still log in. Failed password changes count just as failed logins do.
    network.Set("Finance.Acme", "Lockout After Detection", {false});
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(QXDSChangeObjectPassword(context, kFay, "guess", "long enough"), kErrBadPassword);
    }
    EXPECT_EQ(network.Value(kFay, "Login Intruder Attempts"), "4");
    EXPECT_THAT(network.DirectorySnapshot(), HasSubstr("Fay.Finance.Acme: Login Intruder Address"));
    EXPECT_EQ(network.TryLogIn(kFay), kSuccess);
}

TEST_F(Accounts, GraceLoginsRunOutUnlessThePasswordIsChanged) {
    constexpr std::int32_t kInterval = 1000 * kMinute;
    network.Set(kAnn, "Password Expiration Interval", {kInterval});
    network.Set(kAnn, "Password Expiration Time", {kLongAgo});
    network.Set(kAnn, "Login Grace Limit", {2});
    // This code reports a warning, not a refusal: the login has taken place, as WhoAmI shows next.
    // A limit of 2 gives two such logins, and the third is refused.
    EXPECT_EQ(network.TryLogIn(kAnn), kErrPasswordExpiredInGrace);
    EXPECT_EQ(WhoAmI(), kAnn);
    EXPECT_EQ(network.TryLogIn(kAnn), kErrPasswordExpiredInGrace);
    EXPECT_EQ(network.TryLogIn(kAnn), kErrPasswordExpiredNoGrace);
    // Once the grace logins are used up, the user can no longer change the password, so the
    // administrator has to set a new one.
    EXPECT_EQ(QXDSChangeObjectPassword(context, kAnn, "", "fresh"), kErrPasswordExpired);

    network.LogInAs("Admin.Acme");
    ASSERT_EQ(QXDSGenerateObjectKeyPair(context, kAnn, "fresh"), kSuccess);
    EXPECT_EQ(network.Value(kAnn, "Login Grace Remaining"), "2");
    // The new expiry is counted from the real clock, hence the tolerance of five minutes.
    EXPECT_NEAR(std::stol(network.Value(kAnn, "Password Expiration Time")),
                CurrentTime() + kInterval, 5 * kMinute);
    EXPECT_EQ(network.TryLogIn(kAnn, "fresh"), kSuccess);
}

TEST_F(Accounts, APasswordIsKeptOnlyAsASaltedHash) {
    ASSERT_EQ(QXDSGenerateObjectKeyPair(context, kAnn, "Tangerine-7"), kSuccess);
    ASSERT_EQ(QXDSGenerateObjectKeyPair(context, kFay, "Tangerine-7"), kSuccess);
    EXPECT_EQ(network.TryLogIn(kAnn), kErrNotFound);
    EXPECT_EQ(network.TryLogIn(kAnn, "tangerine-7"), kErrNotFound);
    EXPECT_EQ(network.TryLogIn(kAnn, "Tangerine-7"), kSuccess);

    const std::string rows = network.Snapshot();
    const std::size_t first = rows.find("$argon2");
    ASSERT_NE(first, std::string::npos);
    // Takes the first hash up to the end of its row and looks for it again further on. Both
    // accounts have the same password, so a second match would mean that the hashes were made
    // without differing salts.
    EXPECT_EQ(rows.find(rows.substr(first, rows.find('\n', first) - first), first + 1),
              std::string::npos);
    // Looks through every file in the home folder, not just the database, for the readable part of
    // the password.
    for (const auto& file : std::filesystem::directory_iterator(network.Home())) {
        std::ifstream stream(file.path());
        EXPECT_EQ(std::string(std::istreambuf_iterator(stream), {}).find("Tangerine"),
                  std::string::npos);
    }
}

TEST_F(Accounts, AUserChangesThePasswordByTheAccountsRules) {
    network.Set(kAnn, "Password Minimum Length", {5});
    network.Set(kAnn, "Password Unique Required", {true});
    network.LogInAs(kAnn);

    EXPECT_EQ(QXDSGenerateObjectKeyPair(context, kFay, "taken over"), kErrNoAccess);
    EXPECT_EQ(QXDSGenerateObjectKeyPair(context, kAnn, "no old one"), kErrNoAccess);
    EXPECT_EQ(QXDSChangeObjectPassword(context, kAnn, "wrong", "first"), kErrBadPassword);
    // Length is counted in characters: these four take 8 bytes in UTF-8 and would pass a minimum
    // of 5 if bytes were counted. "first", with exactly 5, is accepted next.
    EXPECT_EQ(QXDSChangeObjectPassword(context, kAnn, "", "äöüß"), kErrPasswordTooShort);
    EXPECT_EQ(QXDSChangeObjectPassword(context, kAnn, "", "first"), kSuccess);
    EXPECT_EQ(QXDSChangeObjectPassword(context, kAnn, "first", "second"), kSuccess);
    // "first" is no longer the current password, so the refusal shows that earlier ones are
    // remembered.
    EXPECT_EQ(QXDSChangeObjectPassword(context, kAnn, "second", "first"), kErrDuplicatePassword);
    network.Set(kAnn, "Password Allow Change", {false});
    EXPECT_EQ(QXDSChangeObjectPassword(context, kAnn, "second", "third"), kErrNoAccess);
    EXPECT_EQ(network.TryLogIn(kAnn, "second"), kSuccess);
}

TEST_F(Accounts, WhoeverMayCreateAUserCanGiveItAPassword) {
    network.Grant("Sales.Acme", kAnn, kEntryBrowse | kEntryCreate);
    network.LogInAs(kAnn);
    network::Call("add", network::Access::kWrite, [](network::Network& inside) {
        inside.GetDirectory().Add("Ida.Sales.Acme", "User", {{"Surname", {"Ives"}}});
    });
    // A newly added user has no password at all, and cannot log in until a key pair has been
    // generated.
    EXPECT_EQ(network.TryLogIn("Ida.Sales.Acme"), kErrNotFound);
    EXPECT_EQ(QXDSGenerateObjectKeyPair(context, "Ida.Sales.Acme", ""), kSuccess);
    EXPECT_EQ(network.TryLogIn("Ida.Sales.Acme"), kSuccess);
}

TEST_F(Accounts, OnlyUsersAndServersHavePasswords) {
    const char* printServer = "PrintHost.Services.Acme";
    EXPECT_EQ(QXDSGenerateObjectKeyPair(context, "Staff.Acme", "x"), kErrIllegalAttribute);
    EXPECT_EQ(QXDSGenerateObjectKeyPair(context, printServer, "x"), kSuccess);
    EXPECT_EQ(QXDSChangeObjectPassword(context, printServer, "", "y"), kErrBadPassword);
    EXPECT_EQ(QXDSChangeObjectPassword(context, printServer, "x", ""), kSuccess);
    EXPECT_EQ(network.TryLogIn("USER_TEMPLATE.Finance.Acme"), kErrNotFound);
}

TEST_F(Accounts, TheLoginOutlastsTheProgramUnderTheNameItWasMadeWith) {
    network.LogInAs("eve.sales.acme");
    network.Rename("Engineering.Acme", "Research");
    network.Restart();
    EXPECT_EQ(QXGetLoginProblem(), "");
    // The name typed at login leads to an entry under Engineering.Acme, and it is that entry's
    // name, in its own spelling, that is kept. Renaming the container does not alter it.
    EXPECT_EQ(WhoAmI(), "Eve.Engineering.Acme");

    // The entry must be removed under its new name, since the directory itself did follow the
    // renaming.
    network.Remove("Eve.Research.Acme");
    network.Restart();
    EXPECT_THAT(QXGetLoginProblem(), HasSubstr("qxnetwork login"));
    EXPECT_EQ(WhoAmI(), "nobody");

    network.Restart();
    // Removed after the restart, so that the next call is the one to miss it. The message has to
    // name the full path.
    std::filesystem::remove(network.Home() / "network.db");
    EXPECT_THAT(QXGetLoginProblem(), HasSubstr((network.Home() / "network.db").string()));
}

TEST_F(Accounts, EachWorkstationHasALoginOfItsOwn) {
    network.Set(kAnn, "Login Maximum Simultaneous", {1});
    network.LogInAs(kAnn);
    // A repeated login from the same workstation does not count twice against the maximum of 1.
    EXPECT_EQ(network.TryLogIn(kAnn), kSuccess);
    // Ann's login replaced the administrator's on this workstation and took its address off that
    // account.
    EXPECT_THAT(network.Values("Admin.Acme", "Network Address"), IsEmpty());

    BecomeAnotherWorkstation();
    EXPECT_EQ(WhoAmI(), "nobody");
    EXPECT_EQ(network.TryLogIn(kAnn), kErrTooManyConnections);
    network.Set(kAnn, "Login Maximum Simultaneous", {2});
    EXPECT_EQ(network.TryLogIn(kAnn), kSuccess);
    EXPECT_THAT(network.Values(kAnn, "Network Address"), SizeIs(2));
}

}  // namespace
