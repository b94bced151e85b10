/*
 * Drives the partition manager window against a test network and checks what it lists, which
 * commands it offers and what each command leaves in the directory. The tests open the window
 * through the Tools menu, choose entries in the tree, and compare the window's texts with the
 * network's objects and raw Replica values. The window opens at the object selected in the
 * console, so a test first picks its starting place. Splits and joins stay pending until the
 * server's clock moves on, so the order of clock changes and commands matters. The last two
 * fixtures log in another user before the console is launched.
 */
#include <cmath>

#include <QApplication>
#include <QPalette>

#include "client/common/class_names.h"
#include "client/common/ds_constants.h"
#include "partition/resources/help_contexts.h"
#include "partition/resources/ids.h"
#include "platform/windows/control_messages.h"
#include "resources/dircore/dialogs.h"
#include "resources/framework/fatal_message.h"
#include "tests/support/console/console_test.h"
#include "tests/support/driver/screen_scale.h"

namespace {

using namespace repl;
using testing::ElementsAre;
using testing::IsEmpty;

class PartitionList : public ConsoleTest {
protected:
    Console& Open(std::string_view object) {
        console.Select(object).Menu("Tools", "Partition Manager...");
        EXPECT_EQ(console.Title(), "Partition Manager");
        return console;
    }

    std::vector<std::string> Entries() const { return console.Items(ctl::kPartitionTree); }
    std::string SelectedEntry() const {
        // The list gives a negative index when nothing is chosen; that reads as an empty name
        // instead of reaching into the entries.
        const auto index = SendMessage(console.Find(ctl::kPartitionTree), LB_GETCURSEL);
        return index < 0 ? "" : Entries().at(index);
    }
};

TEST_F(PartitionList, StartsAtTheSelectedContainerAndMovesThroughTheTree) {
    Open("Acme");
    EXPECT_EQ(console.Text(ctl::kContext), "Acme");
    EXPECT_EQ(console.Text(ctl::kReplicaRead), "MAIN.Acme");
    EXPECT_THAT(Entries(), ElementsAre("..", "Engineering", "Europe", "Finance", "Legacy", "MAIN",
                                       "Sales", "Services"));
    console.Screenshot("partition_list");
    // A server leads nowhere: it stays chosen, for the commands that it offers.
    console.Open(ctl::kPartitionTree, "MAIN");
    EXPECT_EQ(SelectedEntry(), "MAIN");
    console.Press("Enter");
    EXPECT_EQ(console.Text(ctl::kContext), "Acme");
    EXPECT_EQ(SelectedEntry(), "MAIN");
    EXPECT_TRUE(console.IsEnabled("Server Partitions..."));

    // The older servers do not run the directory.
    console.Open(ctl::kPartitionTree, "Legacy");
    EXPECT_THAT(Entries(), testing::Not(testing::Contains("LEDGER")));
    console.Open(ctl::kPartitionTree, "..");
    console.Choose(ctl::kPartitionTree, "Engineering").Press("Enter");
    EXPECT_EQ(console.Text(ctl::kContext), "Engineering.Acme");
    EXPECT_THAT(Entries(), ElementsAre("..", "LAB", "VAULT"));
    console.Open(ctl::kPartitionTree, "..");
    console.Open(ctl::kPartitionTree, "..");
    EXPECT_EQ(console.Text(ctl::kContext), "");
    // A country is fixed in its place.
    console.Choose(ctl::kPartitionTree, "US");
    EXPECT_FALSE(console.IsEnabled("Move Partition..."));
    // From the level without a context, one more step up leads to the root itself, which is its
    // own sole entry and has no way further up.
    console.Open(ctl::kPartitionTree, "..");
    EXPECT_EQ(console.Text(ctl::kContext), "[Root]");
    EXPECT_THAT(Entries(), ElementsAre("[Root]"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPartitions.number);
}

TEST_F(PartitionList, AContextOfTheLongestNamesIsShownWhole) {
    const std::string longest(64, 'W');
    // 64 + 1 + 64 characters, then .Sales.Acme with 11, make 140; opening Lab below adds 4 more.
    const std::string unit = longest + "." + longest + ".Sales.Acme";
    network.Add(longest + ".Sales.Acme", classes::kOrganizationalUnit);
    network.Add(unit, classes::kOrganizationalUnit);
    network.Add("Lab." + unit, classes::kOrganizationalUnit);
    Open(unit).Screenshot("partition_list_long_context");
    EXPECT_EQ(console.Text(ctl::kContext), unit);
    console.Open(ctl::kPartitionTree, "Lab");
    EXPECT_EQ(console.Text(ctl::kContext), "Lab." + unit);
    console.Click("Exit");
}

// Not by their bytes, which put every small letter and every accented one after "Z".
TEST_F(PartitionList, ListsTheObjectsAsTheLanguageOrdersThemWhateverTheirCase) {
    network.Add("alpha.Acme", classes::kOrganizationalUnit);
    network.Add("Émile.Acme", classes::kOrganizationalUnit);
    Open("Acme");
    EXPECT_THAT(Entries(), ElementsAre("..", "alpha", "Émile", "Engineering", "Europe", "Finance",
                                       "Legacy", "MAIN", "Sales", "Services"));
    console.Click("Exit");
}

TEST_F(PartitionList, StandsBeforeBrowseInTheToolsMenu) {
    const std::vector<std::string> items = console.ItemsOfMenu("Tools");
    const auto command = std::ranges::find(items, "Partition Manager...");
    ASSERT_NE(command, items.end());
    EXPECT_EQ(*std::next(command), "Browse");
}

TEST_F(PartitionList, ButtonsFollowTheSelectedEntry) {
    Open("Acme");
    // One digit for each button in the order of this list, so a failed check shows the whole row
    // at once. For 1001110 the buttons that are on are Replicas, Merge, Move and Abort.
    const auto enabled = [&] {
        std::string buttons;
        for (const char* button :
             {"Replicas...", "Server Partitions...", "Create as New Partition", "Merge with Parent",
              "Move Partition...", "Abort Operation...", "Delete Server"})
            buttons += console.IsEnabled(button) ? '1' : '0';
        return buttons;
    };
    struct Case {
        const char* entry;
        const char* buttons;
    };
    // Engineering is the root of a partition and Sales a plain container, so one may be merged and
    // the other split. MAIN is a server, and the way up offers nothing.
    const Case cases[] = {
        {"..", "0000000"},
        {"Engineering", "1001110"},
        {"Sales", "0010100"},
        {"MAIN", "0100001"},
    };
    for (const auto& [entry, buttons] : cases) {
        console.Choose(ctl::kPartitionTree, entry);
        EXPECT_EQ(enabled(), buttons) << entry;
    }
}

/// How far apart two colours are to the eye, from 1 for the same to 21 for black on white.
double Contrast(Color one, Color other) {
    const auto luminance = [](Color color) {
        const auto linear = [](std::uint8_t channel) {
            const double value = channel / 255.0;
            // Channels up to 10 (10 / 255 = 0.0392) take the straight part and those from 11 on
            // the power curve, as in the relative luminance of sRGB colours.
            return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) +
               0.0722 * linear(color.blue);
    };
    const double a = luminance(one);
    const double b = luminance(other);
    // The 0.05 keeps black from dividing by zero, and min and max make the order of the two
    // colours irrelevant.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

TEST_F(PartitionList, NamesInTheirOwnColoursStandOutFromADarkList) {
    // The palette belongs to the whole application, so it is kept here and put back at the end;
    // later tests in the same process would otherwise run dark.
    const QPalette desktop = QApplication::palette();
    console.Start([] {
        QPalette dark(QColor(49, 54, 59));
        dark.setColor(QPalette::Base, QColor(35, 38, 41));
        dark.setColor(QPalette::Text, QColor(239, 240, 241));
        QApplication::setPalette(dark);
    });
    // Choosing the way up keeps the highlight off the two rows that are measured below.
    Open("Acme").Choose(ctl::kPartitionTree, "..");
    console.Screenshot("partition_list_dark");
    const HWND list = console.Find(ctl::kPartitionTree);
    const std::vector<std::string> entries = Entries();
    const auto inkOf = [&](std::string_view entry) {
        const auto index = std::ranges::find(entries, entry) - entries.begin();
        Rect row;
        SendMessage(list, LB_GETITEMRECT, WPARAM(index), reinterpret_cast<LPARAM>(&row));
        const Color ground = console.PixelAt(list, {row.right - 2, row.top + 1});
        // Starts at contrast 1 and moves to the pixel on the row's middle line that is farthest
        // from the ground. Smoothed edges of letters are blends with the ground, so the strongest
        // pixel comes nearest to the true colour.
        Color ink = ground;
        for (int x = row.left; x < row.right; ++x) {
            const Color pixel = console.PixelAt(list, {x, (row.top + row.bottom) / 2});
            if (Contrast(pixel, ground) > Contrast(ink, ground)) ink = pixel;
        }
        return std::pair(ink, Contrast(ink, ground));
    };
    // The server's name keeps its blue and the partition root's its red, each light enough to read.
    const auto [server, serverContrast] = inkOf("MAIN");
    // The base set above has a luminance of about 0.019, so a contrast of 3 takes an ink of about
    // 0.157: 3 * (0.019 + 0.05) - 0.05.
    EXPECT_GE(serverContrast, 3.0);
    EXPECT_GT(server.blue, server.red);
    const auto [root, rootContrast] = inkOf("Engineering");
    EXPECT_GE(rootContrast, 3.0);
    EXPECT_GT(root.red, root.blue);
    console.Start([&] { QApplication::setPalette(desktop); });
}

/// At a scale that is not whole, which rounds each size that a window is given.
class PartitionListAtScale : private ScreenScale, public PartitionList {
protected:
    // ScreenScale is the first base, so its constructor runs before ConsoleTest is built and its
    // destructor after that is gone.
    PartitionListAtScale() : ScreenScale("1.5") {}
};

TEST_F(PartitionListAtScale, MadeSmallerAndBackItShowsItsButtonsWhereTheyWere) {
    Open("Acme");
    const HWND dialog = GetActiveWindow();
    const Rect own = GetWindowRect(dialog);
    const auto buttons = [&] {
        std::vector<Rect> places;
        for (const char* text : {"Exit", "Help"})
            places.push_back(GetWindowRect(console.Find(text)));
        return places;
    };
    const std::vector<Rect> first = buttons();
    // Whichever way the size is scaled, one side is not whole: 400 / 1.5 is 266.67 and 267 * 1.5
    // is 400.5. Rounding that piled up would show as buttons out of place on the way back.
    console.Start([&] { MoveWindow(dialog, Rect::At(own.TopLeft(), {400, 267})); });
    console.Start([&] { MoveWindow(dialog, own); });
    EXPECT_EQ(GetWindowRect(dialog), own);
    EXPECT_THAT(buttons(), testing::ElementsAreArray(first));
    console.Click("Exit");
}

}  // namespace

namespace {

// Lists the ring in stored order, each server with the raw number that packs type and state, so a
// change of either shows up. In the numbers expected below, the master and the Read/Write replica
// differ by 1, which is the type: 3145728 and 3145729 are 3 * 1048576 but for that 1, and a
// pending join gives 4 * 1048576 in the same way.
std::vector<std::string> RingOf(const TestNetwork& network, std::string_view root) {
    std::vector<std::string> ring;
    for (const DsValue& value : network.RawValues(root, "Replica")) {
        const auto& replica = std::get<Replica_Pointer_T>(value);
        ring.push_back(replica.serverName + " " + std::to_string(replica.typeAndState));
    }
    return ring;
}

TEST_F(PartitionList, SplitsAContainerAndJoinsItBackWhenTheSplitIsDone) {
    Open("Acme").Choose(ctl::kPartitionTree, "Sales").Click("Create as New Partition");
    EXPECT_EQ(console.Text(ctl::kQuestion), "Make this container the root of a new partition?");
    console.Screenshot("partition_confirm").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kSplit.number);
    console.Click("Yes").Answer("The new partition has been made. Its replicas are being set up.");
    EXPECT_THAT(RingOf(network, "Sales.Acme"),
                ElementsAre("MAIN.Acme 3145728", "LAB.Engineering.Acme 3145729"));
    // The new partition stays selected, so that it may be joined back at once.
    EXPECT_EQ(SelectedEntry(), "Sales");

    // While the split is under way, the directory refuses the join.
    console.Click("Merge with Parent").Click("Yes");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-18");
    console.Press("Enter");
    EXPECT_EQ(SelectedEntry(), "Sales");

    // An hour on the server's clock lets the split finish. Without it the join below would be
    // refused like the one above.
    network.ChangeServer("MAIN", [](network::Server& server) { server.clockOffset += 3600; });
    console.Click("Merge with Parent").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kJoin.number);
    console.Click("No");
    EXPECT_TRUE(network.Exists("Sales.Acme"));
    console.Click("Merge with Parent").Click("Yes");
    EXPECT_EQ(SelectedEntry(), "Sales");
    EXPECT_THAT(RingOf(network, "Sales.Acme"),
                ElementsAre("MAIN.Acme 4194304", "LAB.Engineering.Acme 4194305"));
    network.ChangeServer("MAIN", [](network::Server& server) { server.clockOffset += 3600; });
    // The window is closed and opened again after the clock change, so the list is read afresh and
    // Sales shows as a plain container without a ring.
    console.Click("Exit");
    Open("Acme");
    EXPECT_THAT(RingOf(network, "Sales.Acme"), IsEmpty());
    console.Choose(ctl::kPartitionTree, "Sales");
    EXPECT_FALSE(console.IsEnabled("Merge with Parent"));
}

TEST_F(PartitionList, DeletesOnlyTheObjectOfAServerThatNoLongerAnswers) {
    Open("Services.Acme").Choose(ctl::kPartitionTree, "SPARE");
    console.Click("Delete Server").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kDeleteServer.number);
    console.Click("No");
    EXPECT_TRUE(network.Exists("SPARE.Services.Acme"));
    console.Click("Delete Server").Click("Yes");
    EXPECT_FALSE(network.Exists("SPARE.Services.Acme"));
    EXPECT_THAT(Entries(), ElementsAre(".."));

    console.Click("Exit");
    Open("Acme").Choose(ctl::kPartitionTree, "MAIN").Click("Delete Server");
    console.Answer(
        "The server answers under this name, so its object is in use and is not deleted.");
    EXPECT_TRUE(network.Exists("MAIN.Acme"));
}

TEST_F(PartitionList, AsksBeforeDeletingAServerWhoseNameAnotherOneAnswersTo) {
    // LAB answers, but as the server of Engineering.
    network.Add("LAB.Sales.Acme", classes::kServer, {{"Version", {"KVB 4.10[DS]"}}});
    Open("Sales.Acme").Choose(ctl::kPartitionTree, "LAB").Click("Delete Server");
    // The name that comes back is LAB.Engineering.Acme and not the one chosen, so the command
    // treats the chosen server as one that does not answer.
    EXPECT_EQ(console.Text(ctl::kQuestion),
              "The server does not answer. Delete its object, and its replicas with it?");
    console.Click("No");
    EXPECT_TRUE(network.Exists("LAB.Sales.Acme"));
    console.Click("Delete Server").Click("Yes");
    EXPECT_FALSE(network.Exists("LAB.Sales.Acme"));
    EXPECT_TRUE(network.Exists("LAB.Engineering.Acme"));
}

TEST_F(PartitionList, DeletesNothingWhenTheAnsweringServerCannotBeNamed) {
    Open("Acme").Choose(ctl::kPartitionTree, "MAIN");
    // Set after the window is open, so that it hits the check of the server's name. When that
    // check cannot be made, an error stands in place of the question.
    network.Fail("QXDSGetServerDN", kErrSystemFailure);
    console.Click("Delete Server");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-26");
    console.Press("Enter");
    EXPECT_TRUE(network.Exists("MAIN.Acme"));
}

TEST_F(PartitionList, MovesOnlyTheRootOfAPartition) {
    // Move is enabled for plain containers too, as the table of buttons shows for Sales, so the
    // refusal comes from the command and not from a grey button.
    Open("Acme").Choose(ctl::kPartitionTree, "Finance").Click("Move Partition...");
    console.Answer("Only the root of a partition can be moved here.");
    console.Choose(ctl::kPartitionTree, "Engineering").Click("Move Partition...");
    EXPECT_EQ(console.Title(), "Move");
    console.Click("Cancel");
    EXPECT_EQ(console.Title(), "Partition Manager");

    // The old name stays as an alias of the new one.
    console.Choose(ctl::kPartitionTree, "Engineering").Click("Move Partition...");
    console.Fill(move_objects::kDestination, "Sales.Acme").Click(move_objects::kLeaveAlias);
    console.Click("OK");
    EXPECT_EQ(console.Title(), "Partition Manager");
    EXPECT_TRUE(network.Exists("Engineering.Sales.Acme"));
    EXPECT_EQ(network.ClassOf("Engineering.Acme"), "Alias");
    EXPECT_THAT(Entries(), testing::Contains("Sales"));
}

}  // namespace

namespace {

// Built on LaunchTest, where the test launches the console itself, so that the user can be logged
// in first.
class PartitionRights : public LaunchTest {};

TEST_F(PartitionRights, AUserWithoutRightsIsToldSoAndNothingChanges) {
    network.LogInAs("Ann.Sales.Acme");
    console.Launch().Select("Sales.Acme").Menu("Tools", "Partition Manager...");
    EXPECT_EQ(console.Text(ctl::kContext), "Sales.Acme");
    // The window opens inside Sales; to choose Sales itself, the tree has to go one level up.
    console.Open(ctl::kPartitionTree, "..");
    console.Choose(ctl::kPartitionTree, "Sales").Click("Create as New Partition").Click("Yes");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-8");
    console.Press("Enter");
    EXPECT_TRUE(network.RawValues("Sales.Acme", "Replica").empty());
}

}  // namespace

namespace {

class UnitAdministratorsPartitions : public LaunchTest {};

TEST_F(UnitAdministratorsPartitions, SplitsHerOwnContainerAndNoOther) {
    // The right is given on Sales alone and before the login, so the same command can be seen
    // refused for Finance and then done for Sales in one session.
    network.Grant("Sales.Acme", "Ann.Sales.Acme", kEntrySupervisor);
    network.LogInAs("Ann.Sales.Acme");
    console.Launch().Select("Acme").Menu("Tools", "Partition Manager...");
    console.Choose(ctl::kPartitionTree, "Finance").Click("Create as New Partition").Click("Yes");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-8");
    console.Press("Enter");
    EXPECT_TRUE(network.RawValues("Finance.Acme", "Replica").empty());

    console.Choose(ctl::kPartitionTree, "Sales").Click("Create as New Partition").Click("Yes");
    console.Answer("The new partition has been made. Its replicas are being set up.");
    EXPECT_FALSE(network.RawValues("Sales.Acme", "Replica").empty());
}

}  // namespace
