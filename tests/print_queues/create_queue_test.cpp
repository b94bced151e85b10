/*
 * Creates print queues through the console's dialog and checks what the directory then holds. A
 * queue is either placed on a volume or made as a reference to a queue on a server, written as
 * server, backslash, queue; a reference can be picked in a chooser, which asks for a login where
 * one is needed. Create opens the dialog for a container and the creating tests go on from there,
 * some with network.Fail to make one call fail until StopFailing. The last test deletes a queue
 * and looks for its jobs.
 */
#include "client/common/server_constants.h"
#include "network/network.h"
#include "network/servers/servers.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/drawing.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/print_queues/queues.h"
#include "tests/print_queues/queue_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class CreateQueue : public QueueTest {
protected:
    // Ends with the create dialog open, so the calls that follow act on it.
    Console& Create(std::string_view container) {
        return console.Expand(container)
            .Press("Insert")
            .Choose(add_dialog::kClasses, "Print Queue")
            .Click("OK");
    }
};

TEST_F(CreateQueue, AQueueOnAVolumeIsMadeThereAndOpensItsDetails) {
    Create("Services.Acme");
    EXPECT_EQ(console.Title(), "Create Print Queue");
    console.Screenshot("create_queue").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateQueue.number);
    console.Fill(create_object::kName, "Color Queue")
        .Fill(create_queue::kPlace, "MAIN_SYS.Acme")
        .Click(create_object::kDefineProperties)
        .Click("Create");
    const std::string queue = "Color Queue.Services.Acme";
    EXPECT_EQ(network.ClassOf(queue), "Queue");
    // The host server is entered nowhere: it follows from the volume, MAIN.Acme from
    // MAIN_SYS.Acme.
    EXPECT_EQ(network.Value(queue, "Host Server"), "MAIN.Acme");
    EXPECT_EQ(network.Value(queue, "Volume"), "MAIN_SYS.Acme");
    EXPECT_THAT(console.Rows(), Contains(testing::HasSubstr("Color Queue")));
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Assignments", "Operator", "Users", "Job List"));
    EXPECT_EQ(console.Page("Job List").Text(job_list::kCount), "0");
    console.Press("Esc");
}

TEST_F(CreateQueue, TheLoginNamesAServerOfTheLongestNameWhole) {
    // Parentheses and not braces, so that this is a run of kMaxBinderyNameBytes wide letters and
    // not a string of two characters.
    const std::string name(kMaxBinderyNameBytes, 'W');
    network.Do([&](network::Network& store) {
        network::Servers(store).Add({.name = name, .type = kServerType3x});
    });
    Create("Legacy.Acme").Click(create_queue::kReference).Click(create_queue::kBrowse);
    // The list begins with the attached servers only; this click brings in the others, the new one
    // among them.
    console.Click(server_queue::kAttachedOnly);
    // The list scrolls sideways as far as the longest name reaches.
    const HWND servers = console.Find(server_queue::kServers);
    const int width = DeviceContext(servers).TextExtent(name).width;
    // The name has to be wider than the list, or the scroll range checked next would prove
    // nothing.
    EXPECT_GT(width, GetClientRect(servers).Width());
    EXPECT_GE(SendMessage(servers, LB_GETHORIZONTALEXTENT), width);
    console.Open(server_queue::kServers, name);
    console.Screenshot("server_login_longest");
    EXPECT_EQ(console.Title(), "Server Login");
    EXPECT_EQ(console.Text(queue_login::kServer), name);
    // Esc gives up the login alone. The chooser stays, its path holding the server and the
    // backslash but no queue; the two later Esc close the chooser and then the create dialog.
    console.Press("Esc");
    EXPECT_EQ(console.Text(server_queue::kPath), name + "\\");
    console.Screenshot("server_and_queue_longest").Press("Esc").Press("Esc");
}

TEST_F(CreateQueue, AReferenceIsPickedOnAServerThatAsksForALogin) {
    network.SetBinderyPassword("LEDGER", "SUPERVISOR", "SECRET");
    Create("Legacy.Acme").Click(create_queue::kReference);
    EXPECT_FALSE(console.IsEnabled(create_object::kDefineProperties));
    console.Click(create_queue::kBrowse);
    EXPECT_EQ(console.Title(), "Network Server and Queue");
    EXPECT_THAT(console.Items(server_queue::kServers), Contains("MAIN"));
    EXPECT_THAT(console.Items(server_queue::kServers), testing::Not(Contains("LEDGER")));
    console.Click(server_queue::kAttachedOnly);
    EXPECT_THAT(console.Items(server_queue::kServers), Contains("LEDGER"));
    console.Screenshot("server_and_queue").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kServerAndQueue.number);
    // Without a queue the choice is not made.
    console.Click("OK");
    EXPECT_EQ(console.Title(), "Network Server and Queue");

    console.Open(server_queue::kServers, "LEDGER");
    EXPECT_EQ(console.Title(), "Server Login");
    console.Screenshot("server_login").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kQueueServerLogin.number);
    // The name and password were set in capitals and are typed in small letters. The login further
    // down succeeds, so case does not count.
    console.Fill(queue_login::kUser, "supervisor").Fill(queue_login::kPassword, "wrong");
    console.Click("OK").Answer("The server did not accept the user name and password.");
    EXPECT_EQ(console.Title(), "Server Login");
    EXPECT_EQ(console.Text(queue_login::kPassword), "");
    // Whether the connection is logged in must be known.
    network.Fail("QXGetConnectionStatus", kErrInvalidConnection);
    console.Fill(queue_login::kPassword, "secret").Click("OK");
    console.Answer("The server did not accept the user name and password.");
    EXPECT_EQ(console.Title(), "Server Login");
    network.StopFailing();
    console.Fill(queue_login::kPassword, "secret").Click("OK");
    EXPECT_THAT(console.Items(server_queue::kQueues), ElementsAre("ACCOUNTS_Q", "CHEQUES_Q"));
    // Opening a queue ends the chooser and hands the queue's name and its full path back to the
    // create dialog.
    console.Open(server_queue::kQueues, "CHEQUES_Q");

    EXPECT_EQ(console.Text(create_object::kName), "CHEQUES_Q");
    EXPECT_EQ(console.Text(create_queue::kPlace), "LEDGER\\CHEQUES_Q");
    // The object gets a name of its own, while Host Resource Name below keeps the name that the
    // queue has on the server.
    console.Fill(create_object::kName, "Cheques").Click("Create");
    const std::string queue = "Cheques.Legacy.Acme";
    EXPECT_EQ(network.ClassOf(queue), "Queue");
    EXPECT_EQ(network.Value(queue, "Host Resource Name"), "LEDGER\\CHEQUES_Q");
    // This path was not entered in the dialog either; it belongs to the queue on LEDGER.
    EXPECT_EQ(network.Value(queue, "Queue Directory"), "SYS:SYSTEM\\CHEQUES_Q");
    EXPECT_THAT(network.Values(queue, "ACL"), Contains("[Entry Rights]/[Root]/1"));
    console.Select(queue).Press("Enter");
    // A reference has this one page, where the queue made on a volume above has five.
    EXPECT_THAT(PageTitles(), ElementsAre("Identification"));
    console.Press("Esc");
}

TEST_F(CreateQueue, ALoginGivenUpLeavesTheServerOpenedBeforeAsItWas) {
    // Only RECORDS is given a password here, so LEDGER accepts the user with the password field
    // left as it is.
    network.SetBinderyPassword("RECORDS", "SUPERVISOR", "SECRET");
    Create("Legacy.Acme").Click(create_queue::kReference).Click(create_queue::kBrowse);
    console.Click(server_queue::kAttachedOnly).Open(server_queue::kServers, "LEDGER");
    console.Fill(queue_login::kUser, "supervisor").Click("OK");
    console.Open(server_queue::kServers, "RECORDS");
    console.Fill(queue_login::kUser, "supervisor").Fill(queue_login::kPassword, "wrong");
    console.Click("OK").Answer("The server did not accept the user name and password.");
    console.Click("Cancel");
    // After the cancelled login LEDGER is chosen without logging in again. Its queues still show,
    // and the queue directory can still be read when the reference is created.
    console.Choose(server_queue::kServers, "LEDGER");
    EXPECT_THAT(console.Items(server_queue::kQueues), ElementsAre("ACCOUNTS_Q", "CHEQUES_Q"));
    console.Open(server_queue::kQueues, "CHEQUES_Q");
    EXPECT_EQ(console.Text(create_queue::kPlace), "LEDGER\\CHEQUES_Q");
    console.Fill(create_object::kName, "Cheques").Click("Create");
    EXPECT_EQ(network.Value("Cheques.Legacy.Acme", "Queue Directory"), "SYS:SYSTEM\\CHEQUES_Q");
}

TEST_F(CreateQueue, AReferenceNeedsTheServerThatItsTextNames) {
    Create("Legacy.Acme").Click(create_queue::kReference);
    // Nobody is logged in to RECORDS, whatever the chooser was left at.
    console.Fill(create_object::kName, "Files").Fill(create_queue::kPlace, "RECORDS\\FILES_Q");
    console.Click("Create").Answer(
        "The server named before the \"\\\" cannot be reached. Choose the server and queue again.");
    // Without the backslash the text names no server, so the answer is the general message and not
    // the one about reaching the server.
    console.Fill(create_queue::kPlace, "RECORDS FILES_Q").Click("Create");
    console.Answer("The new object could not be created.");
    EXPECT_FALSE(network.Exists("Files.Legacy.Acme"));
    console.Press("Esc");
}

TEST_F(CreateQueue, AFailedGrantIsToldAndTheQueueStillShows) {
    // Connecting beforehand lets the reference be typed in and used without the chooser and its
    // login.
    network.Connect("LEDGER");
    Create("Legacy.Acme").Click(create_queue::kReference);
    console.Fill(create_object::kName, "Accounts Two")
        .Fill(create_queue::kPlace, "LEDGER\\ACCOUNTS_Q");
    // The queue is still created while this call fails, so the grant is a step of its own after
    // the creation and its failure does not undo the queue.
    network.Fail("QXDSModifyObject", kErrNoAccess);
    console.Click("Create").Answer(
        "The print queue has been created, but the rights to see it could not be granted.");
    network.StopFailing();
    EXPECT_TRUE(network.Exists("Accounts Two.Legacy.Acme"));
    EXPECT_THAT(console.Rows(), Contains(testing::HasSubstr("Accounts Two")));
}

/// How many jobs the network keeps under the queue's ID, on any server.
int JobsUnder(const TestNetwork& network, ObjectId queue) {
    // Counted by ID in the table itself, so that the count still works once the queue object is
    // gone.
    int count = 0;
    network.Do([&](network::Network& net) {
        count = net.GetStore()
                    .SelectOne<int>("SELECT COUNT(*) FROM queue_jobs WHERE queue = ?", queue)
                    .value_or(0);
    });
    return count;
}

TEST_F(CreateQueue, ADeletedQueueTakesItsJobsWithIt) {
    // The ID is taken first, because the name can no longer be looked up after the deletion.
    const ObjectId queue = network.IdOf(kLaserQueue);
    // Starting from 6 jobs shows that the 0 at the end comes from the deletion.
    EXPECT_EQ(JobsUnder(network, queue), 6);
    console.Select(kLaserQueue).Press("Delete").Answer("delete the object?", "Yes");
    EXPECT_FALSE(network.Exists(kLaserQueue));
    EXPECT_EQ(JobsUnder(network, queue), 0);
}

}  // namespace
