/*
 * Pins the arithmetic behind a volume's pie graph and space figures with tables of inputs and
 * expected results, without opening a window. Percentages are cut down, not rounded: 69.85 gives
 * 69 and 66.67 gives 66. Edges of a range stand side by side in the tables.
 */
#include <gmock/gmock.h>

#include "pages/files/volume_pie_graph.h"
#include "pages/files/volume_restriction_dialog.h"
#include "pages/files/volume_statistics_page.h"

namespace {

using namespace qxpagesc;

// The end point runs from the top centre leftwards round the square. At 3.2 pixels a per cent, 12
// gives 38, so x is 40 - 38 = 2; 13 gives 41, one past the corner. Values out of range end where 0
// does.
TEST(PieGraph, EndsOnTheBoundingSquareHalfASideForEachEighth) {
    constexpr int r = 40;
    const struct {
        int percent;
        Point end;
    } cases[] = {
        {0, {40, 0}},  {12, {2, 0}},   {13, {0, 1}},   {25, {0, 40}},
        {37, {0, 78}}, {50, {40, 80}}, {62, {78, 80}}, {75, {80, 40}},
        {87, {80, 2}}, {100, {40, 0}}, {-5, {40, 0}},  {140, {40, 0}},
    };
    for (const auto& [percent, end] : cases) {
        EXPECT_EQ(PieEndPoint(percent, r), end) << percent << " per cent";
    }
}

TEST(PieGraph, IsGreenBelowAQuarterBlueBelowThreeQuartersAndRedFromThere) {
    const Color green{0, 255, 0}, blue{0, 0, 255}, red{255, 0, 0};
    EXPECT_EQ(PieColour(0), std::nullopt);
    const std::pair<int, Color> cases[] = {{1, green}, {24, green}, {25, blue},
                                           {74, blue}, {75, red},   {100, red}};
    for (const auto& [percent, colour] : cases) {
        EXPECT_EQ(PieColour(percent), colour) << percent << " per cent";
    }
}

TEST(VolumeFigures, CountPastWhatThirtyTwoBitsHold) {
    EXPECT_EQ(UsedPercent(4096, 1024), 75);
    EXPECT_EQ(UsedPercent(0, 0), 0);
    EXPECT_EQ(UsedPercent(1000, 1000), 0);
    // 46 GB in use of 64: times 100 that is more than 32 bits of KB hold.
    EXPECT_EQ(UsedPercent(67'108'864, 20'233'216), 69);

    EXPECT_EQ(CompressionSaving(1000, 400), 60);
    EXPECT_EQ(CompressionSaving(0, 0), 0);
    // 30 GB compressed to 10: times 100 that passes a signed 32-bit count.
    EXPECT_EQ(CompressionSaving(31'457'280, 10'485'760), 66);
}

// Nothing but digits is taken, up to 2^28 - 1. An empty text gives no value, whereas 0 is a limit.
TEST(SpaceLimit, IsAWholeNumberOfKilobytesInRange) {
    const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
        {"0", 0u},
        {"100", 100u},
        {"268435455", 268'435'455u},
        {"268435456", {}},
        {"", {}},
        {"abc", {}},
        {"10,000", {}},
        {"-5", {}},
        {" 5", {}},
        {"12abc", {}},
        {"99999999999", {}},
    };
    for (const auto& [text, limit] : cases) EXPECT_EQ(ParseSpaceLimit(text), limit) << text;
}

}  // namespace
