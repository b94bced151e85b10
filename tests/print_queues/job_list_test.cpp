#include "network/network.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "resources/print_queues/queues.h"
#include "tests/print_queues/queue_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// How often the list is read again.
constexpr int kRefreshPeriod = 5000;

class JobList : public QueueTest {
protected:
    Console& OpenJobList() { return console.Select(kLaserQueue).Press("Enter").Page("Job List"); }
};

TEST_F(JobList, HoldResumeAndDeleteActOnTheServer) {
    OpenJobList();
    EXPECT_FALSE(console.IsEnabled("Hold Job"));
    SelectJob("BUDGET").Click("Hold Job");
    // An operator holds as an operator.
    EXPECT_EQ(Job("BUDGET").controlFlags, kJobOperatorHold);
    EXPECT_THAT(Rows(), Contains("BUDGET|Held*"));
    console.Click("Resume");
    EXPECT_EQ(Job("BUDGET").controlFlags, 0);

    // A job being printed is left alone.
    SelectJob("SALES").Click("Hold Job");
    EXPECT_EQ(Job("SALES").controlFlags, 0);

    SelectJob("BUDGET");
    SelectJob("LABELS", {.control = true}).Click("Delete");
    EXPECT_THAT(Rows(), Not(Contains(testing::StartsWith("LABELS"))));
    EXPECT_EQ(Jobs().size(), 4u);
    EXPECT_EQ(console.Text(job_list::kCount), "4");
    console.Press("Esc");
}

TEST_F(JobList, TheListIsReadAgainEveryFewSecondsAndKeepsItsSelection) {
    OpenJobList();
    SelectJob("MANUAL");
    AddJob("NEWCOMER");
    console.WaitUntil([this] { return Rows().size() == 7; });
    EXPECT_THAT(Rows(), Contains("MANUAL|Held*"));
    EXPECT_THAT(Rows(), Contains("NEWCOMER|Ready"));
    EXPECT_EQ(console.Text(job_list::kCount), "7");

    // The job that was printing is done, and the next ready one is.
    SetClock(2 * 3600);
    console.WaitUntil([this] { return Rows().size() == 6; });
    EXPECT_THAT(Rows(), Contains("BUDGET|Active"));
    EXPECT_THAT(Rows(), Contains("MANUAL|Held*"));
    console.Press("Esc");
}

TEST_F(JobList, AListThatCannotBeReadIsToldAndKeepsWhatItShowed) {
    OpenJobList();
    network.Fail("QXGetQueueJobList2", kErrNoQueueRights);
    console.Wait(kRefreshPeriod + 500);
    console.Answer("You do not have sufficient rights\nto read the print queue job list.");
    EXPECT_EQ(Rows().size(), 6u);
    // The list is not read again until a job's details have been looked at.
    network.StopFailing();
    AddJob("LATE");
    console.Wait(kRefreshPeriod + 500);
    EXPECT_EQ(Rows().size(), 6u);
    console.Press("Esc");
}

TEST_F(JobList, TheListIsReadWhileAnotherProgramHoldsTheNetwork) {
    OpenJobList();
    SelectJob("MANUAL");
    {
        // Nothing has come due, so reading the list waits for no write.
        const auto lock = network.LockAsAnotherProgram();
        console.Wait(kRefreshPeriod + 500);
        EXPECT_EQ(Rows().size(), 6u);
    }
    // The job being printed is done, but the write that would store that cannot be had: the
    // list shows the queue as it stands by the clock all the same, and goes on being read.
    SetClock(2 * 3600);
    const network::Fault& settling = network.Fail("SettleQueueJobs", kErrDatabaseLocked);
    console.WaitUntil([this] { return Rows().size() == 5; });
    EXPECT_GT(settling.Hits(), 0);
    EXPECT_THAT(Rows(), Not(Contains("SALES|Active")));
    EXPECT_THAT(Rows(), Contains("BUDGET|Active"));
    EXPECT_THAT(Rows(), Contains("MANUAL|Held*"));
    network.StopFailing();
    console.Wait(kRefreshPeriod + 500);
    EXPECT_EQ(Rows().size(), 5u);
    EXPECT_THAT(Rows(), Contains("BUDGET|Active"));
    console.Screenshot("queue_job_list_settled");
    console.Press("Esc");
}

/// Another program holding the network's database refuses the change of every job alike: the user
/// is told so once, not left to guess from a list that does not change, and the same change goes
/// through once the database is let go.
TEST_F(JobList, AChangeThatTheDatabaseRefusesIsToldOnceAndGoesThroughOnceItIsLetGo) {
    const struct {
        const char* name;
        std::function<void()> act;
        std::function<bool()> done;
    } actions[] = {
        {"hold",
         [&] {
             SelectJob("BUDGET");
             SelectJob("LABELS", {.control = true}).Click("Hold Job");
         },
         [&] { return Job("BUDGET").controlFlags == kJobOperatorHold; }},
        {"resume", [&] { SelectJob("BUDGET").Click("Resume"); },
         [&] { return Job("BUDGET").controlFlags == 0; }},
        {"delete",
         [&] {
             SelectJob("BUDGET");
             SelectJob("LABELS", {.control = true}).Click("Delete");
         },
         [&] { return Jobs().size() == 4; }},
    };
    OpenJobList();
    for (const auto& action : actions) {
        SCOPED_TRACE(action.name);
        {
            const auto lock = network.LockAsAnotherProgram();
            action.act();
            console.Answer("is locked by another program.\n\nNothing was changed");
            EXPECT_FALSE(console.BoxText()) << "told once for all the jobs";
        }
        EXPECT_FALSE(action.done());
        EXPECT_EQ(Jobs().size(), 6u);
        action.act();
        EXPECT_TRUE(action.done());
    }
    console.Press("Esc");
}

TEST_F(JobList, AQueueOf300JobsShowsItsTotalAndTheFirst125) {
    for (int job = 0; job < 294; ++job) AddJob("BULK");
    OpenJobList();
    EXPECT_EQ(console.Text(job_list::kCount), "300");
    EXPECT_EQ(Grid().CountRows(), 125);
    EXPECT_EQ(GetScrollRange(Grid().Handle(), SB_HORZ).max, 0) << "the columns fit";
    console.Screenshot("queue_job_list_long");
    console.Press("Esc");
}

TEST_F(JobList, ReadingAgainLeavesTheViewAndTheFocusFrameWhereTheyWere) {
    for (int job = 0; job < 60; ++job) AddJob("BULK");
    OpenJobList();
    SelectJob("BUDGET");
    console.Press("End");
    const int top = GetScrollPos(Grid().Handle(), SB_VERT);
    ASSERT_GT(top, 0);
    console.Wait(kRefreshPeriod + 500);
    EXPECT_EQ(GetScrollPos(Grid().Handle(), SB_VERT), top);
    // The space bar takes the row that the frame is on.
    console.Press("Space").Screenshot("queue_job_list_read_again");
    EXPECT_THAT(Grid().SelectedRows(), Contains(Grid().CountRows() - 1));
    console.Press("Esc");
}

TEST_F(JobList, TheFocusFrameGoesOnToTheNextJobWhenItsOwnHasGone) {
    for (const char* name : {"FIRST", "SECOND", "THIRD", "FOURTH"}) AddJob(name);
    OpenJobList();
    const auto focused = [this] {
        return static_cast<std::uint32_t>(Grid().GetRowItemData(Grid().GetFocusRow()));
    };
    SelectJob("SECOND");
    RemoveJob("FIRST");
    RemoveJob("SECOND");
    console.Wait(kRefreshPeriod + 500).Screenshot("queue_job_list_focus_gone_on");
    EXPECT_EQ(focused(), Job("THIRD").jobNumber);
    // The last job has none after it, and leaves the frame on the one that is last now.
    SelectJob("FOURTH");
    RemoveJob("FOURTH");
    console.Wait(kRefreshPeriod + 500);
    EXPECT_EQ(focused(), Job("THIRD").jobNumber);
    console.Press("Esc");
}

TEST_F(JobList, AUserHoldsOnlyWhatIsHisAndSeesNothingWhereHeMayNot) {
    network.LogInAs("Carla.Sales.Acme");
    console.Restart();
    OpenJobList();
    SelectJob("PRICES").Click("Resume");
    EXPECT_EQ(Job("PRICES").controlFlags, 0);
    SelectJob("PRICES").Click("Hold Job");
    EXPECT_EQ(Job("PRICES").controlFlags, kJobUserHold);
    // Bob's job is his: the server refuses, and the list shows it as it is.
    SelectJob("BUDGET").Click("Hold Job");
    EXPECT_EQ(Job("BUDGET").controlFlags, 0);
    console.Click("Delete");
    EXPECT_THAT(Rows(), Contains("BUDGET|Ready*"));
    console.Press("Esc");

    network.Set(kLaserQueue, "User", {std::string("Engineering.Acme")});
    network.LogInAs("Gus.Finance.Acme");
    console.Restart();
    console.Select(kLaserQueue).Press("Enter");
    console.Answer("You do not have sufficient rights\nto read the print queue job list.");
    EXPECT_FALSE(console.IsEnabled(queue_identification::kUsersSubmit));
    console.Page("Job List")
        .Answer("You do not have sufficient rights\nto read the print queue job list.");
    EXPECT_EQ(Grid().CountRows(), 0);
    console.Press("Esc");
}

}  // namespace
