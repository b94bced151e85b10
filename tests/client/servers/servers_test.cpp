/*
 * Checks connections to file servers, from attaching and logging in to reading their binderies and
 * properties, on a simulated network. Attach, FlagsOf, LevelOn and Scan wrap the calls that the
 * tests repeat, and the Servers fixture supplies a separate network for each test. Tests change a
 * server's state behind a connection and then ask through the same handle, to see that answers
 * follow the change. Properties extends the fixture and runs its tests once for each of two
 * servers.
 */
#include "client/qxnet/servers.h"

#include <gmock/gmock.h>

#include "client/qxcalls/bindery.h"
#include "client/qxcalls/connections.h"
#include "client/qxcalls/files/volumes.h"
#include "client/qxcalls/server_info.h"
#include "network/network.h"
#include "network/servers/bindery.h"
#include "platform/system/time.h"
#include "tests/support/network/store_work.h"
#include "tests/support/network/test_network.h"

namespace {

using enum BinderyType;
using network::Reach;
using network::Server;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// What a directory login sets. A bindery login sets the first flag alone, as the LEDGER test
// shows.
constexpr std::uint16_t kFullLogin = kConnectionLoggedIn | kConnectionAuthenticated;

ConnectionHandle Attach(std::string_view server) {
    ConnectionHandle connection = kNoConnection;
    // The result is dropped on purpose: for a server already attached the call reports an error
    // but still fills in its handle. Tests therefore also use this to look up an existing
    // connection, and get kNoConnection when attaching fails.
    QXAttachToFileServer(server, connection);
    return connection;
}

std::uint16_t FlagsOf(ConnectionHandle connection) {
    CONNECT_INFO info;
    EXPECT_EQ(QXGetConnectionStatus(connection, info), kSuccess);
    return info.flags;
}

std::uint8_t LevelOn(ConnectionHandle connection) {
    std::uint8_t level = 0xFF;
    EXPECT_EQ(QXGetBinderyAccessLevel(connection, level), kSuccess);
    return level;
}

std::vector<std::string> Scan(ConnectionHandle connection, std::string_view pattern,
                              BinderyType type) {
    std::vector<std::string> names;
    ObjectId sequence = kScanStart;
    // A nonzero result ends the loop, whatever its reason. The call after it must report that no
    // object is left, and shows that the object argument may be omitted.
    for (BinderyObject found; !QXScanObject(connection, pattern, type, sequence, &found);) {
        names.push_back(found.name);
    }
    EXPECT_EQ(QXScanObject(connection, pattern, type, sequence), kErrNoSuchObject);
    return names;
}

class Servers : public testing::Test {
protected:
    TestNetwork network;
};

TEST_F(Servers, ThePreferredServerIsAuthenticatedFromTheStart) {
    network.Restart();
    ConnectionHandle preferred = kNoConnection;
    ASSERT_EQ(QXGetPreferredDSServer(preferred), kSuccess);
    EXPECT_EQ(FlagsOf(preferred), kFullLogin);
    std::string text;
    EXPECT_TRUE(QXIsDSServer(preferred, text));
    EXPECT_EQ(text, "ACME_TREE_______________________");
    const DsContext context;
    EXPECT_EQ(QXDSGetServerDN(context, preferred, text), kSuccess);
    // The name comes back with its type and without Acme, the container in which MAIN stands.
    EXPECT_EQ(text, "CN=MAIN");

    network.ChangeServer("MAIN", [](Server& server) { server.reach = Reach::kDown; });
    EXPECT_EQ(network.Value("MAIN.Acme", "Status"), "1");
    // The handle still exists but the server no longer answers. Asking for the preferred server
    // again then moves on to LAB.
    EXPECT_EQ(QXGetFileServerName(preferred, text), kErrNetworkReceive);
    ASSERT_EQ(QXGetPreferredDSServer(preferred), kSuccess);
    EXPECT_EQ(QXGetFileServerName(preferred, text), kSuccess);
    EXPECT_EQ(text, "LAB");
}

TEST_F(Servers, AttachingTellsWhyItFails) {
    // The order matters: MAIN is attached from the start, and Lab is already attached because the
    // row before it attached LAB. Names match in either letter case.
    const std::pair<const char*, ServerResult> cases[] = {
        {"main", kErrAlreadyAttached},  {"LAB", kSuccess},
        {"Lab", kErrAlreadyAttached},   {"NOWHERE", kErrNoSuchObject},
        {"", kErrNoSuchObject},         {"L*", kErrWildcardNotAllowed},
        {"SPARE", kErrNoRouteToServer}, {"BRANCH", kErrNoRouteToServer},
    };
    for (const auto& [name, expected] : cases) {
        ConnectionHandle connection = kNoConnection;
        EXPECT_EQ(QXAttachToFileServer(name, connection), expected) << name;
        // A handle is given on success and for a server already attached, and for no other result.
        EXPECT_EQ(connection != kNoConnection, !expected || expected == kErrAlreadyAttached)
            << name;
    }
}

TEST_F(Servers, ADroppedHandleStaysInvalid) {
    const ConnectionHandle lab = Attach("LAB");
    ASSERT_EQ(QXDetachFromFileServer(lab), kSuccess);
    ConnectionHandle found = kNoConnection;
    EXPECT_EQ(QXGetConnectionHandle("LAB", found), kErrNoConnectionToServer);
    // Attaching again before testing the old handle matters. If the new connection took over the
    // old value, the checks below would find the old handle valid again.
    const ConnectionHandle again = Attach("LAB");

    int type = 0;
    EXPECT_EQ(QXGetFileServerType(lab, type), kErrInvalidConnection);
    EXPECT_EQ(QXDetachFromFileServer(lab), kErrInvalidConnection);
    std::vector<ConnectionHandle> all;
    EXPECT_EQ(QXGetConnectionList(all), kSuccess);
    // Attach returns the handle that MAIN already has, so the list holds exactly these two and no
    // trace of the dropped one.
    EXPECT_THAT(all, ElementsAre(Attach("MAIN"), again));
}

TEST_F(Servers, AConnectionAskedAgainFollowsEveryChangeAndCostsNoStatementMeanwhile) {
    network::Store& store = network::Network::Current().GetStore();
    const ConnectionHandle lab = Attach("LAB");
    ASSERT_EQ(QXDSAuthenticate(lab), kSuccess);
    ConnectionHandle preferred = kNoConnection;
    ASSERT_EQ(QXGetDefaultConnectionID(preferred), kSuccess);
    const auto answers = [&] {
        ConnectionHandle found = kNoConnection;
        std::string name;
        // Braces evaluate the elements from left to right, so found and name are read after the
        // calls that fill them.
        return std::tuple{Attach("LAB"),
                          QXGetConnectionHandle("LAB", found),
                          found,
                          FlagsOf(lab),
                          QXGetFileServerName(lab, name),
                          name,
                          Attach("MAIN") == preferred};
    };
    const auto up = std::tuple{lab, kSuccess, lab, kFullLogin, kSuccess, std::string("LAB"), true};
    // This first round may ask the store. It has to run before the work is measured, so that the
    // second round can rely on kept answers.
    ASSERT_EQ(answers(), up);
    const std::int64_t work = StoreWork(store);
    EXPECT_EQ(answers(), up);
    EXPECT_EQ(QXDSAuthenticate(lab), kSuccess);
    EXPECT_EQ(StoreWork(store), work) << "nothing changed, so nothing is asked again";

    const auto down = [](Server& server) { server.reach = Reach::kDown; };
    std::string name;
    // So does a call that takes a transaction, which asks for the connection in it.
    std::string volume;
    const auto reached = [&] { return QXGetVolumeName(lab, 0, volume); };
    EXPECT_EQ(reached(), kSuccess);
    // Both kinds of call have just succeeded, so a kept answer that outlived this change would
    // show up as a success below.
    network.ChangeServer("LAB", down);
    EXPECT_EQ(QXGetFileServerName(lab, name), kErrNetworkReceive);
    EXPECT_EQ(reached(), kErrNetworkReceive);
    EXPECT_EQ(Attach("LAB"), kNoConnection);
    network.ChangeServer("LAB", [](Server& server) { server.reach = Reach::kByName; });
    // The expected tuple contains lab itself, so the connection survives the outage under the same
    // handle.
    EXPECT_EQ(answers(), up);
    {
        // Not committed, so the change is undone at the end of the block. Inside it the server
        // must look down, and afterwards the answers must return to what they were, not stay with
        // the abandoned state.
        const network::Transaction undone(store, network::Access::kWrite);
        network.ChangeServer("LAB", down);
        EXPECT_EQ(QXGetFileServerName(lab, name), kErrNetworkReceive);
        EXPECT_EQ(reached(), kErrNetworkReceive);
    }
    EXPECT_EQ(answers(), up);

    // A second network object on the same file changes the server without the first one taking
    // part, so the kept answers must notice changes made elsewhere.
    network::Network other(network::Network::DefaultFile());
    network::Transaction transaction(other.GetStore(), network::Access::kWrite);
    network::Server changed = network::Servers(other).Get("LAB");
    down(changed);
    network::Servers(other).Update(changed);
    // Without this the change would be rolled back and the server would still answer.
    transaction.Commit();
    EXPECT_EQ(reached(), kErrNetworkReceive);
    EXPECT_EQ(QXGetFileServerName(lab, name), kErrNetworkReceive);
    network.ChangeServer("LAB", [](Server& server) { server.reach = Reach::kByName; });

    // LAB is up again, so the fault asked for here is the sole reason for the error. It has to be
    // switched off before the next calls.
    network.Fail("QXGetFileServerName", kErrRequesterFailure);
    EXPECT_EQ(QXGetFileServerName(lab, name), kErrRequesterFailure) << "a kept answer meets faults";
    network.StopFailing();
    ASSERT_EQ(QXDetachFromFileServer(lab), kSuccess);
    EXPECT_EQ(QXGetFileServerName(lab, name), kErrInvalidConnection);
    EXPECT_EQ(reached(), kErrInvalidConnection);
    EXPECT_EQ(QXGetConnectionHandle("LAB", preferred), kErrNoConnectionToServer);

    const ConnectionHandle again = Attach("LAB");
    ASSERT_EQ(QXDSAuthenticate(again), kSuccess);
    network.LogInAs("Bob.Sales.Acme");
    // The handle stays valid, since the status call succeeds, but its login is gone until it
    // authenticates again as Bob.
    EXPECT_EQ(FlagsOf(again), 0) << "a new login ends the others";
    EXPECT_EQ(QXDSAuthenticate(again), kSuccess);
    EXPECT_EQ(FlagsOf(again), kFullLogin);
}

TEST_F(Servers, AServerWithoutARouteIsReachedAtItsAddress) {
    const auto addressOf = [&](std::string_view object) {
        return std::get<Net_Address_T>(network.RawValues(object, "Network Address").at(0)).bytes;
    };
    const std::string address = addressOf("BRANCH.Berlin.Europe.Acme");
    ConnectionHandle branch = kNoConnection;
    // Looking up a connection by address does not open one. The slot call below does.
    EXPECT_EQ(QXGetConnectionIDFromAddress(address, branch), kErrNoConnectionToServer);
    // Having an address in the directory is not enough, because SPARE cannot be reached that way
    // either.
    EXPECT_TRUE(IsResult(QXDSGetConnectionSlot(addressOf("SPARE.Services.Acme"), branch),
                         kErrNoRouteToServer));
    ASSERT_EQ(QXDSGetConnectionSlot(address, branch), kSuccess);
    // The new connection is attached but not yet logged in.
    EXPECT_EQ(FlagsOf(branch), 0);

    ASSERT_EQ(QXDSAuthenticate(branch), kSuccess);
    std::uint8_t flags = 0;
    EXPECT_EQ(QXDSGetConnectionInfo(branch, flags), kSuccess);
    EXPECT_EQ(flags, kConnectionInTree | kConnectionDsAuthenticated);
    // Attaching to BRANCH by name fails while it has no connection, as the table further up shows.
    // Once connected by address, the name finds the same handle.
    EXPECT_EQ(Attach("BRANCH"), branch);
}

TEST_F(Servers, EachGenerationDescribesItself) {
    // RECORDS at 3.10 counts as older than 3.11 while HOSTED at 3.11 itself does not. PARTNER and
    // LAB share type and revision but differ in authentication, so being a directory server does
    // not settle that.
    const struct {
        const char* name;
        int type;
        const char* revision;
        bool olderThan311;
        DsResult authentication;
    } cases[] = {
        {"ARCHIVE", kServerType2x, "2.20", true, kErrFailedAuthentication},
        {"RECORDS", kServerType310, "3.10", true, kErrFailedAuthentication},
        {"LEDGER", kServerType3x, "3.12", false, kErrFailedAuthentication},
        {"HOSTED", kServerTypeHosted, "3.11", false, kErrFailedAuthentication},
        {"PARTNER", kServerTypeDirectory, "4.10", false, kErrFailedAuthentication},
        {"LAB", kServerTypeDirectory, "4.10", false, kSuccess},
    };
    for (const auto& server : cases) {
        SCOPED_TRACE(server.name);
        const ConnectionHandle connection = Attach(server.name);
        int type = -1;
        ServerDescription description;
        std::string tree;
        // The results go unchecked here because a failed call leaves values that the comparisons
        // below reject, such as a type of -1.
        QXGetFileServerType(connection, type);
        QXGetFileServerDescription(connection, description);
        EXPECT_EQ(type, server.type);
        EXPECT_THAT(description.revision, HasSubstr(server.revision));
        // A nonzero result means that the server is older than the version given.
        EXPECT_EQ(QXCheckServerVersion(connection, {3, 11, 0}) != 0, server.olderThan311);
        EXPECT_EQ(QXIsDSServer(connection, tree), type == kServerTypeDirectory);
        EXPECT_EQ(QXDSAuthenticate(connection), server.authentication);
    }
    EXPECT_THAT(network.Value("MAIN.Acme", "Version"), HasSubstr("[DS]"));
    EXPECT_THAT(network.Value("LEDGER.Legacy.Acme", "Version"), Not(HasSubstr("[DS]")));
}

TEST_F(Servers, EachHasItsOwnClock) {
    constexpr int kHour = 3600;
    // Adds to the offset that LAB already has, so the two clocks end up about an hour apart.
    network.ChangeServer("LAB", [](Server& server) { server.clockOffset += kHour; });
    std::time_t universal = 0;
    std::tm local{};
    ASSERT_EQ(QXGetFileServerUTCTime(Attach("LAB"), universal), kSuccess);
    ASSERT_EQ(QXGetFileServerDateAndTime(Attach("MAIN"), local), kSuccess);
    // MAIN's local time is converted to universal time before the two are compared. The tolerance
    // is 3600 / 10 = 360 seconds, which leaves room for the time between the calls.
    EXPECT_NEAR(universal - FromLocalTime(local), kHour, kHour / 10);
}

TEST_F(Servers, ABinderyLoginNeedsItsPasswordAndAServerThatTakesLogins) {
    network.SetBinderyPassword("LEDGER", "FAY", "abacus");
    const ConnectionHandle ledger = Attach("LEDGER");
    // A wrong password, an unknown user and a name that is a group give the same code.
    EXPECT_EQ(QXLoginToFileServer(ledger, "FAY", kUser, "WRONG"), kErrNotFound);
    EXPECT_EQ(QXLoginToFileServer(ledger, "NOBODY", kUser, ""), kErrNotFound);
    EXPECT_EQ(QXLoginToFileServer(ledger, "EVERYONE", kGroup, ""), kErrNotFound);
    EXPECT_EQ(FlagsOf(ledger), 0);
    // A failed login leaves the connection attached, but without a login the scan shows nothing.
    EXPECT_THAT(Scan(ledger, "*", kUser), IsEmpty());

    // Name and password are accepted in the other letter case.
    ASSERT_EQ(QXLoginToFileServer(ledger, "fay", kUser, "ABACUS"), kSuccess);
    EXPECT_EQ(FlagsOf(ledger), kConnectionLoggedIn);
    EXPECT_EQ(LevelOn(ledger), kAccessObject);
    std::uint16_t number = 0;
    BinderyObject user;
    // The connection's own number is needed first, since the information call describes a
    // connection by its number on the server.
    QXGetConnectionNumber(ledger, number);
    EXPECT_EQ(QXGetConnectionInformation(ledger, number, user), kSuccess);
    EXPECT_EQ(user.name, "FAY");

    // Turning logins off affects the directory login and the bindery login alike.
    network.ChangeServer("LAB", [](Server& server) { server.loginsEnabled = false; });
    EXPECT_TRUE(IsResult(QXDSAuthenticate(Attach("LAB")), kErrLoginsDisabled));
    EXPECT_EQ(QXLoginToFileServer(Attach("LAB"), "ADMIN", kUser, ""), kErrLoginsDisabled);
}

TEST_F(Servers, ABinderyListsItsOwnObjectsUnderItsOwnIds) {
    const ConnectionHandle ledger = network.Connect("LEDGER");
    EXPECT_THAT(Scan(ledger, "*", kUser), ElementsAre("SUPERVISOR", "GUEST", "FAY", "GUS"));
    // A question mark stands for exactly one character, so GUS matches and GUEST does not.
    EXPECT_THAT(Scan(ledger, "gu?", kAny), ElementsAre("GUS"));
    // Brackets do not form a character set. If they did, FAY, GUS and GUEST would be found.
    EXPECT_THAT(Scan(ledger, "[FG]*", kUser), IsEmpty());

    ObjectId id = 0;
    std::string name;
    BinderyType type = kAny;
    ASSERT_EQ(QXGetObjectID(ledger, "accounts", kGroup, id), kSuccess);
    EXPECT_EQ(QXGetObjectName(ledger, id, name, &type), kSuccess);
    EXPECT_EQ(std::pair(name, type), std::pair(std::string("ACCOUNTS"), kGroup));
    // An id has meaning on its own server, and DEPOT does not know the one from LEDGER.
    EXPECT_EQ(QXGetObjectName(network.Connect("DEPOT"), id, name), kErrNoSuchObject);
    // Name and type together identify an object. The steps below still use the group's id, so this
    // failed lookup has to leave the variable as it was.
    EXPECT_EQ(QXGetObjectID(ledger, "ACCOUNTS", kUser, id), kErrNoSuchObject);

    network.Do([&](network::Network& inside) {
        network::Bindery bindery(inside, network.GetServer("LEDGER"));
        EXPECT_THAT(bindery.Equivalents(bindery.Get("FAY", kUser).id), Contains(id));
        // The group returns under the same name but with a new id. The old id must then lead
        // nowhere, or references to the removed group would pass to the new one.
        bindery.Remove(id);
        bindery.Add("ACCOUNTS", kGroup);
    });
    EXPECT_EQ(QXGetObjectName(ledger, id, name), kErrNoSuchObject);
    EXPECT_EQ(QXGetObjectID(ledger, "SUPERVISOR", kUser, id), kSuccess);
    EXPECT_EQ(id, kSupervisorId);
}

TEST_F(Servers, AServerOfTheTreeShowsItsBinderyContextAndTheOtherServers) {
    const ConnectionHandle main = network.Connect("MAIN");
    ObjectId id = 0;
    EXPECT_THAT(Scan(main, "*", kUser), ElementsAre("SUPERVISOR", "ADMIN"));
    EXPECT_EQ(QXGetObjectID(main, "STAFF", kGroup, id), kSuccess);
    // For an object in the bindery context, the bindery id is the same as its id in the directory.
    EXPECT_EQ(id, network.IdOf("Staff.Acme"));
    EXPECT_EQ(QXGetObjectID(network.Connect("LAB"), "SUPERVISOR", kUser, id), kErrNoSuchObject);
    // MAIN lists a SUPERVISOR, yet a login under that name with an empty password is refused. LAB
    // has no such object at all.
    EXPECT_EQ(QXLoginToFileServer(main, "SUPERVISOR", kUser, ""), kErrNotFound);

    // LAB can be reached by name and is listed, while BRANCH, to which there is no route, is not.
    EXPECT_THAT(Scan(main, "*", kFileServer), AllOf(Contains("LAB"), Not(Contains("BRANCH"))));
    PropertySegment address{};
    EXPECT_EQ(QXReadPropertyValue(main, "LAB", kFileServer, "NET_ADDRESS", 1, address), kSuccess);
    // The address occupies the first twelve bytes of the segment, and the comparison leaves out
    // the rest.
    EXPECT_EQ(std::string(address.begin(), address.begin() + 12),
              network.GetServer("LAB").Address().bytes);
    EXPECT_EQ(QXWritePropertyValue(main, "LAB", kFileServer, "NET_ADDRESS", 1, {}),
              kErrNoPropertyWriteRights);
}

// The tests work on the properties of the server's own object, once on MAIN, a directory server,
// and once on LEDGER, a 3.12 server with a bindery. Create, Write, Read and Delete fill in the
// arguments that stay the same.
class Properties : public Servers, public testing::WithParamInterface<const char*> {
protected:
    ServerResult Create(std::string_view name, PropertyKind kind) {
        return QXCreateProperty(connection, server, kFileServer, name, kind,
                                kSecuritySupervisorWrites);
    }
    ServerResult Write(std::string_view name, int segment, PropertySegment data,
                       bool more = false) {
        return QXWritePropertyValue(connection, server, kFileServer, name, segment, data, more);
    }
    ServerResult Read(std::string_view name, int segment) {
        // Leaves its data in the members value and more, which the tests inspect after the call,
        // so a later read replaces them.
        return QXReadPropertyValue(connection, server, kFileServer, name, segment, value, &more);
    }
    ServerResult AddServerTo(std::string_view set) {
        // The server becomes a member of its own set, which saves the tests from needing a second
        // object.
        return QXAddObjectToSet(connection, server, kFileServer, set, server, kFileServer);
    }
    ServerResult Delete(std::string_view name) {
        return QXDeleteProperty(connection, server, kFileServer, name);
    }

    // Must stay above connection: members are initialised in the order of their declaration, and
    // the connection is made with this name. The network comes from the base class and so exists
    // before both.
    std::string server = GetParam();
    ConnectionHandle connection = network.Connect(server);
    PropertySegment value{};
    bool more = false;
};

TEST_P(Properties, ASetMarksAccountingAsInstalled) {
    const char* set = "ACCOUNT_SERVERS";
    // Shared by the scans below. The failed scan on the missing property must leave it usable, the
    // next one finds the set, and the last continues after it and finds nothing.
    std::uint32_t sequence = kScanStart;
    const auto scan = [&] {
        return QXScanProperty(connection, server, kFileServer, set, sequence);
    };
    EXPECT_EQ(scan(), kErrNoSuchProperty);
    EXPECT_EQ(Create(set, PropertyKind::kSet), kSuccess);
    EXPECT_EQ(Create(set, PropertyKind::kSet), kErrPropertyExists);
    EXPECT_EQ(AddServerTo(set), kSuccess);
    EXPECT_EQ(AddServerTo(set), kErrMemberExists);
    // A set holds members and not data, so writing a segment is refused.
    EXPECT_EQ(Write(set, 1, {}), kErrNotItemProperty);
    EXPECT_EQ(scan(), kSuccess);
    EXPECT_EQ(scan(), kErrNoSuchProperty);
    EXPECT_EQ(Delete(set), kSuccess);
    EXPECT_EQ(Delete(set), kErrNoSuchProperty);
}

TEST_P(Properties, OnlyASupervisorWritesAnItem) {
    const char* rates = "CONNECT_TIME";
    const PropertySegment first = {1, 0, 2};
    EXPECT_EQ(LevelOn(connection), kAccessSupervisor);
    ASSERT_EQ(Create(rates, PropertyKind::kItem), kSuccess);
    // Segments are added in order, so the second cannot be written while the first does not exist.
    EXPECT_EQ(Write(rates, 2, first), kErrNoSuchSegment);
    // The last argument says that another segment follows, which the read below reports through
    // more.
    EXPECT_EQ(Write(rates, 1, {9}, true), kSuccess);
    EXPECT_EQ(Write(rates, 2, {8}), kSuccess);
    EXPECT_TRUE(Read(rates, 1) == kSuccess && more);
    // Written without a following segment, the first one becomes the last, and the old second
    // segment is dropped.
    EXPECT_EQ(Write(rates, 1, first), kSuccess);
    EXPECT_EQ(Read(rates, 2), kErrNoSuchSegment);

    network.LogInAs("Ann.Sales.Acme");
    // A new connection as GUEST replaces the supervisor's, because the rights tested next depend
    // on who is logged in.
    connection = network.Connect(server, "GUEST");
    EXPECT_EQ(Write(rates, 1, {}), kErrNoPropertyWriteRights);
    EXPECT_EQ(Delete(rates), kErrNoPropertyWriteRights);
    EXPECT_EQ(Create("DISK_STORAGE", PropertyKind::kItem), kErrNoPropertyCreateRights);
    EXPECT_EQ(Read(rates, 1), kSuccess);
    // A guest may read the item, and its content shows that the refused write and delete changed
    // nothing.
    EXPECT_EQ(value, first);
}

INSTANTIATE_TEST_SUITE_P(On, Properties, testing::Values("MAIN", "LEDGER"));

}  // namespace
