/*
 * Checks directory names, object models, their icons and server connections against a network that
 * the tests fill, change and make fail. Plain calls are made directly and their results compared.
 * A call that may stop in a dialog is handed to console.Start, and the Answer, Fill and Click
 * calls after it carry it to its end. The models, icons and connections share the objects and
 * servers the fixture provides, such as Sales.Acme and LEDGER, so a test sets up just what it
 * needs beyond those.
 */
#include "client/common/server_constants.h"
#include "client/qxcalls/connections.h"
#include "dircore/fs_init.h"
#include "dircore/lookup.h"
#include "dircore/model_ds.h"
#include "dircore/servers/connection_id.h"
#include "dircore/servers/server_path.h"
#include "dircore/vis_icon_ds.h"
#include "framework/console_window.h"
#include "framework/preferences/filter_prefs.h"
#include "framework/snapins/snapin.h"
#include "network/network.h"
#include "network/servers/servers.h"
#include "resources/dircore/dialogs.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

TEST(Names, AreCutAndJoinedAtUnescapedDots) {
    const struct {
        std::string full, own, parent;
    } kCases[] = {
        {"Ann.Sales.Acme", "Ann", "Sales.Acme"}, {"J\\.Doe.Sales", "J\\.Doe", "Sales"},
        {"Back\\\\.Sales", "Back\\\\", "Sales"}, {"Müller, Jörg.Köln", "Müller, Jörg", "Köln"},
        {"Acme\\.com", "Acme\\.com", "[Root]"},  {"", "", "[Root]"},
    };
    for (const auto& [full, own, parent] : kCases) {
        EXPECT_EQ(MakeShortName(full), own);
        std::string path = full;
        // Both calls change path in place, so the second starts from the parent the first left
        // there. The empty name goes from "" to [Root] and, joined with an empty part, back to "".
        ALTERDSPATH(path, "..");
        EXPECT_EQ(path, parent);
        ALTERDSPATH(path, own);
        EXPECT_EQ(path, full);
    }
    // The root adds no suffix when names are joined, and it is recognised in lower case too.
    EXPECT_EQ(JoinName("Acme", "[root]"), "Acme");

    for (const char* name : {"Ann", "a\\.\\=\\+\\\\"}) EXPECT_TRUE(IsValidName(name)) << name;
    for (const char* name : {"", "a.b", "a\\b", "a\\", "a\\\\.b", "a\tb", "a\x7f"})
        EXPECT_FALSE(IsValidName(name)) << name;
}

using DefaultContext = LaunchTest;

// The user's container is renamed before the console starts, so the launch meets a context that no
// longer exists. The empty context string afterwards means that names are resolved from the root,
// which is why plain Acme is found.
TEST_F(DefaultContext, ThatHasGoneIsReportedAndTheRootServesInstead) {
    network.Add("Temp.Acme", "Organizational Unit");
    network.Add("Tim.Temp.Acme", "User");
    network.LogInAs("Tim.Temp.Acme");
    network.Rename("Temp.Acme", "Gone");

    // Named as every other message names an object: without types.
    console.Launch().Answer("The current context Temp.Acme does not exist");
    EXPECT_EQ(NModelDS::GetContextString(), "");
    EXPECT_EQ(NModelDS::GetDSClass("Acme"), "Organization");
}

class Models : public ConsoleTest {
protected:
    /// Each row as "name/class", then "/alias" and "/container" where they hold.
    static std::vector<std::string> List(NModelDS& container, const NBrowserFilterPrefs* filter) {
        NList<NModelInit> records;
        EXPECT_EQ(container.GetSubords(records, filter), kSuccess);
        // The count is asked after GetSubords because the listing fills it; after a failed listing
        // it is empty instead of zero.
        EXPECT_EQ(container.GetSubordCount(), records.size());
        std::vector<std::string> rows;
        for (const auto& record : records) {
            rows.push_back(std::string(record->GetName()) + "/" + record->GetClass() +
                           (record->IsAlias() ? "/alias" : "") +
                           (record->IsContainer() ? "/container" : ""));
        }
        return rows;
    }
};

// Classes come in the order of the sort list, and names are sorted within a class. Group stands in
// that list twice, yet its object is returned once. Änne lands between Ann and Bob, which a
// comparison by bytes would not give. Eve is an alias and is still listed among the users.
TEST_F(Models, ListByClassThenNameWhatTheFilterLetsThrough) {
    network.Add("Änne.Sales.Acme", "User");
    network.Add("West.Sales.Acme", "Organizational Unit");
    const auto sales = NModelDS::Open("sales.acme");
    NBrowserFilterPrefs filter;
    filter.sortList.classes = {"Group", "Organizational Unit", "User", "Group"};
    EXPECT_THAT(
        List(*sales, &filter),
        ElementsAre("Sales Team.Sales.Acme/Group", "West.Sales.Acme/Organizational Unit/container",
                    "Ann.Sales.Acme/User", "Änne.Sales.Acme/User", "Bob.Sales.Acme/User",
                    "Carla.Sales.Acme/User", "Eve.Sales.Acme/User/alias"));

    // West drops out because its class is not in the list, and Sales Team because its class is
    // excluded, although its name has an l. The pattern is held against the object's own name:
    // matched against Ann.Sales.Acme, it would let Ann through by the l in Sales.
    filter.sortList.classes = {"Group", "User"};
    filter.Exclude("Group");
    filter.nameFilter = "*l*";
    EXPECT_THAT(List(*sales, &filter), ElementsAre("Carla.Sales.Acme/User"));

    // The top of the tree is opened with an empty name. Without a filter no order is expected,
    // hence the unordered match.
    NModelDSTop top(NZRTInit("", "Top"));
    EXPECT_THAT(List(top, nullptr),
                UnorderedElementsAre("Acme/Organization/container", "US/Country/container"));

    std::vector<std::string> containable;
    EXPECT_EQ(sales->ListContainable(containable), kSuccess);
    EXPECT_THAT(containable, AllOf(Contains("User"), Not(Contains("Bindery Object"))));
}

TEST_F(Models, AListingOfManyRepliesIsWholeOrNothingAndAsksNothingPerObject) {
    constexpr std::size_t kUsers = 1500;
    network.AddBulkUsers(kUsers);
    const auto bulk = NModelDS::Open("Bulk.Acme");
    NBrowserFilterPrefs filter;
    filter.sortList.classes = {"User"};

    // This failure has no limit, so a listing that read the info of even one object would run into
    // it. Names and classes must therefore come from the listing replies themselves.
    network.Fail("QXDSReadObjectInfo", kErrSystemFailure);
    EXPECT_THAT(List(*bulk, &filter), AllOf(SizeIs(kUsers), Contains("User001500.Bulk.Acme/User")));

    network.StopFailing();
    // The first reply arrives and the second fails. What was already received must be thrown away
    // and the count left empty, so that no caller takes part of a container for the whole.
    network.Fail("QXDSListByClassAndName", kErrRemoteFailure, {.after = 1});
    NList<NModelInit> records;
    EXPECT_EQ(bulk->GetSubords(records, &filter), kErrRemoteFailure);
    EXPECT_THAT(records, IsEmpty());
    EXPECT_EQ(bulk->GetSubordCount(), std::nullopt);
}

TEST_F(Models, AnAliasKeepsItsNameAndIsRemovedWithoutItsTarget) {
    NZRTInit record("Labs.Acme", "Organizational Unit");
    record.CheckAlias();
    EXPECT_TRUE(record.IsAlias() && record.IsContainer());

    // Opening an alias gives the alias entry itself and not the object it points to. The deletion
    // below depends on this: it must take Eve in Sales and leave Eve in Engineering.
    const auto alias = NModelDS::Open("Eve.Sales.Acme");
    EXPECT_EQ(alias->ObjectName(), "Eve.Sales.Acme");
    EXPECT_TRUE(alias->IsAlias());
    console.Start([&] { NUpdate::Delete(alias.Get()); });
    EXPECT_FALSE(network.Exists("Eve.Sales.Acme"));
    EXPECT_TRUE(network.Exists("Eve.Engineering.Acme"));
}

TEST_F(Models, ATypedNameIsAnObjectOrAPath) {
    network.files.Write("MAIN/SYS:A/B/NOTE.TXT", "");
    const struct {
        std::string typed, usual, className;
        int asContainer;
    } kCases[] = {
        {"Sales.Acme", "Sales.Acme", "Organizational Unit", kSuccess},
        {"MAIN_SYS.Acme", "MAIN_SYS.Acme", "Volume", kSuccess},
        {"Admin.Acme", "Admin.Acme", "User", kContextUnsuitable},
        {"main/sys:", "MAIN/SYS:", "Directory", kSuccess},
        {"main\\sys:/a/b", "MAIN/SYS:A\\B", "Directory", kSuccess},
        {"main/sys:a/b\\note.txt", "MAIN/SYS:A\\B\\NOTE.TXT", "File", kContextUnsuitable},
    };
    for (const auto& [typed, usual, className, asContainer] : kCases) {
        std::string name = typed;
        EXPECT_EQ(CheckObjectOrPath(name, true), asContainer) << typed;
        EXPECT_EQ(name, usual);
        // By now name holds the usual form, so this call also shows that the form is accepted as
        // input.
        EXPECT_EQ(CheckObjectOrPath(name, false), kSuccess) << typed;
        // The assignment puts the typed text back, so the class is looked up from raw input and
        // not from the rewritten name.
        EXPECT_EQ(ClassOfObjectOrPath(name = typed), className);
    }

    // Existence is looked up at each call and not remembered in the model: the same model gives
    // true and, once the file is removed, false.
    const NModelDSUnknown file(NModelInit("MAIN/SYS:A\\B\\NOTE.TXT", "File"));
    EXPECT_TRUE(FSOBJECTSTILLEXISTS(file));
    network.files.Remove(file.ObjectName());
    EXPECT_FALSE(FSOBJECTSTILLEXISTS(file));

    for (std::string name : {file.ObjectName(), std::string("Nobody.Acme")}) {
        EXPECT_NE(CheckObjectOrPath(name, false), kSuccess);
        // The lookup stops in a message, so it runs inside the console. Its result is checked
        // within the lambda because it is returned after the message has been answered.
        console.Start([&] { EXPECT_EQ(ClassOfObjectOrPath(name), "Unknown"); });
        console.Answer("Could not find the class type of " + name);
    }
}

/// A row of no view.
class Row : public NNode {
public:
    // A colon marks a path on a volume, which gets no directory model; its class then follows from
    // the ending, File for .TXT and Directory otherwise.
    explicit Row(const std::string& name) {
        const Use<NModel> model =
            name.find(':') == name.npos ? Use<NModel>(NModelDS::Open(name)) : nullptr;
        const std::string className = model                    ? model->BaseClass()
                                      : name.ends_with(".TXT") ? "File"
                                                               : "Directory";
        // The node is handed over before the icon member is set, so GetVis still returns null
        // while the icon is being constructed. The local model handle ends with this constructor,
        // and later questions go through the icon.
        icon = std::make_unique<NVisIconDS>(
            NVisIconDSInit(name, className, {.model = model.Get(), .node = this}));
    }

    NVisIcon* GetVis() override { return icon.get(); }
    // This and IsContainer reach through the icon, so neither may be called after Delete has
    // emptied it.
    std::string GetClass() const override { return icon->GetModel()->BaseClass(); }
    bool IsContainer() const override { return icon->IsModelContainer(); }
    void Collapse() override {}
    bool AddObject(std::string_view, std::string_view) override { return false; }
    void Delete() override { icon.reset(); }

private:
    std::unique_ptr<NVisIconDS> icon;
};

using Icons = ConsoleTest;

TEST_F(Icons, ShareTheirModelAndFollowIt) {
    EXPECT_EQ(NVisIconDS(NVisIconDSInit("", "Top", {})).GetName(), "[Root]");

    Row first("Ann.Sales.Acme");
    // No model is passed here, yet the icon must end up with the one the first row uses, because
    // class and name are the same.
    const NVisIconDS second(NVisIconDSInit("Ann.Sales.Acme", "User", {}));
    ASSERT_EQ(second.GetModel(), first.GetModel());
    first.GetModel()->ChangeName("A\\.N.Sales.Acme");
    EXPECT_EQ(second.GetName(), "A\\.N");

    // The notice reaches the row, which drops its icon, so GetVis returns null. The second icon is
    // still alive here, but the model must no longer be found by class and name, or a new object
    // of that name would be given the deleted one's model.
    first.GetModel()->NotifyDependents(NUPDATE_DELETE);
    EXPECT_EQ(first.GetVis(), nullptr);
    EXPECT_EQ(NModel::AlreadyPresent("User", "A\\.N.Sales.Acme"), nullptr);
}

class Connections : public ConsoleTest {
protected:
    // Returns while a login dialog may still be open, so the server name and the flag are captured
    // by value. The old connection is dropped first, so that its result cannot be taken for the
    // new one.
    Console& Connect(std::string server, bool attachOnly = false) {
        connection.reset();
        return console.Start([=, this] { connection = NConnectionID(server, attachOnly); });
    }

    Console& LogIn(std::string_view user, std::string_view password = {}) {
        return console.Fill(server_login::kUser, user)
            .Fill(server_login::kPassword, password)
            .Click("OK");
    }

    // A failed connection is still an object, which carries the error and an unknown server type.
    // The ASSERT leaves this helper alone; the calling test goes on.
    void ExpectFailure(ServerResult error) {
        ASSERT_TRUE(connection);
        EXPECT_FALSE(connection->IsValid());
        EXPECT_EQ(connection->Error(), error);
        EXPECT_EQ(connection->ServerType(), NConnectionID::kUnknownServerType);
    }

    // Empty until the constructor of NConnectionID has returned, which is after its dialogs have
    // closed. Tests check that it is filled before they look into it.
    std::optional<NConnectionID> connection;
};

// No dialog is answered, so the connection must be there as soon as Connect returns. A short name
// in lower case and a full directory name both work, and ServerName gives the short one in
// capitals.
TEST_F(Connections, ToServersOfTheTreeAskNothing) {
    for (const char* server : {"lab", "Branch.Berlin.Europe.Acme"}) {
        Connect(server);
        ASSERT_TRUE(connection && connection->IsValid()) << server;
        EXPECT_EQ(connection->ConnectionType(), LoginState::kAuthenticated);
        EXPECT_EQ(connection->ServerType(), kServerTypeDirectory);
    }
    EXPECT_EQ(connection->ServerName(), "BRANCH");
}

TEST_F(Connections, ToAnOlderServerAskForALoginOnce) {
    network.SetBinderyPassword("LEDGER", "FAY", "secret");
    // The flag stops at the attachment: nothing is asked and the state stays kNone. The next call,
    // without the flag, does ask for a login.
    Connect("Ledger.Legacy.Acme", true);
    EXPECT_EQ(connection->ConnectionType(), LoginState::kNone);
    Connect("LEDGER").Click("Cancel");
    ExpectFailure(kErrNotAuthenticated);

    Connect("LEDGER").Screenshot("server_login");
    EXPECT_EQ(console.Text(server_login::kServer), "LEDGER");
    EXPECT_TRUE(console.HasFocus(server_login::kUser));
    EXPECT_EQ(console.Click("Help").TakeHelp(), 13009);
    LogIn("fay", "wrong").Answer("correctly entered your username", "Retry");
    EXPECT_EQ(console.Text(server_login::kUser), "FAY");
    EXPECT_EQ(console.Text(server_login::kPassword), "");
    // The name is given again, so only the password is left to type.
    EXPECT_TRUE(console.HasFocus(server_login::kPassword));
    LogIn("fay", "secret");
    ASSERT_TRUE(connection && connection->IsValid());

    // Nothing is answered this time, because the login made above still holds and is used again.
    // The state is kLoggedIn, where the servers of the tree report kAuthenticated.
    Connect("LEDGER");
    ASSERT_TRUE(connection);
    EXPECT_EQ(connection->ConnectionType(), LoginState::kLoggedIn);
}

TEST_F(Connections, NameAServerOfTheLongestNameWholeAsTheyAskForALogin) {
    // W is among the widest letters, so a name of full length made of it is the hardest fit for
    // the dialog.
    const std::string name(kMaxBinderyNameBytes, 'W');
    network.Do([&](network::Network& store) {
        network::Servers(store).Add({.name = name, .type = kServerType3x});
    });
    Connect(name).Screenshot("server_login_longest");
    EXPECT_EQ(console.Title(), "Server Login");
    EXPECT_EQ(console.Text(server_login::kServer), name);
    EXPECT_TRUE(console.HasFocus(server_login::kUser));
    LogIn("SUPERVISOR");
    ASSERT_TRUE(connection && connection->IsValid());
}

TEST_F(Connections, ALoginThatTheNetworkCannotRecordSaysWhyAndIsOfferedAgain) {
    network.SetBinderyPassword("LEDGER", "FAY", "secret");
    Connect("LEDGER");
    {
        // The lock ends with this block, so the first login cannot be recorded and the one after
        // the brace can.
        const auto lock = network.LockAsAnotherProgram();
        LogIn("fay", "secret").Answer("is locked by another program");
    }
    EXPECT_EQ(console.Title(), "Server Login");
    EXPECT_EQ(console.Text(server_login::kUser), "FAY");
    LogIn("fay", "secret");
    ASSERT_TRUE(connection && connection->IsValid());
    EXPECT_EQ(connection->ConnectionType(), LoginState::kLoggedIn);
}

TEST_F(Connections, ExplainEachRefusedLogin) {
    network.SetBinderyValues("LEDGER", "GUS", "Login Disabled", {true});
    Connect("LEDGER");
    LogIn("GUS").Answer("account has been disabled", "Retry");

    const std::pair<ServerResult, const char*> kRefusals[] = {
        {kErrNoAccountBalance, "no account balance"},
        {kErrCreditLimitExceeded, "no credit"},
        {kErrIntruderLockout, "intruder was detected"},
        {kErrTooManyConnections, "valid connection"},
        {kErrUnauthorizedTime, "on this day"},
        {kErrUnauthorizedStation, "from this workstation"},
        {kErrPasswordExpiredNoGrace, "grace logins"},
        {kErrPasswordExpiredInGrace, "change your password"},
    };
    for (const auto& [code, text] : kRefusals) {
        // One attempt uses up the failure. Retry brings the dialog back with the user still filled
        // in, so a click on OK is enough for each round.
        network.Fail("QXLoginToFileServer", code, {.times = 1});
        console.Click("OK").Answer(text, "Retry");
    }
    // This code offers no retry: its message ends the attempt, and the connection keeps the error.
    network.Fail("QXLoginToFileServer", kErrLoginsDisabled);
    console.Click("OK").Answer("Login has been disabled for this server");
    ExpectFailure(kErrLoginsDisabled);
}

TEST_F(Connections, ExplainWhyAServerIsNotReached) {
    Connect("NOWHERE").Answer("cannot be found");
    ExpectFailure(kErrNoSuchObject);
    for (const char* server : {"BRANCH", "SPARE.Services.Acme"}) {
        Connect(server, true).Answer("no route exists");
        ExpectFailure(kErrNoRouteToServer);
    }

    // Two attempts fail, the first and the one after Retry. Cancel gives up, a general message
    // follows, and the connection still carries the original cause.
    network.Fail("QXAttachToFileServer", kErrConnectionTableFull, {.times = 2});
    Connect("LAB").Answer("connection slots", "Retry").Answer("connection slots", "Cancel");
    console.Answer("A network error");
    ExpectFailure(kErrConnectionTableFull);
}

}  // namespace
