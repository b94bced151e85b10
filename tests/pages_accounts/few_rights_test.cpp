/*
 * Drives the console as users with too few rights and checks what its pages show them: read-only
 * fields, disabled buttons, refusals, and notes in place of values that may not be read. The
 * network double is prepared first, with grants and a login, and only then is the console
 * launched. The first fixture does all that in SetUp for one user; the tests on the second choose
 * their user and launch for themselves. Both the presence and the absence of a note are tested, so
 * a page that showed it to everybody would fail too.
 */
#include <gmock/gmock.h>

#include "resources/pagectl/fields.h"
#include "resources/pages_accounts/container.h"
#include "resources/pages_accounts/intruder.h"
#include "resources/pages_accounts/print_definitions.h"
#include "resources/print_servers/print_servers.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kBob[] = "Bob.Sales.Acme";

// Looks at the window style because a read-only edit field still counts as enabled, so IsEnabled
// would not tell it apart. Pass only ids of edit fields: in other control classes the same style
// bit means something else.
bool IsReadOnly(const Console& console, int id) {
    return (GetWindowStyle(console.Find(id)) & ES_READONLY) != 0;
}

class AccountsWithFewRights : public LaunchTest {
protected:
    void SetUp() override {
        for (const char* object : {"Sales.Acme", "Mail Route.Services.Acme",
                                   "Newsletter.Services.Acme", "Supplier.Services.Acme"}) {
            // Reading of all attributes is the only right granted here, and it is given on these
            // four objects, not on Services.Acme itself. The second test depends on that gap.
            network.Grant(object, kBob, kAttrRead, kAllAttributesName);
        }
        network.LogInAs(kBob);
        console.Launch();
    }
};

TEST_F(AccountsWithFewRights, SeeReadOnlyFieldsAndDisabledButtonsAndAreRefusedClearly) {
    console.Select("Sales.Acme").Press("Enter");
    EXPECT_TRUE(IsReadOnly(console, IdOf(container::kUnitIdentification, "L")));
    console.Page("Intruder Detection");
    for (const int id : {intruder_limits::kDetect, intruder_limits::kLockout,
                         intruder_limits::kAttempts, intruder_limits::kAttemptMinutes}) {
        // The id is printed because the loop goes on after a failure, and the message would
        // otherwise not tell which control it was.
        EXPECT_FALSE(console.IsEnabled(id)) << id;
    }
    console.Page("Login Script");
    EXPECT_TRUE(IsReadOnly(console, stream_page::kText));
    console.Page("See Also");
    EXPECT_FALSE(console.IsEnabled("Add..."));
    console.Press("Esc");

    console.Select("Mail Route.Services.Acme").Press("Enter").Page("Messaging Servers");
    EXPECT_FALSE(console.IsEnabled("Add..."));
    // The list itself is disabled here as well, not just the button beside it.
    EXPECT_FALSE(console.IsEnabled(list_page::kValues));
    console.Press("Esc");
    console.Select("Newsletter.Services.Acme").Press("Enter").Page("Members");
    EXPECT_FALSE(console.IsEnabled("Add..."));
    console.Press("Esc");

    // Neither a template nor a unit can be made where Bob may only read.
    console.Select("Sales.Acme").Menu("Object", "User Template...");
    console.Answer("You do not have sufficient rights to complete this operation.");
    // The message alone would not prove the refusal; the directory must also be without the new
    // template.
    EXPECT_FALSE(network.Exists("USER_TEMPLATE.Sales.Acme"));
    // The refusal answers the key itself: no class has been chosen yet when the message is
    // expected.
    console.Press("Insert").Answer("You must have Object Create rights on Sales.Acme");
}

// Bob may read the definitions of Sales but not those of Services.
TEST_F(AccountsWithFewRights, SeeThatTheyMayNotReadAContainersPrintDefinitions) {
    using print_definition_pages::kUnreadable;
    console.Select("Services.Acme").Press("Enter");
    for (const char* page : {"Printer Forms", "Print Devices"}) {
        console.Page(page);
        // TryFind gives a null window where the page has no such control, so the note must exist
        // here.
        EXPECT_NE(console.TryFind(kUnreadable), HWND{}) << page;
        EXPECT_FALSE(console.IsEnabled("Create...")) << page;
    }
    console.Press("Esc");

    // The counterpart: on a container Bob may read, the same two pages must come without the note.
    console.Select("Sales.Acme").Press("Enter");
    for (const char* page : {"Printer Forms", "Print Devices"}) {
        console.Page(page);
        EXPECT_EQ(console.TryFind(kUnreadable), HWND{}) << page;
    }
    console.Press("Esc");
}

// Empty, these fields and lists would look as though the object had no such values: a server that
// served nobody, a user equal to none.
class ValuesThatMayNotBeRead : public LaunchTest {};

TEST_F(ValuesThatMayNotBeRead, AreSaidSoOnTheirPagesToWhomMayNotReadThem) {
    struct Case {
        const char* object;
        const char* page;
        // Control id of the note expected on that page. It belongs to the kind of page, so one
        // object can need different ids, as PrintHost does.
        int note;
    };
    const Case cases[] = {
        {"Ann.Sales.Acme", "Identification", identification::kUnreadable},
        {"Ann.Sales.Acme", "Security Equal To", list_page::kUnreadable},
        {"Ann.Sales.Acme", "See Also", list_page::kUnreadable},
        {"MAIN.Acme", "Identification", identification::kUnreadable},
        {"MAIN.Acme", "Users", list_page::kUnreadable},
        {"PrintHost.Services.Acme", "Identification", identification::kUnreadable},
        {"PrintHost.Services.Acme", "Assignments", print_server_assignments::kUnreadable},
        {"PrintHost.Services.Acme", "Users", print_names_page::kUnreadable},
        {"PrintHost.Services.Acme", "Operator", print_names_page::kUnreadable},
        {"PrintHost.Services.Acme", "Print Layout", print_layout::kUnreadable},
        {"Laser.Services.Acme", "Features", identification::kUnreadable},
    };
    // The refused user comes first because that pass launches the console; the second pass
    // restarts it so that it runs under the new login.
    for (const bool mayRead : {false, true}) {
        const char* const user = mayRead ? "Admin.Acme" : "Carla.Sales.Acme";
        network.LogInAs(user);
        if (mayRead) {
            console.Restart();
        } else {
            console.Launch();
        }
        for (const Case& at : cases) {
            console.Select(at.object).Press("Enter").Page(at.page);
            // One comparison serves both passes. For Carla mayRead is false, so the note must be
            // found; for Admin it is true, so the search must come back null.
            EXPECT_EQ(console.TryFind(at.note) == HWND{}, mayRead)
                << user << " " << at.object << " " << at.page;
            console.Press("Esc");
        }
    }
}

// The note stands for a refusal, never for a value that was not set: the Supervisor, who may read
// everything, meets it on no object's first page, whatever its class.
TEST_F(ValuesThatMayNotBeRead, AreNeverSaidSoToTheSupervisor) {
    console.Launch();
    for (const char* object :
         {"Acme", "Sales.Acme", "Everyone.Acme", "Helpdesk.Acme", "Standard.Acme",
          "USER_TEMPLATE.Finance.Acme", "Eve.Sales.Acme", "Laser.Services.Acme",
          "Laser Queue.Services.Acme", "MAIN_SYS.Acme", "Programs.Acme", "Reception.Acme",
          "Mail Route.Services.Acme", "Newsletter.Services.Acme", "Supplier.Services.Acme",
          "MAIN_MSG.Acme"}) {
        // No page is chosen, so the check applies to the page the window opens on.
        console.Select(object).Press("Enter");
        EXPECT_EQ(console.TryFind(identification::kUnreadable), HWND{}) << object;
        console.Press("Esc");
    }
}

}  // namespace
