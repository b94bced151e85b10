#include <atomic>
#include <csignal>
#include <fstream>
#include <pthread.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "controls/details/mpew_window.h"
#include "framework/console_window.h"
#include "platform/system/profile.h"
#include "resources/pagectl/addresses.h"
#include "resources/pagectl/fields.h"
#include "tests/pages/class_test.h"

namespace {

using namespace testing;
using namespace std::string_literals;

constexpr char kComputer[] = "Reception.Acme";
constexpr char kGroup[] = "Sales Team.Sales.Acme";

template <typename Base>
class WithPages : public Base {
protected:
    std::vector<std::string> PageTitles() const {
        return this->console.Items(GetDlgItem(this->console.ActiveWindow(), MpewWindow::kPageList));
    }
    std::vector<std::string> Listed() const { return this->console.Items(list_page::kValues); }
    Console& AddName(std::string_view page, std::string_view object) {
        return this->console.Page(page).Click("Add...").Pick(object);
    }
};

class Editing : public WithPages<ClassTest> {};
class Pages : public WithPages<ConsoleTest> {
protected:
    /// Answers the question that a details window with changes asks as the session ends.
    void AnswerWhetherToDiscard(std::string_view answer) {
        console.WaitUntil([&] { return console.BoxText().has_value(); })
            .Answer("Discard all changes?", answer);
    }
    void ExpectTheEnd() {
        console.WaitUntil([&] { return console.Outcome().has_value(); });
        EXPECT_EQ(console.Outcome(), ExitCode::kSuccess);
    }
};

INSTANTIATE_CLASS_TESTS(Editing);

TEST_P(Editing, OkAfterOnlyVisitingEveryPageChangesNothing) {
    const std::string before = network.Snapshot();
    Open(GetParam().sample);
    const HWND details = console.ActiveWindow();
    const std::vector<std::string> titles = PageTitles();
    for (const std::string& title : titles) console.Page(title).Screenshot(Shot(title));
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Press("Enter").Press("Esc");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_P(Editing, CancelAsksAndDiscards) {
    const std::string before = network.Snapshot();
    Open(GetParam().sample).Fill("Location", "Floor 2");
    const HWND details = console.ActiveWindow();
    console.Press("Esc");
    console.Answer("Discard all changes?", "No");
    EXPECT_EQ(console.Text("Location"), "Floor 2");
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_P(Editing, AChangeOnTheIdentificationAndTheNamesPageIsThereAfterARestart) {
    const char* sample = GetParam().sample;
    Open(sample).Fill("Location", "Floor 2");
    AddName(GetParam().namesPage, "Ann.Sales.Acme").Click("OK");
    console.Restart();
    Open(sample);
    EXPECT_EQ(console.Text("Location"), "Floor 2");
    console.Page(GetParam().namesPage);
    EXPECT_THAT(Listed(), Contains("Ann.Sales.Acme"));
    console.Press("Esc");
    EXPECT_EQ(network.Value(sample, "L"), "Floor 2");
}

TEST_P(Editing, DetailsThatCannotBeReadOpenNoWindow) {
    console.Select(GetParam().sample);
    network.Fail("QXDSRead", kErrSystemFailure);
    console.Press("Enter").Answer("The object could not be read.");
    network.StopFailing();
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
    console.Press("Enter");
    const std::string sample = GetParam().sample;
    EXPECT_EQ(console.Title(), GetParam().className + " : "s + sample.substr(0, sample.find('.')));
    console.Press("Esc");
}

TEST_F(Pages, AComputersChangesOnEveryPageLast) {
    console.Select(kComputer).Press("Enter");
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Operator", "Network Address", "See Also"));
    console.Fill("Other Name", "Front Desk")
        .Fill("Description", "By the door")
        .Fill("Location", "Floor 2")
        .Fill("Department", "Visitors")
        .Fill("Organization", "Acme")
        .Fill("Serial Number", "SN-1/2 (a)!")
        .Fill("Owner", "Ann.Sales.Acme")
        .Fill("Server", "MAIN.Acme");
    EXPECT_EQ(console.Text("Serial Number"), "SN-1/2 (a)");
    AddName("Operator", "Bob.Sales.Acme");
    console.Page("Network Address").Click("IPX/SPX").Click("Add...");
    console.Fill(address_dialog::kIpxNetwork, "1").Fill(address_dialog::kIpxNode, "2").Click("OK");
    AddName("See Also", "Staff.Acme").Click("OK");

    const auto stored = [this] {
        EXPECT_THAT(network.Values(kComputer, "CN"),
                    UnorderedElementsAre("Reception", "Front Desk"));
        EXPECT_EQ(network.Value(kComputer, "Description"), "By the door");
        EXPECT_EQ(network.Value(kComputer, "L"), "Floor 2");
        EXPECT_EQ(network.Value(kComputer, "OU"), "Visitors");
        EXPECT_EQ(network.Value(kComputer, "O"), "Acme");
        EXPECT_EQ(network.Value(kComputer, "Serial Number"), "SN-1/2 (a)");
        EXPECT_EQ(network.Value(kComputer, "Owner"), "Ann.Sales.Acme");
        EXPECT_EQ(network.Value(kComputer, "Server"), "MAIN.Acme");
        EXPECT_EQ(network.Value(kComputer, "Operator"), "Bob.Sales.Acme");
        EXPECT_THAT(network.Values(kComputer, "Network Address"),
                    Contains("0:00000001000000000002FFFF"));
        EXPECT_EQ(network.Value(kComputer, "See Also"), "Staff.Acme");
    };
    stored();
    console.Restart().Select(kComputer).Press("Enter");
    EXPECT_EQ(console.Text("Location"), "Floor 2");
    EXPECT_EQ(console.Text("Server"), "MAIN.Acme");
    console.Page("Operator");
    EXPECT_THAT(Listed(), ElementsAre("Bob.Sales.Acme"));
    console.Page("See Also");
    EXPECT_THAT(Listed(), ElementsAre("Staff.Acme"));
    console.Press("Esc");
    stored();
}

/// As a desktop session ends, the console is asked to end as its user would close it.
TEST_F(Pages, TheSessionsEndAsksBeforeItDiscardsChanges) {
    const std::string before = network.Snapshot();
    console.Select(kComputer).Press("Enter").Fill("Location", "Floor 2");
    const HWND details = console.ActiveWindow();
    std::raise(SIGTERM);
    AnswerWhetherToDiscard("No");
    EXPECT_TRUE(IsWindow(details));
    EXPECT_EQ(console.Text("Location"), "Floor 2");
    EXPECT_EQ(console.Outcome(), std::nullopt);

    std::raise(SIGTERM);
    AnswerWhetherToDiscard("Yes");
    ExpectTheEnd();
    EXPECT_EQ(network.Snapshot(), before);
}

/// What can be kept is kept before the question waits: a session's manager that kills the console
/// for not answering takes only the changes that it asked about.
TEST_F(Pages, TheSessionsEndKeepsTheSettingsBeforeItAsks) {
    const auto hints = [] { return Profile("QXSHELL.INI").Find("Miscellaneous", "ShowHints"); };
    const std::optional<std::string> before = hints();
    console.Menu("Options", "Show Hints");
    console.Select(kComputer).Press("Enter").Fill("Location", "Floor 2");
    std::raise(SIGTERM);
    console.WaitUntil([&] { return console.BoxText().has_value(); });
    EXPECT_NE(hints(), before);
    EXPECT_TRUE(hints().has_value());
    console.Answer("Discard all changes?", "Yes");
    ExpectTheEnd();
}

/// A session's end comes with a hang-up, as may a terminal's end alone: the console asks once, and
/// a read that a signal comes upon goes on.
TEST_F(Pages, TheHangUpWithTheSessionsEndAsksOnceAndCutsNoReadShort) {
    const std::string before = network.Snapshot();
    console.Select(kComputer).Press("Enter").Fill("Location", "Floor 2");
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::atomic<pid_t> readerId = 0;
    ssize_t got = -1;
    std::thread reader([&] {
        readerId = static_cast<pid_t>(syscall(SYS_gettid));
        char byte = 0;
        got = read(ends[0], &byte, 1);
    });
    const auto waiting = [&] {
        std::ifstream stat("/proc/self/task/" + std::to_string(readerId) + "/stat");
        std::string state;
        stat.ignore(4096, ')') >> state;
        return readerId != 0 && state == "S";
    };
    while (!waiting()) std::this_thread::yield();
    pthread_kill(reader.native_handle(), SIGTERM);
    std::raise(SIGHUP);
    AnswerWhetherToDiscard("No");
    ASSERT_EQ(write(ends[1], "x", 1), 1);
    reader.join();
    EXPECT_EQ(got, 1);
    EXPECT_EQ(console.Text("Location"), "Floor 2");

    std::raise(SIGHUP);
    AnswerWhetherToDiscard("Yes");
    ExpectTheEnd();
    EXPECT_EQ(network.Snapshot(), before);
    close(ends[0]);
    close(ends[1]);
}

/// A dialog in front that holds nothing to save is closed, and the console ends as Exit ends it.
TEST_F(Pages, TheSessionsEndClosesADialogAndSavesTheSettings) {
    console.Menu("Options", "Show Hints");
    console.Select("Sales.Acme").Press("Insert");
    std::raise(SIGTERM);
    ExpectTheEnd();
    console.Launch();
    EXPECT_THAT(console.ItemsOfMenu("Options"), Contains("Show Hints"));
}

TEST_F(Pages, EnterInAPagesListIsOk) {
    console.Select(kGroup).Press("Enter");
    const HWND details = console.ActiveWindow();
    AddName("See Also", "Reception.Acme");
    console.Choose(list_page::kValues, "Reception.Acme").Press("Enter");
    EXPECT_FALSE(IsWindow(details));
    EXPECT_EQ(network.Value(kGroup, "See Also"), "Reception.Acme");
}

TEST_F(Pages, AnAddedAddressLeavesNoneSelectedAndDeleteGrayed) {
    const auto addIpx = [&](const char* node) {
        console.Click("IPX/SPX").Click("Add...");
        console.Fill(address_dialog::kIpxNetwork, "1").Fill(address_dialog::kIpxNode, node);
        console.Click("OK");
    };
    console.Select(kComputer).Press("Enter").Page("Network Address");
    addIpx("2");
    console.Choose(address_page::kAddresses, "TCP/IP: 10.0.1.20");
    EXPECT_TRUE(console.IsEnabled("Delete"));
    addIpx("3");
    EXPECT_FALSE(console.Screenshot("address_added").IsEnabled("Delete"));
    console.Press("Esc").Answer("Discard all changes?", "Yes");
}

TEST_F(Pages, AGroupsChangesLast) {
    console.Select(kGroup).Press("Enter");
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Members", "Mailbox", "Foreign EMail Address",
                            "Rights to Files and Directories", "See Also"));
    console.Fill("Other Name", "Sellers")
        .Fill("Description", "Everybody who sells")
        .Fill("Location", "Floor 1")
        .Fill("Department", "Sales")
        .Fill("Organization", "Acme")
        .Fill("Owner", "Carla.Sales.Acme");
    AddName("See Also", "Reception.Acme").Click("OK");
    console.Restart().Select(kGroup).Press("Enter");
    EXPECT_EQ(console.Text("Description"), "Everybody who sells");
    EXPECT_EQ(console.Text("Owner"), "Carla.Sales.Acme");
    console.Page("See Also");
    EXPECT_THAT(Listed(), ElementsAre("Reception.Acme"));
    console.Press("Esc");
    EXPECT_THAT(network.Values(kGroup, "CN"), UnorderedElementsAre("Sales Team", "Sellers"));
    EXPECT_EQ(network.Value(kGroup, "L"), "Floor 1");
    EXPECT_EQ(network.Value(kGroup, "OU"), "Sales");
    EXPECT_EQ(network.Value(kGroup, "O"), "Acme");
}

}  // namespace
