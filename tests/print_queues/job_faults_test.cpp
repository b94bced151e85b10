// A job edited while each client call fails in turn, and while another workstation changes or
// removes it.

#include "client/common/print_job_record.h"
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "platform/system/format.h"
#include "resources/print_queues/queues.h"
#include "tests/print_queues/queue_fixture.h"
#include "tests/support/console/under_faults.h"

namespace {

using namespace job_details;

std::string DescriptionOf(const QXQueueJobStruct& job) {
    return job.description.data();
}

class JobsUnderFaults : public UnderFaultsOf<QueueTest> {
protected:
    Console& OpenJob(std::string_view name) {
        CloseWindows();
        console.Select(kLaserQueue).Press("Enter").Page("Job List");
        return SelectJob(name).Click("Job Details...");
    }

    /// Back to the browser, without the changes of whatever is open.
    void CloseWindows() {
        for (int tries = 0; tries < 10 && console.Title() != "Tessark Administrator"; ++tries) {
            if (console.BoxText()) {
                console.Answer("", "Yes");
            } else {
                console.Press("Esc");
            }
        }
    }

    /// As another workstation does it, logged in as the server.
    void OnServer(const std::function<void(network::print::QueueJobs&, ObjectId)>& work) {
        network.Do([&](network::Network& open) {
            const network::Connection main{
                .server = network::Servers(open).Get(std::string_view("MAIN")),
                .user = network::kSystemId};
            network::print::QueueJobs jobs(open, main);
            work(jobs, open.GetDirectory().IdOf(kLaserQueue));
        });
    }
};

TEST_F(JobsUnderFaults, AnEditedJobIsSavedOrToldAndNoJobIsLost) {
    const std::size_t jobs = Jobs().size();
    const QXQueueJobStruct before = Job("BUDGET");
    FailEachCallOf(
        [&](int round) {
            OpenJob("BUDGET").Fill(kDescription, Format("Budget %d", round)).Fill(kCopies, "2");
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            ASSERT_EQ(Jobs().size(), jobs);
            const QXQueueJobStruct after = Job("BUDGET");
            EXPECT_EQ(after.jobNumber, before.jobNumber);
            if (outcome.reportedDone) {
                EXPECT_EQ(DescriptionOf(after), Format("Budget %d", outcome.call));
                EXPECT_EQ(CopiesOf(after.client), 2);
            }
            // A job is written whole, or not at all.
            EXPECT_EQ(DescriptionOf(after) == DescriptionOf(before),
                      CopiesOf(after.client) == CopiesOf(before.client))
                << DescriptionOf(after);
        });
    CloseWindows();
}

TEST_F(JobsUnderFaults, AJobChangedOrRemovedMeanwhileKeepsTheOtherStationsWork) {
    OpenJob("BUDGET").Fill(kDescription, "Ours");
    // The other station makes the job print on wide paper.
    OnServer([&](network::print::QueueJobs& jobs, ObjectId queue) {
        QXQueueJobStruct entry = jobs.Read(queue, Job("BUDGET").jobNumber);
        ASSERT_TRUE(SetFieldText(entry.client.formName, "Wide Paper"));
        jobs.Change(queue, entry);
    });
    console.Click("OK");
    const QXQueueJobStruct after = Job("BUDGET");
    EXPECT_EQ(DescriptionOf(after), "Ours");
    EXPECT_STREQ(after.client.formName.data(), "Wide Paper") << "theirs is kept";

    OpenJob("LABELS").Fill(kDescription, "Ours too");
    const std::uint32_t labels = Job("LABELS").jobNumber;
    const std::size_t jobs = Jobs().size();
    OnServer(
        [&](network::print::QueueJobs& server, ObjectId queue) { server.Remove(queue, labels); });
    // The removal stands: the job is not made again, and the console says so.
    console.Click("OK");
    EXPECT_EQ(console.Text(kStatus), "Print job has been removed from the print queue");
    EXPECT_EQ(Jobs().size(), jobs - 1);
    CloseWindows();
    EXPECT_EQ(Jobs().size(), jobs - 1);
}

}  // namespace
