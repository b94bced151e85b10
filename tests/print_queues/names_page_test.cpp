/*
 * Checks the Operator and Users pages of a queue, where names are added, picked and deleted in a
 * list. Edits stay in the window until OK, which writes both pages, so the results are read from
 * the queue's attributes afterwards.
 */
#include "resources/print_common/name_pages.h"
#include "tests/print_queues/queue_fixture.h"

namespace {

using namespace print_names_page;
using testing::ElementsAre;

class NamesPages : public QueueTest {};

TEST_F(NamesPages, OperatorsAndUsersAreAddedAndRemovedOnOk) {
    console.Select(kLaserQueue).Press("Enter").Page("Operator");
    EXPECT_THAT(console.Items(kQueueOperators), ElementsAre("Admin.Acme"));
    // Delete needs a selected name, and none is selected yet.
    EXPECT_FALSE(console.IsEnabled("Delete"));
    console.Click("Add...").PickAll({"Ann.Sales.Acme", "Bob.Sales.Acme"});
    // The same object twice is listed once.
    console.Click("Add...").Pick("Ann.Sales.Acme");
    EXPECT_THAT(console.Items(kQueueOperators),
                ElementsAre("Admin.Acme", "Ann.Sales.Acme", "Bob.Sales.Acme"));
    console.Choose(kQueueOperators, "Admin.Acme").Click("Delete");

    console.Page("Users");
    EXPECT_THAT(console.Items(kQueueUsers), ElementsAre("Acme"));
    // The only user is replaced, so the list is empty for a moment before the pick.
    console.Choose(kQueueUsers, "Acme").Click("Delete").Click("Add...").Pick("Sales.Acme");
    console.Click("OK");
    EXPECT_THAT(network.Values(kLaserQueue, "Operator"),
                ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme"));
    EXPECT_THAT(network.Values(kLaserQueue, "User"), ElementsAre("Sales.Acme"));
}

TEST_F(NamesPages, AUserWhoMayNotWriteTheListCannotAdd) {
    network.LogInAs("Carla.Sales.Acme");
    console.Restart();
    console.Select(kLaserQueue).Press("Enter").Page("Users");
    EXPECT_FALSE(console.IsEnabled("Add..."));
    // Selecting a name would enable Delete for an operator, so this shows that the missing right
    // keeps it disabled.
    console.Choose(kQueueUsers, "Acme");
    EXPECT_FALSE(console.IsEnabled("Delete"));
    // Nor is it offered on coming back to the list.
    console.Press("Tab Shift+Tab");
    EXPECT_FALSE(console.IsEnabled("Delete"));
    console.Press("Esc");
}

}  // namespace
