/*
 * Tests the windows for a server's partitions and for aborting an operation, then the helpers
 * beneath them, and last the trace file. The window tests go through the partition manager and
 * read the grids cell by cell. The plain tests call name splitting, column widths, argument
 * parsing and error mapping directly, without a console. The trace tests launch the console with
 * words on its command line, the first of which names the file, and compare the lines written,
 * where neighbouring lines show the order of the client calls.
 */
#include <fstream>

#include "client/common/class_names.h"
#include "client/common/ds_constants.h"
#include "client/common/ds_values.h"
#include "controls/grid/club.h"
#include "partition/app_resource.h"
#include "partition/browsers.h"
#include "partition/errors.h"
#include "partition/resources/help_contexts.h"
#include "partition/resources/ids.h"
#include "partition/zrt.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/drawing.h"
#include "resources/framework/fatal_message.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace repl;
using qxrepl::NVReplicaGrid;
using qxrepl::ZRT;
using testing::ElementsAre;

NClub& Grid(Console& console, int id) {
    return *dynamic_cast<NClub*>(TWindowsObject::FromHandle(console.Find(id)));
}

// One text for each row, with an empty one for a cell that has none, so the length equals the
// number of rows.
std::vector<std::string> Column(Console& console, int id, int column) {
    NClub& grid = Grid(console, id);
    std::vector<std::string> texts;
    for (int row = 0; row < grid.CountRows(); ++row)
        texts.push_back(grid.GetString(row, column).value_or(""));
    return texts;
}

class ServerAndAbort : public ConsoleTest {};

TEST_F(ServerAndAbort, AServerListsThePartitionsItHolds) {
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    console.Choose(ctl::kPartitionTree, "MAIN").Click("Server Partitions...");
    EXPECT_EQ(console.Title(), "Server Partitions");
    EXPECT_EQ(console.Text(ctl::kServer), "MAIN.Acme");
    EXPECT_THAT(Column(console, ctl::kServerPartitionGrid, 0),
                ElementsAre("[Root]", "Engineering.Acme"));
    EXPECT_THAT(Column(console, ctl::kServerPartitionGrid, 1), ElementsAre("Master", "Read/Write"));
    console.Screenshot("server_partitions").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kServerPartitions.number);
    console.Press("Escape");
    EXPECT_EQ(console.Title(), "Partition Manager");
}

TEST_F(ServerAndAbort, AbortsThePendingSplitAfterAsking) {
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    console.Choose(ctl::kPartitionTree, "Sales").Click("Create as New Partition").Click("Yes");
    console.Answer("The new partition has been made. Its replicas are being set up.");
    console.Choose(ctl::kPartitionTree, "Sales").Click("Abort Operation...");
    EXPECT_EQ(console.Title(), "Abort Partition Operation");
    EXPECT_THAT(Column(console, ctl::kAbortGrid, 2), ElementsAre("Splitting", "Splitting"));
    console.Screenshot("abort_operation").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kAbortDialog.number);
    console.Click("Abort Operation").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kAbortOperation.number);
    console.Click("No");
    EXPECT_TRUE(network.RawValues("Sales.Acme", "Replica").size() == 2);
    console.Click("Abort Operation").Click("Yes");
    // Aborting takes away the ring that the split made, so Sales is a plain container again and
    // its button goes off.
    EXPECT_TRUE(network.RawValues("Sales.Acme", "Replica").empty());
    EXPECT_EQ(Grid(console, ctl::kAbortGrid).CountRows(), 0);
    // Nothing is pending any more.
    console.Click("OK").Choose(ctl::kPartitionTree, "Sales");
    EXPECT_FALSE(console.IsEnabled("Abort Operation..."));
}

TEST_F(ServerAndAbort, AServerOfTheLongestNameIsShownWholeInEachGridOfReplicas) {
    // 64 letters and .Acme make 69 characters. W is the widest letter in common fonts, so hardly a
    // name of this length needs more room.
    const std::string server = std::string(64, 'W') + ".Acme";
    network.Add(server, classes::kServer, {{"Version", {"KVB 4.10[DS]"}}});
    network.AddValue("Engineering.Acme", "Replica", Replica_Pointer_T{server, kReplicaReadOnly, 7});
    const auto holdsIt = [&](int grid) {
        // Measured with the grid's own device context, so that text and column are compared in the
        // same units. A missing column counts as width 0 and fails.
        const int width = DeviceContext(console.Find(grid)).TextExtent(server).width;
        return Grid(console, grid).GetColWidth(0).value_or(0) > width;
    };
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    console.Choose(ctl::kPartitionTree, "Engineering").Click("Replicas...");
    EXPECT_TRUE(holdsIt(ctl::kReplicaGrid));
    console.Screenshot("replicas_longest").Click("OK");
    console.Choose(ctl::kPartitionTree, "Engineering").Click("Abort Operation...");
    EXPECT_TRUE(holdsIt(ctl::kAbortGrid));
    console.Screenshot("abort_operation_longest").Click("OK");
    // The tree scrolls sideways as far as the server's name reaches.
    const HWND tree = console.Find(ctl::kPartitionTree);
    // The tree shows first names without their parents, so the 64 letters without .Acme are the
    // measure. The extent has to be greater, or the end of the name could not be scrolled to.
    EXPECT_GT(SendMessage(tree, LB_GETHORIZONTALEXTENT),
              DeviceContext(tree).TextExtent(std::string(64, 'W')).width);
    console.Choose(ctl::kPartitionTree, std::string(64, 'W')).Screenshot("partition_list_longest");
    console.Click("Server Partitions...");
    EXPECT_EQ(console.Text(ctl::kServer), server);
    console.Screenshot("server_partitions_longest").Press("Escape");
}

TEST_F(ServerAndAbort, AListOfReplicasThatCannotBeReadClosesOnceItIsTold) {
    const struct {
        const char* entry;
        const char* command;
        const char* call;
    } kWindows[] = {
        {"Engineering", "Replicas...", "QXDSRead"},
        {"Engineering", "Abort Operation...", "QXDSRead"},
        {"MAIN", "Server Partitions...", "QXDSListPartitions"},
    };
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    for (const auto& [entry, command, call] : kWindows) {
        SCOPED_TRACE(command);
        console.Choose(ctl::kPartitionTree, entry);
        // Set after the entry is chosen and for one call, so the failure falls on the window's own
        // reading and not on the list behind it.
        network.Fail(call, kErrSystemFailure, {.times = 1});
        console.Click(command);
        EXPECT_FALSE(console.Text(fatal_message::kHeading).empty());
        console.Press("Enter");
        EXPECT_EQ(console.Title(), "Partition Manager");
    }
}

TEST(PartitionNames, SplitAtTheFirstDotThatNoBackslashEscapes) {
    struct Case {
        const char* name;
        const char* first;
        const char* parent;
    };
    // In the third case the dot after Dr is escaped, so the split comes after Who and the
    // backslash stays in the name. In the last one the only dot is escaped, so there is no parent.
    const Case cases[] = {
        {"C.B.A", "C", "B.A"},
        {"A", "A", ""},
        {"Dr\\. Who.Staff.Acme", "Dr\\. Who", "Staff.Acme"},
        {"Ends\\.", "Ends\\.", ""},
    };
    for (const auto& [name, first, parent] : cases) {
        EXPECT_EQ(ZRT::GetContextFirstName(name), first) << name;
        EXPECT_EQ(ZRT::GetContextParent(name), parent) << name;
    }
    // The reverse of the split. An empty side adds no dot, so a child C of an empty parent is just
    // C.
    EXPECT_EQ(ZRT::GetContextChild("B.A", "C"), "C.B.A");
    EXPECT_EQ(ZRT::GetContextChild("", "C"), "C");
    EXPECT_EQ(ZRT::GetContextChild("B.A", ""), "B.A");
}

TEST(PartitionGrids, ShareTheirWidthAmongTheColumns) {
    using enum NVReplicaGrid::Kind;
    // For kReplicas the columns add up to 360, more than the 300 given; for the other two kinds
    // they fill the 300 exactly, as 151 + 73 + 76 and 181 + 119.
    EXPECT_THAT(NVReplicaGrid::ColumnWidths(kReplicas, 300), ElementsAre(150, 60, 150));
    EXPECT_THAT(NVReplicaGrid::ColumnWidths(kAbort, 300), ElementsAre(151, 73, 76));
    EXPECT_THAT(NVReplicaGrid::ColumnWidths(kServerPartitions, 300), ElementsAre(181, 119));
}

TEST(PartitionArguments, HoldAtMostTwoHundredAndFiftySixWords) {
    qxrepl::NAppArgs arguments;
    // Blanks, tabs and line ends all separate words, and runs of them or blanks at either end make
    // no empty words.
    EXPECT_TRUE(arguments.Parse(" \ttrace.txt\r\nmore "));
    EXPECT_EQ(arguments.Count(), 2);
    EXPECT_EQ(arguments.Get(0), "trace.txt");
    EXPECT_EQ(arguments.Get(2), "");
    std::string words;
    for (int i = 0; i < 256; ++i) words += "w ";
    // 256 words are the limit and still fit. The next call has 257 and fails as a whole: it keeps
    // none of its words, nor those of this call.
    EXPECT_TRUE(arguments.Parse(words));
    EXPECT_EQ(arguments.Count(), 256);
    EXPECT_FALSE(arguments.Parse(words + "one-too-many"));
    EXPECT_EQ(arguments.Count(), 0);
}

TEST(PartitionErrors, EachCodeHasItsMessage) {
    // The second number is the one that ends the heading of a message, as in QXDSPART-4.0-18 for
    // -654, which a busy partition gives. 26 appears for -999 here and for -632 in a trace test,
    // so several codes share it.
    const std::pair<int, int> cases[] = {{-626, 2},  {-654, 18}, {-656, 3}, {-672, 8},
                                         {-687, 34}, {28, 28},   {-999, 26}};
    for (const auto& [code, message] : cases)
        EXPECT_EQ(qxrepl::NErr::MessageFor(code), message) << code;
}

class Tracing : public LaunchTest {
protected:
    std::string TraceFile() const { return (network.Home() / "trace.txt").string(); }

    // A file that does not exist gives no lines. One test reads while the console is still
    // running, so each line must have reached the file as soon as it was traced.
    std::vector<std::string> Lines() const {
        std::ifstream file(TraceFile());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }
};

/// Whether the lines hold the block, one line after the other.
bool Holds(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    // The block must stand in one piece; a line in between, such as an extra QXDSFreeBuf, makes it
    // fail. An empty block counts as not found.
    return !std::ranges::search(lines, block).empty();
}

TEST_F(Tracing, AFileNamedOnTheCommandLineReceivesEveryCall) {
    console.Launch({TraceFile(), "extra"});
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    console.Choose(ctl::kPartitionTree, "Engineering").Click("Replicas...").Click("OK");
    console.Choose(ctl::kPartitionTree, "MAIN").Click("Server Partitions...").Click("Exit");
    console.Click("Exit");

    // Read after the partition manager is closed. The first block looked for crosses the separator
    // line, so it also shows that the server's version is read once the listing has freed its
    // context.
    const std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 10U);
    EXPECT_EQ(lines[0], "ERROR: 10202,0");
    EXPECT_EQ(lines[1], "-----------------------");
    EXPECT_EQ(lines[2], "QXDSCreateContext => 0");
    EXPECT_EQ(lines[3], "QXDSSetContext \"Acme\" => 0");
    EXPECT_EQ(lines[4], "QXDSReadObjectInfo \"\" => 0");
    EXPECT_EQ(lines[5], "QXDSFreeContext => 0");
    // The listing, and the version of the server in it, value by value.
    EXPECT_TRUE(Holds(lines, {
                                 "QXDSFreeBuf => 0",
                                 "QXDSGetContext8 \"1\" => 0, replica being read = MAIN.Acme",
                                 "QXDSFreeContext => 0",
                                 "-----------------------",
                                 "QXDSCreateContext => 0",
                                 "QXDSSetContext \"MAIN.Acme\" => 0",
                                 "QXDSAllocBuf => 0",
                                 "QXDSAllocBuf => 0",
                                 "QXDSInitBuf => 0",
                                 "QXDSPutAttrName \"Version\" => 0",
                                 "QXDSRead \"\" => 0",
                                 "QXDSGetAttrCount => 0",
                                 "QXDSGetAttrName => 0",
                                 "QXDSComputeAttrValSize => 0",
                                 "QXDSGetAttrVal => 0",
                                 "QXDSFreeBuf => 0",
                                 "QXDSFreeBuf => 0",
                                 "QXDSFreeContext => 0",
                             }));
    EXPECT_THAT(lines, testing::Contains("QXDSSetContext \"Engineering.Acme\" => 0"));
    EXPECT_THAT(lines, testing::Contains("QXDSPutAttrName \"Replica\" => 0"));
    // The ring: which replica answered is asked before the buffers go.
    EXPECT_TRUE(Holds(lines, {
                                 "QXDSCanonicalizeName => 0",
                                 "QXDSGetContext8 \"1\" => 0, replica being read = MAIN.Acme",
                                 "QXDSFreeBuf => 0",
                                 "QXDSFreeBuf => 0",
                                 "QXDSFreeContext => 0",
                             }));
    // The partitions of a server.
    EXPECT_TRUE(Holds(lines, {
                                 "QXDSSetContext \"[Root]\" => 0",
                                 "QXDSAllocBuf => 0",
                                 "QXDSListPartitions \"MAIN.Acme\" => 0",
                                 "QXDSGetServerName => 0",
                                 "QXDSGetPartitionInfo => 0",
                                 "QXDSGetPartitionInfo => 0",
                                 "QXDSGetContext8 \"1\" => 0, replica being read = MAIN.Acme",
                                 "QXDSFreeBuf => 0",
                                 "QXDSFreeContext => 0",
                             }));
}

TEST_F(Tracing, ACallThatIsSkippedLeavesNoLine) {
    console.Launch({TraceFile()}).Select("Acme");
    // The listing gets no buffer, so it lists nothing and has no buffer to free.
    network.Fail("QXDSAllocBuf", kErrSystemFailure, {.times = 1});
    console.Menu("Tools", "Partition Manager...");
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-26");
    console.Press("Enter");

    const std::vector<std::string> lines = Lines();
    // The lines must follow one another, so a QXDSFreeBuf after the failed call would break the
    // block. The context is freed all the same, and the error is written after that.
    EXPECT_TRUE(Holds(lines,
                      {
                          "QXDSSetContext \"Acme\" => 0",
                          "QXDSAllocBuf => -632",
                          "QXDSGetContext8 \"1\" => 0, replica being read = MAIN.Acme",
                          "QXDSFreeContext => 0",
                          "ERROR: 90305,-632",
                      }))
        << testing::PrintToString(lines);
}

TEST_F(Tracing, TooManyWordsLeaveTheTraceOffButTheCommandWhole) {
    // One more than the 256 that fit, so the parse fails and no word is taken as a file name.
    std::vector<std::string> words(257, "word");
    console.Launch(words);
    EXPECT_EQ(console.Text(fatal_message::kHeading), "QXDSPART-4.0-16");
    console.Press("Enter");
    console.Select("Acme").Menu("Tools", "Partition Manager...");
    EXPECT_THAT(console.Items(ctl::kPartitionTree), testing::Contains(".."));
    console.Click("Exit");
    // Had the first word been used, a file of that name would lie in the current directory.
    EXPECT_FALSE(std::filesystem::exists("word"));
}

}  // namespace
