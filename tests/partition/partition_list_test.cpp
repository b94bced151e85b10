#include "partition/resources/help_contexts.h"
#include "partition/resources/ids.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace repl;
using testing::ElementsAre;
using testing::IsEmpty;

class PartitionList : public ConsoleTest {
protected:
    PartitionList& Open(std::string_view object) {
        console.Select(object).Menu("Tools", "Partition Manager...");
        EXPECT_EQ(console.Title(), "Partition Manager");
        return *this;
    }

    std::vector<std::string> Entries() const { return console.Items(ctl::kPartitionTree); }
};

TEST_F(PartitionList, StartsAtTheSelectedContainerAndMovesThroughTheTree) {
    Open("Acme");
    EXPECT_EQ(console.Text(ctl::kContext), "Acme");
    EXPECT_EQ(console.Text(ctl::kReplicaRead), "MAIN.Acme");
    EXPECT_THAT(Entries(), ElementsAre("..", "Engineering", "Europe", "Finance", "Legacy", "MAIN",
                                       "Sales", "Services"));
    console.Screenshot("partition_list");

    console.Choose(ctl::kPartitionTree, "Engineering").Press("Enter");
    EXPECT_EQ(console.Text(ctl::kContext), "Engineering.Acme");
    EXPECT_THAT(Entries(), ElementsAre("..", "LAB"));
    console.Open(ctl::kPartitionTree, "..");
    console.Open(ctl::kPartitionTree, "..");
    EXPECT_EQ(console.Text(ctl::kContext), "");
    console.Open(ctl::kPartitionTree, "..");
    EXPECT_EQ(console.Text(ctl::kContext), "[Root]");
    EXPECT_THAT(Entries(), ElementsAre("[Root]"));
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kPartitions.number);
}

TEST_F(PartitionList, ButtonsFollowTheSelectedEntry) {
    Open("Acme");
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

}  // namespace
