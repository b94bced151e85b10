/*
 * Tests what the console lets an ordinary user do with print queues, checking both what the window
 * shows and what the network holds afterwards. The fixture adds a second queue whose only listed
 * user is Admin, then logs in as Carla and restarts the console. From there the tests try to
 * change jobs, open a job list that is refused, and set the operator flags.
 */
#include "resources/print_queues/queues.h"
#include "tests/print_queues/queue_fixture.h"

namespace {

using testing::Contains;

constexpr char kCarla[] = "Carla.Sales.Acme";
constexpr char kAnnexQueue[] = "Annex Queue.Services.Acme";
constexpr char kNoJobList[] =
    "You do not have sufficient rights\nto read the print queue job list.";

/// Carla uses the laser queue as everyone does; she neither operates it nor may use the annex's.
class QueueRoles : public QueueTest {
protected:
    void SetUp() override {
        QueueTest::SetUp();
        network.Add(kAnnexQueue, "Queue",
                    {{"Queue Directory", {"QUEUES\\ANNEX.QDR"}},
                     {"Host Server", {"MAIN.Acme"}},
                     {"Volume", {"MAIN_SYS.Acme"}},
                     {"Operator", {"Admin.Acme"}},
                     {"User", {"Admin.Acme"}}});
        // A job waits in this queue, so that an empty grid later shows a refusal and not merely an
        // empty queue.
        AddJob("ANNEXED", "Bob.Sales.Acme", kAnnexQueue);
        network.LogInAs(kCarla);
        // Restarted after the login, so that the tests work in a console that Carla started.
        console.Restart();
    }
    Console& OpenJobList(std::string_view queue = kLaserQueue) {
        return console.Select(queue).Press("Enter").Page("Job List");
    }
};

TEST_F(QueueRoles, AUserChangesHerOwnJobsAndNoOneElses) {
    OpenJobList();
    // Read beforehand, so that the refused hold is compared with the flags the job really had.
    const std::uint16_t budget = Job("BUDGET").controlFlags;
    SelectJob("BUDGET").Click("Hold Job");
    EXPECT_EQ(Job("BUDGET").controlFlags, budget);
    SelectJob("LABELS").Click("Hold Job");
    EXPECT_EQ(Job("LABELS").controlFlags, kJobUserHold);
    EXPECT_THAT(Rows(), Contains("LABELS|Held*"));

    // An operator's hold outlasts her resume.
    SelectJob("MANUAL").Click("Resume");
    EXPECT_EQ(Job("MANUAL").controlFlags, kJobOperatorHold);

    // Refused, this deletion leaves all six jobs and the row selected; LABELS, which is hers, then
    // goes and leaves five.
    SelectJob("BUDGET").Click("Delete");
    EXPECT_THAT(Rows(), Contains("BUDGET|Ready*"));
    EXPECT_EQ(console.Text(job_list::kCount), "6");
    SelectJob("LABELS").Click("Delete");
    EXPECT_EQ(Jobs().size(), 5u);
    console.Screenshot("queue_user_job_list").Press("Esc");
}

TEST_F(QueueRoles, AQueueSheMayNotUseShowsNoJobs) {
    const std::string before = network.Snapshot();
    // Its flags and its jobs are each refused once.
    console.Select(kAnnexQueue).Press("Enter").Answer(kNoJobList);
    console.Page("Job List").Answer(kNoJobList);
    EXPECT_EQ(Grid().CountRows(), 0);
    EXPECT_EQ(console.Text(job_list::kCount), "");
    EXPECT_FALSE(console.IsEnabled("Hold Job"));
    console.Screenshot("queue_refused_job_list").Press("Esc");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(QueueRoles, AUserWhoMayNotOperateTheQueueIsToldHerFlagsWereNotSetAndChangesNothingElse) {
    const std::uint32_t status = QueueStatus();
    const std::string before = network.DirectorySnapshot();
    console.Select(kLaserQueue).Press("Enter");
    console.Click("Allow Users To Submit Print Jobs").Screenshot("queue_user_identification");
    console.Click("OK").Answer("Could not set the queue operator flags.");
    EXPECT_EQ(QueueStatus(), status);
    EXPECT_EQ(network.DirectorySnapshot(), before);

    // What the queue's object says is hers only to read.
    console.Select(kLaserQueue).Press("Enter").Fill("Description", "Mine now");
    // The typed text does not arrive in the field, so there is no change for OK to save.
    EXPECT_EQ(console.Text("Description"), "");
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Press("Esc");
}

}  // namespace
