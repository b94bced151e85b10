/*
 * Drives the job details dialog through the console and compares what it shows with the jobs that
 * the queue holds. A test opens a job from the Job List page, edits it and clicks OK, then reads
 * the job back with Job(), which asks the queue and not the window. Removals and changes made
 * behind the dialog's back go straight to the queue, so the dialog has to find out about them by
 * itself. Faults, locks and the clock are set on the network, between opening the dialog and OK
 * where the order matters.
 */
#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/queue_jobs.h"
#include "network/servers/connections.h"
#include "resources/print_queues/queues.h"
#include "tests/print_queues/queue_fixture.h"

namespace {

using namespace job_details;

class JobDetails : public QueueTest {
protected:
    // Starts from the browser, so the queue's window must be closed. A test that still has the Job
    // List page open calls SelectJob directly instead.
    Console& OpenJob(std::string_view name) {
        console.Select(kLaserQueue).Press("Enter").Page("Job List");
        return SelectJob(name).Click("Job Details...");
    }
    /// Changes the queue's jobs as another workstation would.
    template <typename Change>
    void ChangeJobs(Change change) {
        // The connection is made as the system user, so the change does not depend on who is
        // logged in at the console.
        network.Do([&](network::Network& open) {
            const network::Connection main{
                .server = network::Servers(open).Get(std::string_view("MAIN")),
                .user = network::kSystemId};
            network::print::QueueJobs jobs(open, main);
            change(jobs, open.GetDirectory().IdOf(kLaserQueue));
        });
    }
    void Defer(std::string_view name, const QueueJobTime& target) {
        // Change takes a whole entry, so the job is read first and only its target time is
        // replaced.
        QXQueueJobStruct job = Job(name);
        job.targetTime = target;
        ChangeJobs([&](network::print::QueueJobs& jobs, auto queue) { jobs.Change(queue, job); });
    }
    // Takes a job number and hides the fixture's RemoveJob, which takes a name. Tests of this
    // class reach that one as QueueTest::RemoveJob.
    void RemoveJob(std::uint32_t number) {
        ChangeJobs(
            [&](network::print::QueueJobs& jobs, auto queue) { jobs.Remove(queue, number); });
    }
};

TEST_F(JobDetails, WhatIsChangedIsWhatTheQueueHoldsAfterOk) {
    OpenJob("BUDGET");
    EXPECT_EQ(console.Title(), "Print Job Detail");
    EXPECT_EQ(console.Text(kStatus), "Print job is ready and waiting for the print server");
    EXPECT_EQ(console.Text(kClient), "Bob.Sales.Acme[4]");
    EXPECT_EQ(console.Text(kForm), "Letter");
    // Nothing has been edited yet, so there is nothing to store.
    EXPECT_FALSE(console.IsEnabled("OK"));
    EXPECT_EQ(console.Text(kOperatorHold), "Opera&tor Hold:");
    console.Screenshot("job_details");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kJobDetails.number);

    // Kept from before the edit: the flags, entry time and proposed target are checked against it
    // below.
    const QXQueueJobStruct before = Job("BUDGET");
    console.Fill(kDescription, "Budget, final")
        .Fill(kCopies, "3")
        .Click(kFormFeed)
        .Click(kNotify)
        .Click(kUserHold)
        .Choose(kForm, "Wide Paper")
        .Click(kDefer);
    // A job that is deferred anew is proposed its time of entry.
    EXPECT_TRUE(console.IsEnabled(kTargetDate));
    console.Fill(kPosition, "1").Click("OK");

    const QXQueueJobStruct after = Job("BUDGET");
    EXPECT_STREQ(after.description.data(), "Budget, final");
    EXPECT_EQ(CopiesOf(after.client), 3);
    // The two clicks add their bits and must leave the other flags as they were. The form feed is
    // stored the other way round, as a flag that suppresses it.
    EXPECT_EQ(after.client.printFlags, before.client.printFlags | kPrintNoFormFeed | kPrintNotify);
    EXPECT_EQ(after.controlFlags, kJobUserHold);
    // The number is stored high byte first. Form 2 is the bytes 00 02, which a little-endian
    // machine loads as 512, and the swap gives 2 again.
    EXPECT_EQ(__builtin_bswap16(after.jobType), 2);
    EXPECT_STREQ(after.client.formName.data(), "Wide Paper");
    EXPECT_EQ(after.targetTime, before.entryTime);
    EXPECT_EQ(after.position, 1);
    // Moving the job to the front changes its position but not when it entered the queue.
    EXPECT_EQ(after.entryTime, before.entryTime);
    console.Press("Esc");
}

TEST_F(JobDetails, ATargetPastTheLastYearThatTheDateShowsStaysWhenOnlyTheDescriptionChanges) {
    // Year 40 is in neither range that the date field names in its message, 80 to 99 and 00 to 37,
    // so the field cannot show it. The dialog has to carry the stored value through OK.
    constexpr QueueJobTime kFarTarget{40, 6, 15, 9, 30, 0};
    Defer("LABELS", kFarTarget);
    OpenJob("LABELS");
    EXPECT_TRUE(console.IsChecked(kDefer));
    console.Fill(kDescription, "Labels, second batch").Click("OK");
    const QXQueueJobStruct after = Job("LABELS");
    EXPECT_STREQ(after.description.data(), "Labels, second batch");
    EXPECT_EQ(after.targetTime, kFarTarget);
}

TEST_F(JobDetails, ATargetPastTheLastYearThatTheDateShowsKeepsItsDayWhenItsTimeIsChanged) {
    Defer("LABELS", {40, 6, 15, 9, 30, 0});
    // The click lands on the hour and Up adds one, so 9:30 becomes 10:30. The date next to it was
    // not touched and must come back with year 40.
    OpenJob("LABELS").Click(kTargetTime, Point{6, 8}).Press("Up").Click("OK");
    EXPECT_EQ(Job("LABELS").targetTime, (QueueJobTime{40, 6, 15, 10, 30, 0}));
}

TEST_F(JobDetails, ANumberOutOfRangeIsToldAsItIsTypedAndAgainAtOk) {
    constexpr char kInvalid[] = "The entry contains invalid characters, or the value is too large.";
    OpenJob("BUDGET").Click(kText);
    // Each field is tried at its upper limit, one above it, and at 0. The message must come up for
    // the refused ones while typing, without taking the focus or the text away.
    const std::tuple<int, const char*, bool> cases[] = {
        {kCopies, "65000", true}, {kCopies, "65001", false},  {kCopies, "0", false},
        {kTabSize, "18", true},   {kTabSize, "19", false},    {kTabSize, "0", false},
        {kPosition, "999", true}, {kPosition, "1000", false}, {kPosition, "0", false},
    };
    for (const auto& [field, text, good] : cases) {
        console.Fill(field, text);
        if (!good) console.Answer(kInvalid);
        EXPECT_TRUE(console.HasFocus(field)) << text;
        EXPECT_EQ(console.Text(field), text);
    }
    // A field emptied to be typed again is no number yet.
    console.Fill(kCopies, "").Fill(kTabSize, "3");

    const std::uint16_t copies = CopiesOf(Job("BUDGET").client);
    const std::uint16_t position = Job("BUDGET").position;
    // The job must not be first already, or the move to 1 at the end would prove nothing.
    ASSERT_NE(position, 1);
    for (const char* text : {"", "0", "65001"}) {
        console.Fill(kCopies, text);
        // An empty field is not complained about until OK, while 0 and 65001 are told twice, once
        // on typing and once at OK.
        if (*text) console.Answer(kInvalid);
        console.Click("OK").Answer(kInvalid);
        EXPECT_EQ(console.Title(), "Print Job Detail") << text;
        EXPECT_TRUE(console.HasFocus(kCopies));
    }
    EXPECT_EQ(CopiesOf(Job("BUDGET").client), copies);
    // A tab size of 0 expands nothing and would not be stored: it is refused at OK too.
    console.Fill(kTabSize, "0").Answer(kInvalid);
    console.Click("OK").Answer(kInvalid);
    EXPECT_TRUE(console.HasFocus(kTabSize));
    console.Fill(kTabSize, "3");
    // Nor is anything written while the service sequence is out of range.
    console.Fill(kCopies, "7").Click("OK").Answer(kInvalid);
    // The last case of the table left 0 in this field. Copies and tab size are checked before it,
    // so it is reported only now that both are good.
    EXPECT_TRUE(console.HasFocus(kPosition));
    // The 7 is valid by itself, but one bad field holds back the whole job.
    EXPECT_EQ(CopiesOf(Job("BUDGET").client), copies);
    EXPECT_EQ(Job("BUDGET").position, position);
    console.Fill(kPosition, "1").Click("OK");
    EXPECT_EQ(CopiesOf(Job("BUDGET").client), 7);
    EXPECT_EQ(Job("BUDGET").client.tabSize, 3);
    EXPECT_EQ(Job("BUDGET").position, 1);
}

TEST_F(JobDetails, ADeferredJobNeedsATargetThatIsADate) {
    const QueueJobTime before = Job("BUDGET").targetTime;
    OpenJob("BUDGET").Click(kDefer);
    // Works on one part of the date: End goes behind its text, and four Backspaces are enough for
    // a part of up to four characters.
    constexpr char kEmptyField[] = "End Backspace Backspace Backspace Backspace";
    // Without its year, and then without any field.
    console.Click(kTargetDate)
        .Press(kEmptyField)
        .Click("OK")
        .Answer("from 80 to 99 or from 00 to 37");
    EXPECT_EQ(console.Title(), "Print Job Detail");
    // Shift+Tab goes back from the year to the two parts before it and empties them as well.
    for (int field = 0; field < 2; ++field) console.Press("Shift+Tab").Press(kEmptyField);
    console.Screenshot("job_details_target_empty").Click("OK");
    EXPECT_EQ(console.Title(), "Print Job Detail");
    EXPECT_TRUE(console.HasFocus(kTargetDate));
    EXPECT_EQ(Job("BUDGET").targetTime, before);
    console.Press("Esc");
}

TEST_F(JobDetails, AJobThatStartsPrintingOrGoesAwaySaysSoAndCannotBeChanged) {
    OpenJob("BUDGET");
    EXPECT_TRUE(console.IsEnabled(kDescription));
    SetClock(2 * 3600);
    // After two hours the job that was printing is done and this one is taken up. Nothing is
    // pressed here, as the dialog must notice the new state on its own.
    console.WaitUntil([this] { return console.Text(kStatus) == "Print job is being serviced"; });
    EXPECT_FALSE(console.IsEnabled(kDescription));
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Press("Esc");

    // Esc closed only the details, so the list is still there to select from.
    SelectJob("LABELS").Click("Job Details...");
    RemoveJob(Job("LABELS").jobNumber);
    console.WaitUntil([this] {
        return console.Text(kStatus) == "Print job has been removed from the print queue";
    });
    EXPECT_FALSE(console.IsEnabled(kCopies));
    console.Press("Esc");
}

TEST_F(JobDetails, AJobThatGoesAwayBeforeOkSaysSoRatherThanThatTheServerRefused) {
    OpenJob("BUDGET").Fill(kDescription, "Too late");
    RemoveJob(Job("BUDGET").jobNumber);
    // Enter follows the removal without a wait, so OK itself has to discover that the job is gone.
    console.Press("Enter");
    EXPECT_EQ(console.Title(), "Print Job Detail");
    EXPECT_EQ(console.Text(kStatus), "Print job has been removed from the print queue");
    EXPECT_FALSE(console.IsEnabled("OK"));
    EXPECT_FALSE(console.IsEnabled(kDescription));
    console.Press("Esc");
}

TEST_F(JobDetails, AJobThatTookTheNumberOfOneRemovedIsLeftAlone) {
    // Two rounds, because a new position must be kept off the wrong job just as a new description
    // must.
    for (const bool movesIt : {false, true}) {
        SCOPED_TRACE(movesIt ? "moved" : "described");
        const std::uint32_t number = AddJob("MEMO");
        OpenJob("MEMO").Fill(kDescription, "Meant for the memo");
        if (movesIt) console.Fill(kPosition, "1");
        QueueTest::RemoveJob("MEMO");
        // The test means something only if the new job gets the freed number. The dialog then
        // cannot tell the two apart by number alone.
        ASSERT_EQ(AddJob("NOTICE", "Bob.Sales.Acme"), number);
        const QXQueueJobStruct before = Job("NOTICE");
        console.Press("Enter");
        EXPECT_EQ(console.Text(kStatus), "Print job has been removed from the print queue");
        EXPECT_FALSE(console.IsEnabled("OK"));
        const QXQueueJobStruct after = Job("NOTICE");
        EXPECT_EQ(after.description, before.description);
        EXPECT_EQ(after.position, before.position);
        // The first Esc closes the details and the second the queue, as OpenJob in the next round
        // starts from the browser.
        console.Press("Esc").Press("Esc");
        QueueTest::RemoveJob("NOTICE");
    }
}

TEST_F(JobDetails, ARefusedWriteIsToldAndKeepsTheDialogOpen) {
    // Thirty characters of two bytes each do not fit the job's 49 bytes: nothing is cut.
    std::string accents;
    // Makes 60 bytes in UTF-8, though only 30 characters.
    for (int character = 0; character < 30; ++character) accents += "\u00e9";
    OpenJob("BUDGET").Fill(kDescription, accents).Click("OK");
    console.Answer("The text does not fit in this field. Please enter a shorter one.");
    EXPECT_STREQ(Job("BUDGET").description.data(), "Budget for the next year");

    console.Fill(kDescription, "Lost?");
    network.Fail("QXChangeQueueJobEntry2", kErrNoJobRights);
    console.Click("OK").Answer("The server did not accept the changes to the print job.");
    EXPECT_EQ(console.Title(), "Print Job Detail");
    network.StopFailing();
    // The typed text is still in the field, so OK alone stores it once the fault is lifted.
    console.Click("OK");
    EXPECT_STREQ(Job("BUDGET").description.data(), "Lost?");
    console.Press("Esc");
}

TEST_F(JobDetails, AFormThatCannotBeLookedUpIsToldAndNotTakenForStored) {
    const std::uint16_t type = Job("BUDGET").jobType;
    OpenJob("BUDGET").Choose(kForm, "Wide Paper");
    // The fault strikes once, so the second OK needs no StopFailing. Its hit count shows that OK
    // did look the form up.
    const network::Fault& fault =
        network.Fail("QXPSPDFGETFIRSTFORM", kErrSystemFailure, {.times = 1});
    console.Click("OK");
    EXPECT_EQ(fault.Hits(), 1);
    console.Answer("The server did not accept the changes to the print job.");
    EXPECT_EQ(console.Title(), "Print Job Detail");
    // Both values are compared as stored, so neither needs its bytes swapped.
    EXPECT_EQ(Job("BUDGET").jobType, type);
    console.Click("OK");
    EXPECT_EQ(__builtin_bswap16(Job("BUDGET").jobType), 2);
}

TEST_F(JobDetails, AnOwnerMayNeitherReorderNorHoldAsAnOperator) {
    network.LogInAs("Carla.Sales.Acme");
    // The console is started again so that it runs as the new user.
    console.Restart();
    OpenJob("PRICES");
    EXPECT_TRUE(console.IsEnabled(kDescription));
    EXPECT_FALSE(console.IsEnabled(kPosition));
    EXPECT_FALSE(console.IsEnabled(kOperatorHold));
    console.Fill(kCopies, "2").Click("OK");
    EXPECT_EQ(CopiesOf(Job("PRICES").client), 2);

    // Somebody else's job shows, but cannot be changed.
    SelectJob("BUDGET").Click("Job Details...");
    EXPECT_EQ(console.Title(), "Print Job Detail");
    EXPECT_EQ(console.Text(kClient), "Bob.Sales.Acme[4]");
    EXPECT_FALSE(console.IsEnabled(kDescription));
    console.Press("Esc").Press("Esc");
}

// An empty form would look as though the job had none.
TEST_F(JobDetails, AFormThatMayNotBeReadIsSaidSo) {
    // The first round runs as the fixture's own user, who can read the form. The second runs as
    // Carla, who gets a notice in place of its name.
    for (const bool mayRead : {true, false}) {
        if (!mayRead) {
            network.LogInAs("Carla.Sales.Acme");
            console.Restart();
        }
        OpenJob("PRICES");
        // TryFind gives a null handle when the notice is not there, which is right only for the
        // user who may read the form.
        EXPECT_EQ(console.TryFind(kFormUnreadable) == HWND{}, mayRead) << mayRead;
        EXPECT_EQ(console.Text(kForm).empty(), !mayRead) << mayRead;
        console.Press("Esc").Press("Esc");
    }
}

TEST_F(JobDetails, AnOkThatTheDatabaseRefusesIsToldAsSuchAndKeepsWhatWasTyped) {
    OpenJob("BUDGET").Fill(kDescription, "Budget, final");
    {
        // The lock lasts to the end of this block, so the reads and the second OK below find the
        // database free.
        const auto lock = network.LockAsAnotherProgram();
        console.Click("OK").Answer("is locked by another program.\n\nNothing was changed");
    }
    EXPECT_EQ(console.Title(), "Print Job Detail");
    EXPECT_EQ(console.Text(kDescription), "Budget, final");
    EXPECT_STRNE(Job("BUDGET").description.data(), "Budget, final");
    console.Click("OK");
    EXPECT_STREQ(Job("BUDGET").description.data(), "Budget, final");
    console.Press("Esc");
}

}  // namespace
