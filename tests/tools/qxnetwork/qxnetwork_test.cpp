/*
 * Runs the built qxnetwork program through a shell against a test network, checks its exit code
 * and output, and then looks at the results from the test's own process through the client calls.
 * Both sides meet in the files of the network's home folder: the database, and LOGIN.INI with the
 * workstation's key. A test begins with a network in place and Admin.Acme logged in; where it
 * needs a missing database, it calls RemoveNetwork first.
 */
#include <set>
#include <sys/wait.h>

#include <gmock/gmock.h>

#include "client/qxnet/context.h"
#include "client/qxnet/login.h"
#include "client/qxnet/names.h"
#include "network/directory/schema.h"
#include "network/network.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "tests/support/network/test_network.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;
};

// The text may stand anywhere in the output; a mismatch prints all of the output, as the program's
// own message explains most.
MATCHER_P2(Ends, exitCode, text, "") {
    *result_listener << "it ended with " << arg.exitCode << ": " << arg.output;
    return arg.exitCode == exitCode && arg.output.find(text) != std::string::npos;
}

class QxNetwork : public testing::Test {
protected:
    // Input comes from a file, so the program sees no terminal and reads a password without
    // prompting; empty input means that no password is given. Both output streams share one file,
    // so error messages can be matched too.
    Outcome Run(const std::string& arguments, std::string_view input = {}) {
        network.Restart();
        const std::string in = network.Home() / "input";
        const std::string out = network.Home() / "output";
        EXPECT_FALSE(WriteFile(in, input));
        const std::string program = InstallationFolder() / "qxnetwork";
        // The paths are quoted but `arguments` is not, so the shell splits "login A B" into three
        // words.
        const int status = std::system(
            ("'" + program + "' " + arguments + " <'" + in + "' >'" + out + "' 2>&1").c_str());
        return {WEXITSTATUS(status), *ReadFile(out)};
    }

    void RemoveNetwork() {
        network.Restart();
        std::filesystem::remove(database);
    }

    static std::string WhoAmI() {
        const DsContext context;
        std::string name;
        ChangeContextFlags(context, kContextTypelessNames, kContextRelativeNames);
        QXDSWhoAmI(context, name);
        return name;
    }

    // Walks the tree depth first from `container`, the empty name being the root. A child's name
    // goes before its container's, as Bulk in Acme becomes Bulk.Acme; at the root it stands alone,
    // without a dot.
    void CollectClasses(const std::string& container, std::set<std::string>& classes) {
        for (const std::string& child : network.Children(container)) {
            const std::string name = container.empty() ? child : child + "." + container;
            classes.insert(network.ClassOf(name));
            CollectClasses(name, classes);
        }
    }

    TestNetwork network;
    // Declared after `network`, whose Home() it needs when it is initialized.
    const std::filesystem::path database = network.Home() / "network.db";
};

TEST_F(QxNetwork, TheSampleHasAnObjectOfEveryClassAndItsAdministratorLoggedIn) {
    RemoveNetwork();
    ASSERT_THAT(Run("create"), Ends(0, "Logged in as Admin.Acme."));
    EXPECT_EQ(WhoAmI(), "Admin.Acme");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(database).permissions(),
              perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(network.Home() / "LOGIN.INI").permissions(),
              perms::owner_read | perms::owner_write)
        << "the workstation's key is its owner's alone";

    std::set<std::string> classes;
    CollectClasses("", classes);
    for (const network::ObjectClass& objectClass : network::AllClasses()) {
        // Compares both ways: an effective class must occur in the sample, and one that is not
        // effective must not.
        EXPECT_EQ(classes.contains(std::string(objectClass.name)),
                  (objectClass.flags & kClassEffective) != 0)
            << objectClass.name;
    }
}

TEST_F(QxNetwork, AKeyThatOthersCouldReadIsMadeItsOwnersAloneAtTheNextLogin) {
    using std::filesystem::perms;
    const std::filesystem::path file = network.Home() / "LOGIN.INI";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Adds to the permissions that the file has; the login must take them away again, down to
    // 0600.
    std::filesystem::permissions(file, perms::group_read | perms::others_read,
                                 std::filesystem::perm_options::add);
    EXPECT_THAT(Run("login Bob.Sales.Acme"), Ends(0, "Logged in"));
    EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
}

TEST_F(QxNetwork, ABareTreeCanGetManyUsers) {
    RemoveNetwork();
    ASSERT_THAT(Run("create --empty --users 120"), Ends(0, database.string()));
    // ElementsAre also fixes the order and allows no further child.
    EXPECT_THAT(network.Children("Acme"), ElementsAre("Admin", "Bulk", "MAIN", "MAIN_SYS"));
    EXPECT_EQ(network.Children("Bulk.Acme").size(), 120U);
    // With 120 users asked for, User000120 must exist, its number padded to six digits.
    EXPECT_THAT(Run("login User000120.Bulk.Acme"), Ends(0, "Logged in"));
}

TEST_F(QxNetwork, NoFileIsEverReplaced) {
    const std::string before = network.Snapshot();
    EXPECT_THAT(Run("create"), Ends(1, database.string() + " exists already"));
    EXPECT_EQ(network.Snapshot(), before);

    RemoveNetwork();
    EXPECT_THAT(Run("login Admin.Acme"), Ends(1, "qxnetwork create"));
    // 5000 letters are no database: the login must say so and leave the file byte for byte as it
    // was, not make a new one in its place.
    const std::string letter(5000, 'x');
    ASSERT_FALSE(WriteFile(database.string(), letter));
    EXPECT_THAT(Run("login Admin.Acme"), Ends(1, database.string() + " is damaged"));
    EXPECT_EQ(*ReadFile(database.string()), letter);
}

/// The network answers each with a code of its own, and says which file, and why, to whoever asks.
TEST_F(QxNetwork, ADatabaseThatIsLockedOrReadOnlyIsCalledSo) {
    // Sets each value to itself, so nothing stored changes, yet the statement needs write access
    // and so meets the lock or the read-only file.
    const auto write = [] {
        return network::Call("Any", network::Access::kWrite, [](network::Network& network) {
            network.GetStore().Execute("UPDATE entries SET modified = modified");
        });
    };
    {
        // The lock's life ends with this block, so that the second half meets a read-only file and
        // not a locked one.
        const auto lock = network.LockAsAnotherProgram();
        EXPECT_THAT(Run("login Bob.Sales.Acme"), Ends(1, "locked by another program"));
        EXPECT_EQ(write(), kErrDatabaseLocked);
        EXPECT_THAT(QXGetNetworkFailure(), HasSubstr(database.string() + " is locked"));
        EXPECT_FALSE(QXIsNetworkReadOnly());
    }
    network.MakeReadOnly();
    EXPECT_THAT(Run("login Bob.Sales.Acme"), Ends(1, database.string() + " is read-only"));
    EXPECT_EQ(write(), kErrDatabaseReadOnly);
    EXPECT_TRUE(QXIsNetworkReadOnly());
    EXPECT_EQ(WhoAmI(), "Admin.Acme") << "what is stored can still be read";
}

TEST_F(QxNetwork, LoginFollowsWhatTheConsoleHasSet) {
    // The attempts below turn on this password: first no input, then a wrong line, then the right
    // one.
    ASSERT_EQ(QXDSGenerateObjectKeyPair(DsContext(), "Ann.Sales", "two words"), kSuccess);
    EXPECT_THAT(Run("login Ann.Sales.Acme"), Ends(1, "No password"));
    EXPECT_THAT(Run("login Ann.Sales.Acme", "two\n"), Ends(1, "password is wrong"));
    network.Set("Ann.Sales.Acme", "Login Disabled", {true});
    // The password is right here, so only the disabled account can be the reason for the refusal.
    EXPECT_THAT(Run("login Ann.Sales.Acme", "two words\n"), Ends(1, "disabled"));
    // Refused logins leave the earlier one in force.
    EXPECT_EQ(WhoAmI(), "Admin.Acme");

    network.Set("Ann.Sales.Acme", "Login Disabled", {});
    // A name typed in lower case is still found, and the answer has the directory's spelling,
    // since Login prints the stored full name.
    EXPECT_THAT(Run("login ann.sales.acme", "two words\n"), Ends(0, "Ann.Sales.Acme"));
    EXPECT_EQ(WhoAmI(), "Ann.Sales.Acme");
}

TEST_F(QxNetwork, MistakesAreExplained) {
    EXPECT_THAT(Run("--help"), Ends(0, "Usage:"));
    EXPECT_THAT(Run("login Staff.Acme"), Ends(1, "no such user"));
    RemoveNetwork();
    // Each is refused while the arguments are read: no command, an unknown one, a missing or
    // surplus name, --users without a number, with one below 0 or with a word, and an unknown
    // option. None gets as far as making a database.
    for (const char* arguments : {"", "destroy", "login", "login A B", "create --users",
                                  "create --users -1", "create --users many", "create --force"}) {
        EXPECT_THAT(Run(arguments), Ends(2, "--help")) << arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(database));
}

}  // namespace
