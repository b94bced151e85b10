#include "client/qxcalls/queues.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <span>
#include <thread>

#include <gmock/gmock.h>

#include "client/qxcalls/connections.h"
#include "network/network.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "tests/support/network/test_network.h"

namespace {

using testing::ElementsAre;

constexpr char kQueue[] = "Laser Queue.Services.Acme";
constexpr int kHour = 3600;

/// The banner names of the jobs, in their order, with "*" after the one that is being printed.
class Queues : public testing::Test {
protected:
    ConnectionHandle Main() { return network.Connect("MAIN"); }
    ObjectId Queue() const { return network.IdOf(kQueue); }

    std::vector<std::string> Jobs(ConnectionHandle connection) {
        QueueJobList list;
        EXPECT_EQ(QXGetQueueJobList2(connection, Queue(), 0, list), kSuccess);
        std::vector<std::string> names;
        for (std::uint32_t index = 0; index < std::min<std::uint32_t>(list.total, 250); ++index) {
            const QXQueueJobStruct entry = Entry(connection, list.jobs[index]);
            names.push_back(entry.client.bannerName.data() +
                            std::string(entry.servicingServer ? "*" : ""));
        }
        return names;
    }
    std::uint32_t Number(ConnectionHandle connection, std::string_view name) {
        QueueJobList list;
        EXPECT_EQ(QXGetQueueJobList2(connection, Queue(), 0, list), kSuccess);
        for (std::uint32_t index = 0; index < list.total; ++index) {
            if (Entry(connection, list.jobs[index]).client.bannerName.data() == name) {
                return list.jobs[index];
            }
        }
        ADD_FAILURE() << "No job " << name;
        return 0;
    }
    QXQueueJobStruct Entry(ConnectionHandle connection, std::uint32_t job) {
        QXQueueJobStruct entry;
        EXPECT_EQ(QXReadQueueJobEntry2(connection, Queue(), job, entry), kSuccess);
        return entry;
    }
    /// Runs `work` on MAIN's queue jobs, as the system.
    void WithJobs(const std::function<void(network::print::QueueJobs&)>& work) {
        network.Do([&](network::Network& open) {
            const network::Connection main{
                .server = network::Servers(open).Get(std::string_view("MAIN")),
                .user = network::kSystemId};
            network::print::QueueJobs jobs(open, main);
            work(jobs);
        });
    }
    void AddJobs(int count) {
        WithJobs([&](network::print::QueueJobs& jobs) {
            for (int index = 0; index < count; ++index) jobs.Add(Queue(), {});
        });
    }
    /// PrintHost prints a job of a second, which MAIN's clock then passes.
    /// The job's number.
    std::uint32_t PrintAJobThatIsDoneByNow() {
        const ObjectId printHost = network.IdOf("PrintHost.Services.Acme");
        std::uint32_t printed = 0;
        WithJobs([&](network::print::QueueJobs& jobs) {
            printed = jobs.Add(Queue(), {.printSeconds = 1});
            jobs.StartPrinting(Queue(), printed, printHost);
        });
        network.SetClock("MAIN", kHour);
        return printed;
    }

    TestNetwork network;
};

TEST_F(Queues, TheJobBeingPrintedIsDoneAsTheClockGoesOnAndTheNextReadyOneStarts) {
    const ConnectionHandle main = Main();
    EXPECT_THAT(Jobs(main),
                ElementsAre("SALES*", "BUDGET", "PRICES", "MANUAL", "LABELS", "LEDGER"));
    network.SetClock("MAIN", 2 * kHour);
    EXPECT_THAT(Jobs(main), ElementsAre("BUDGET*", "PRICES", "MANUAL", "LABELS", "LEDGER"));
    EXPECT_EQ(Entry(main, Number(main, "PRICES")).position, 2);
    // The held, the deferred and the open jobs wait.
    network.SetClock("MAIN", 4 * kHour);
    EXPECT_THAT(Jobs(main), ElementsAre("PRICES", "MANUAL", "LABELS", "LEDGER"));
}

TEST_F(Queues, AQueueThatForbidsServiceStartsNoFurtherJob) {
    const ConnectionHandle main = Main();
    std::uint32_t status = 0;
    ASSERT_EQ(QXReadQueueCurrentStatus2(main, Queue(), status), kSuccess);
    ASSERT_EQ(QXSetQueueCurrentStatus2(main, Queue(), status | kQueueNoService), kSuccess);
    network.SetClock("MAIN", 2 * kHour);
    EXPECT_THAT(Jobs(main), ElementsAre("BUDGET", "PRICES", "MANUAL", "LABELS", "LEDGER"));
}

TEST_F(Queues, AnOwnerChangesOnlyHisJobAndNeverAnOperatorsHold) {
    network.LogInAs("Carla.Sales.Acme");
    const ConnectionHandle main = Main();
    const std::uint32_t prices = Number(main, "PRICES");
    QXQueueJobStruct entry = Entry(main, prices);
    entry.controlFlags = kJobOperatorHold;
    entry.position = 9;
    entry.servicingServer = 77;
    SetCopies(entry.client, 0);
    std::ranges::copy(std::string_view("Price list, final"), entry.description.begin());
    ASSERT_EQ(QXChangeQueueJobEntry2(main, Queue(), entry), kSuccess);

    const QXQueueJobStruct stored = Entry(main, prices);
    EXPECT_EQ(stored.controlFlags, 0);
    EXPECT_EQ(stored.position, 3);
    EXPECT_EQ(stored.servicingServer, 0u);
    EXPECT_EQ(CopiesOf(stored.client), 1);
    EXPECT_STREQ(stored.description.data(), "Price list, final");

    const std::uint32_t budget = Number(main, "BUDGET");
    EXPECT_EQ(QXChangeQueueJobEntry2(main, Queue(), Entry(main, budget)), kErrNoJobRights);
    EXPECT_EQ(QXRemoveJobFromQueue2(main, Queue(), budget), kErrNoJobRights);
    EXPECT_EQ(QXChangeQueueJobPosition2(main, Queue(), prices, 1), kErrNoJobRights);
    EXPECT_EQ(QXSetQueueCurrentStatus2(main, Queue(), 0), kErrNoQueueRights);
    EXPECT_EQ(QXRemoveJobFromQueue2(main, Queue(), prices), kSuccess);
    QXQueueJobStruct gone;
    EXPECT_EQ(QXReadQueueJobEntry2(main, Queue(), prices, gone), kErrNoQueueJob);
}

TEST_F(Queues, AnOperatorsHoldStaysAndTheJobBeingPrintedIsNotChanged) {
    const ConnectionHandle main = Main();
    const std::uint32_t manual = Number(main, "MANUAL");
    network.LogInAs("Dan.Engineering.Acme");
    const ConnectionHandle asDan = Main();
    QXQueueJobStruct entry = Entry(asDan, manual);
    entry.controlFlags = 0;
    ASSERT_EQ(QXChangeQueueJobEntry2(asDan, Queue(), entry), kSuccess);
    EXPECT_EQ(Entry(asDan, manual).controlFlags, kJobOperatorHold);

    network.LogInAs("Admin.Acme");
    const ConnectionHandle asAdmin = Main();
    const std::uint32_t sales = Number(asAdmin, "SALES");
    EXPECT_EQ(QXChangeQueueJobEntry2(asAdmin, Queue(), Entry(asAdmin, sales)), kErrNoJobRights);
}

TEST_F(Queues, NobodyOutsideTheQueuesUsersAndOperatorsLooksAtIt) {
    network.Set(kQueue, "User", {std::string("Sales.Acme")});
    network.LogInAs("Gus.Finance.Acme");
    const ConnectionHandle main = Main();
    QueueJobList list;
    EXPECT_EQ(QXGetQueueJobList2(main, Queue(), 0, list), kErrNoQueueRights);
    std::uint32_t status = 0;
    EXPECT_EQ(QXReadQueueCurrentStatus2(main, Queue(), status), kErrNoQueueRights);

    ConnectionHandle ledger = kNoConnection;
    QXAttachToFileServer("LEDGER", ledger);
    EXPECT_EQ(QXGetQueueJobList2(ledger, 0x02000001, 0, list), kErrNoConnectionToServer);
    EXPECT_EQ(QXGetQueueJobList2(main, 0x02000001, 0, list), kErrNoSuchQueue);
}

TEST_F(Queues, AMoveClampsAndRenumbers) {
    const ConnectionHandle main = Main();
    ASSERT_EQ(QXChangeQueueJobPosition2(main, Queue(), Number(main, "LEDGER"), 2), kSuccess);
    ASSERT_EQ(QXChangeQueueJobPosition2(main, Queue(), Number(main, "PRICES"), 99), kSuccess);
    EXPECT_THAT(Jobs(main),
                ElementsAre("SALES*", "LEDGER", "BUDGET", "MANUAL", "LABELS", "PRICES"));
    EXPECT_EQ(Entry(main, Number(main, "PRICES")).position, 6);
}

TEST_F(Queues, ALongListComesInRepliesOf250) {
    AddJobs(294);
    const ConnectionHandle main = Main();
    QueueJobList fromZero;
    QueueJobList fromOne;
    QueueJobList rest;
    ASSERT_EQ(QXGetQueueJobList2(main, Queue(), 0, fromZero), kSuccess);
    ASSERT_EQ(QXGetQueueJobList2(main, Queue(), 1, fromOne), kSuccess);
    ASSERT_EQ(QXGetQueueJobList2(main, Queue(), 251, rest), kSuccess);
    EXPECT_EQ(fromZero.total, 300u);
    EXPECT_EQ(fromZero.count, 250u);
    EXPECT_EQ(rest.count, 50u);
    EXPECT_EQ(fromZero.jobs, fromOne.jobs);
    EXPECT_NE(fromZero.jobs[249], 0u);
    EXPECT_NE(rest.jobs[49], 0u);
    EXPECT_EQ(rest.jobs[50], 0u);
    EXPECT_NE(rest.jobs[0], fromZero.jobs[249]);
    EXPECT_EQ(Entry(main, rest.jobs[49]).position, 300);
    EXPECT_EQ(CopiesOf(Entry(main, rest.jobs[49]).client), 1);
}

/// The calls that only look at a queue; each must see what has been printed by now finished.
struct Look {
    const char* name;
    ServerResult (*look)(ConnectionHandle connection, ObjectId queue, std::uint32_t job);
};
const Look kLooks[] = {
    {"QXReadQueueCurrentStatus2",
     [](ConnectionHandle connection, ObjectId queue, std::uint32_t) {
         std::uint32_t status = 0;
         return QXReadQueueCurrentStatus2(connection, queue, status);
     }},
    {"QXGetQueueJobList2",
     [](ConnectionHandle connection, ObjectId queue, std::uint32_t) {
         QueueJobList list;
         return QXGetQueueJobList2(connection, queue, 0, list);
     }},
    {"QXReadQueueJobEntry2",
     [](ConnectionHandle connection, ObjectId queue, std::uint32_t job) {
         QXQueueJobStruct entry;
         return QXReadQueueJobEntry2(connection, queue, job, entry);
     }},
    {"QXGetQueueJobFileSize2",
     [](ConnectionHandle connection, ObjectId queue, std::uint32_t job) {
         std::uint32_t size = 0;
         return QXGetQueueJobFileSize2(connection, queue, job, size);
     }},
};

TEST_F(Queues, ALookWithNothingDueTakesNoWriteLock) {
    const ConnectionHandle main = Main();
    const std::uint32_t budget = Number(main, "BUDGET");
    const auto lock = network.LockAsAnotherProgram();
    // Where a look still took the write lock, it would be kept waiting behind the lock.
    const network::Fault& settling = network.Fail("SettleQueueJobs", kErrDatabaseLocked);
    for (const Look& look : kLooks) {
        EXPECT_EQ(look.look(main, Queue(), budget), kSuccess) << look.name;
    }
    EXPECT_EQ(settling.Hits(), 0);
}

// The job list looks at each job in turn, and each look asks first whether a job is due: asked of
// the jobs each time, that walked every job of the queue for each.
TEST_F(Queues, WhetherAJobIsDueIsAskedOfTheJobsAgainOnlyOnceTheyHaveChanged) {
    const ConnectionHandle main = Main();
    const std::uint32_t budget = Number(main, "BUDGET");
    const network::Store& store = network::Network::Current().GetStore();
    const auto statementsOfALook = [&] {
        const std::int64_t before = store.StatementsRun();
        Entry(main, budget);
        return store.StatementsRun() - before;
    };
    const std::int64_t again = statementsOfALook();
    EXPECT_EQ(statementsOfALook(), again);
    ASSERT_EQ(QXChangeQueueJobEntry2(main, Queue(), Entry(main, budget)), kSuccess);
    EXPECT_GT(statementsOfALook(), again);
}

TEST_F(Queues, AJobThatAnotherProgramPrintedIsDoneAtTheNextLook) {
    const ConnectionHandle main = Main();
    EXPECT_THAT(Jobs(main),
                ElementsAre("SALES*", "BUDGET", "PRICES", "MANUAL", "LABELS", "LEDGER"));
    // The other program's clock is two hours behind MAIN's, so its job of a second is done already
    // while the job that MAIN is printing is not.
    std::uint32_t printed = 0;
    {
        network::Network other(network::Network::DefaultFile());
        network::Transaction transaction(other.GetStore(), network::Access::kWrite);
        network::Connection behind{.server = network::Servers(other).Get(std::string_view("MAIN")),
                                   .user = network::kSystemId};
        behind.server.clockOffset -= 2 * kHour;
        network::print::QueueJobs jobs(other, behind);
        printed = jobs.Add(Queue(), {.printSeconds = 1});
        jobs.StartPrinting(Queue(), printed, network.IdOf("PrintHost.Services.Acme"));
        transaction.Commit();
    }
    QXQueueJobStruct entry;
    EXPECT_EQ(QXReadQueueJobEntry2(main, Queue(), printed, entry), kErrNoQueueJob);
}

TEST_F(Queues, EveryLookFinishesWhatHasBeenPrintedAndAnswersWhereItCannot) {
    const ConnectionHandle main = Main();
    const std::uint32_t labels = Number(main, "LABELS");
    const ObjectId printHost = network.IdOf("PrintHost.Services.Acme");
    std::uint32_t shown = 0;
    bool due = false;
    const auto onMain = [&](const std::function<void(network::print::QueueJobs&)>& work) {
        network.Do([&](network::Network& open) {
            const network::Connection system{
                .server = network::Servers(open).Get(std::string_view("MAIN")),
                .user = network::kSystemId};
            network::print::QueueJobs jobs(open, system);
            work(jobs);
            shown = jobs.List(Queue(), 0).total;
            due = jobs.IsAnyDue(Queue());
        });
    };
    int hours = 0;
    for (const Look& look : kLooks) {
        // A job that takes a second is printed, and an hour goes by.
        std::uint32_t before = 0;
        onMain([&](network::print::QueueJobs& jobs) {
            jobs.StartPrinting(Queue(), jobs.Add(Queue(), {.printSeconds = 1}), printHost);
            before = jobs.List(Queue(), 0).total;
        });
        network.SetClock("MAIN", ++hours * kHour);
        {
            // Where the write cannot be had, the look answers all the same, and what it sees is
            // the queue as it stands by the clock: only the storing of that is left to later.
            const network::Fault& settling = network.Fail("SettleQueueJobs", kErrDatabaseLocked);
            EXPECT_EQ(look.look(main, Queue(), labels), kSuccess) << look.name;
            EXPECT_EQ(settling.Hits(), 1) << look.name;
            onMain([](network::print::QueueJobs&) {});
            EXPECT_TRUE(due) << look.name;
            EXPECT_LT(shown, before) << look.name;
            network.StopFailing();
        }
        EXPECT_EQ(look.look(main, Queue(), labels), kSuccess) << look.name;
        onMain([](network::print::QueueJobs&) {});
        EXPECT_FALSE(due) << look.name;
        EXPECT_LT(shown, before) << look.name;
    }
}

TEST_F(Queues, ALookWithAJobDueAnswersAtOnceWhileAnotherProgramHoldsTheNetwork) {
    const ConnectionHandle main = Main();
    const std::uint32_t labels = Number(main, "LABELS");
    const std::uint32_t printed = PrintAJobThatIsDoneByNow();
    const network::Store& store = network::Network::Current().GetStore();
    // The queue's other jobs may come due as well while the test runs, on a busy machine.
    const auto listed = [&] {
        QueueJobList list;
        EXPECT_EQ(QXGetQueueJobList2(main, Queue(), 0, list), kSuccess);
        return std::ranges::find(std::span(list.jobs).first(list.count), printed) !=
               std::span(list.jobs).first(list.count).end();
    };
    {
        const auto lock = network.LockAsAnotherProgram();
        const std::int64_t waits = store.LockWaits();
        for (const Look& look : kLooks) {
            EXPECT_EQ(look.look(main, Queue(), labels), kSuccess) << look.name;
        }
        // Each look left the storing of the printed job to a later one rather than wait for the
        // lock, and saw it gone all the same.
        EXPECT_FALSE(listed());
        EXPECT_EQ(store.LockWaits(), waits);
    }
    EXPECT_FALSE(listed());
}

// What a look shows is the same whether or not another program is writing meanwhile: the job
// whose printing has ended is gone, the next ready one is printed, and the places close up.
TEST_F(Queues, WhileAnotherProgramWritesALookSeesTheQueueAsItStandsByTheClock) {
    const ConnectionHandle main = Main();
    const std::uint32_t sales = Number(main, "SALES");
    network.SetClock("MAIN", 2 * kHour);
    std::vector<std::string> whileLocked;
    std::uint16_t pricesPlace = 0;
    {
        const auto lock = network.LockAsAnotherProgram();
        whileLocked = Jobs(main);
        pricesPlace = Entry(main, Number(main, "PRICES")).position;
        QXQueueJobStruct printed;
        EXPECT_EQ(QXReadQueueJobEntry2(main, Queue(), sales, printed), kErrNoQueueJob);
    }
    EXPECT_THAT(whileLocked, ElementsAre("BUDGET*", "PRICES", "MANUAL", "LABELS", "LEDGER"));
    EXPECT_EQ(pricesPlace, 2);
    EXPECT_EQ(Jobs(main), whileLocked);
    // Two hours on, BUDGET, which began when SALES ended, is done in turn.
    network.SetClock("MAIN", 4 * kHour);
    {
        const auto lock = network.LockAsAnotherProgram();
        EXPECT_THAT(Jobs(main), ElementsAre("PRICES", "MANUAL", "LABELS", "LEDGER"));
    }
}

// In a database without a log, a read waits while another program writes. A look whose settle
// met such a lock and was refused at once still waits for it, as any read does.
TEST_F(Queues, ALookWhoseSettleWasRefusedWaitsForTheLockAsAnyRead) {
    network.KeepNoLog();
    const ConnectionHandle main = Main();
    PrintAJobThatIsDoneByNow();
    std::thread committer;
    network::OnCallBeginning("SettleQueueJobs", [&] {
        committer = std::thread([lock = network.LockAgainstReadersAsAnotherProgram()]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            lock.reset();
        });
    });
    const network::Store& store = network::Network::Current().GetStore();
    const std::int64_t waits = store.LockWaits();
    QueueJobList list;
    EXPECT_EQ(QXGetQueueJobList2(main, Queue(), 0, list), kSuccess);
    committer.join();
    EXPECT_GT(store.LockWaits(), waits);
}

TEST(QueueJobTimes, TwoDigitYearsSpanTwoCenturies) {
    struct Case {
        QueueJobTime bytes;
        int year;
    };
    for (const auto& [bytes, year] :
         {Case{{99, 12, 31, 23, 59, 58}, 1999}, Case{{0, 1, 1, 0, 0, 0}, 2000},
          Case{{79, 6, 15, 12, 30, 0}, 2079}}) {
        const std::optional<std::time_t> time = FromQueueJobTime(bytes);
        ASSERT_TRUE(time);
        std::tm local{};
        localtime_r(&*time, &local);
        EXPECT_EQ(local.tm_year + 1900, year);
        EXPECT_EQ(ToQueueJobTime(*time), bytes);
    }
    EXPECT_FALSE(FromQueueJobTime(kNoTargetTime));
    EXPECT_FALSE(FromQueueJobTime({90, 13, 1, 0, 0, 0}));
}

}  // namespace
