/*
 * Checks that asking for help in the console leads to the topic meant for the place where the user
 * is. One test walks the pages of existing objects, the other the dialogs that create objects.
 * Each is driven by a table whose rows pair a place with its expected topic, and the number the
 * console asked for is compared with that row. A new page or dialog is covered by adding a row.
 */
#include <gmock/gmock.h>

#include "resources/browser/dialogs.h"
#include "resources/pages_accounts/container.h"
#include "resources/pages_accounts/distribution_list.h"
#include "resources/pages_accounts/external_entity.h"
#include "resources/pages_accounts/intruder.h"
#include "resources/pages_accounts/print_definitions.h"
#include "resources/pages_accounts/routing_group.h"
#include "tests/support/console/console_test.h"

namespace {

class AccountsHelp : public ConsoleTest {};

TEST_F(AccountsHelp, EveryPageHasItsOwnTopic) {
    // Identification occurs for several classes with a different topic each, so a row needs the
    // object as well as the page title.
    const struct {
        const char* object;
        const char* page;
        HelpContext help;
    } kPages[] = {
        {"Sales.Acme", "Identification", help::kUnitIdentification},
        {"Sales.Acme", "Printer Forms", help::kPrinterForms},
        {"Sales.Acme", "Print Devices", help::kPrintDevices},
        {"Sales.Acme", "Login Script", help::kContainerLoginScript},
        {"Sales.Acme", "Intruder Detection", help::kIntruderDetection},
        {"Acme", "Identification", help::kOrganizationIdentification},
        {"Mail Route.Services.Acme", "Identification", help::kRoutingGroupIdentification},
        {"Mail Route.Services.Acme", "Messaging Servers", help::kMessagingServers},
        {"Supplier.Services.Acme", "Identification", help::kExternalEntityIdentification},
        {"Newsletter.Services.Acme", "Identification", help::kListIdentification},
        {"Newsletter.Services.Acme", "Members", help::kListMembers},
    };
    // Inside the loop, help is the topic of the row, not the namespace the table takes its
    // constants from.
    for (const auto& [object, page, help] : kPages) {
        SCOPED_TRACE(std::string(object) + " " + page);
        console.Select(object).Press("Enter").Page(page).Press("F1");
        EXPECT_EQ(console.TakeHelp(), help.number);
        console.Press("Esc");
    }
}

TEST_F(AccountsHelp, EveryCreationDialogHasItsOwnTopic) {
    const struct {
        // The container is one in which the class can be chosen, hence [Root] for the
        // organization.
        const char* container;
        const char* className;
        HelpContext help;
    } kDialogs[] = {
        {"Acme", "Organizational Unit", help::kCreateUnit},
        {"[Root]", "Organization", help::kCreateOrganization},
        {"Services.Acme", "Message Routing Group", help::kCreateRoutingGroup},
        {"Services.Acme", "External Entity", help::kCreateExternalEntity},
        {"Services.Acme", "List", help::kCreateList},
    };
    for (const auto& [container, className, help] : kDialogs) {
        SCOPED_TRACE(className);
        console.Expand(container).Press("Insert").Choose(add_dialog::kClasses, className);
        // OK closes the choice of class and brings up the creation dialog, which is the one that
        // gets F1.
        console.Click("OK").Press("F1");
        EXPECT_EQ(console.TakeHelp(), help.number);
        // The Help button must lead to the same topic as the key.
        console.Click("Help");
        EXPECT_EQ(console.TakeHelp(), help.number);
        // Leaves without creating anything, so that the next row starts from the tree again.
        console.Click("Cancel");
    }
}

}  // namespace
