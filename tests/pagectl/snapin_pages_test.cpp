/*
 * Tests a details page supplied by a separate snap-in library, seen from both sides. The console
 * works the page as a user would, while the state that the library shares shows what the snap-in
 * was asked and told. Further tests call the interface functions directly with the handle of the
 * page. The setup loads the library and opens the window on that page, so a test starts with the
 * page in view.
 */
#include "controls/details/mpew_window.h"
#include "resources/pagectl/fields.h"
#include "tests/outside_snapin/outside_snapin.h"
#include "tests/pagectl/test_details.h"

namespace {

using namespace testing;
using namespace test_details;

constexpr int kParts = OUTSIDE_SNAPIN_PARTS;

class SnapinPages : public LaunchTest {
protected:
    void SetUp() override {
        // The order matters. The library is added before the launch, and the class has its icon
        // and the extra page registered before OpenDetails builds the window from them.
        console.AddSnapin(OUTSIDE_SNAPIN_LIBRARY).Launch().Start([] {
            ComputerIcon::Register(classes::kComputer);
            EXPECT_EQ(AddSparePartsPage(classes::kComputer.data()), QXA_SUCCESS);
        });
        OpenDetails(console);
        console.Page(OUTSIDE_SNAPIN_PAGE_TITLE);
    }
    bool IsOpen() const { return MpewWindow::GetCurrentMpew() != nullptr; }
    std::vector<std::string> PartsSeen() const { return {seen.parts, seen.parts + seen.partCount}; }
    // The edit is a direct child of the page, so its parent is the handle that the interface
    // functions expect.
    std::uint16_t PageHandle() const { return GetParent(console.Find(kParts)); }

    // A reference to the live state and not a copy, so its counts and results are current whenever
    // a test reads them.
    const OutsideSnapinState& seen = *GetOutsideSnapinState();
};

TEST_F(SnapinPages, AnEditOfTheSnapinShowsItsValuesAndTheSnapinMayRefuseToClose) {
    EXPECT_EQ(seen.partsResult, QXA_SUCCESS);
    EXPECT_EQ(console.Screenshot("snapin_page").Text(kParts), "Gear");
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Click(kParts).Press("Down");
    EXPECT_EQ(console.Text(kParts), "Wheel");
    console.Fill(kParts, "Axle");

    RefuseToClose(1);
    console.Click("OK");
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(seen.closeQuestions, 1);
    // The snap-in already sees the edited values when it is asked: "Axle" has taken the place of
    // "Wheel", although the window stays open.
    EXPECT_THAT(PartsSeen(), ElementsAre("Gear", "Axle"));
    // Refused once every page has agreed, also a page asked before the one in view, the window
    // shows the page and the field that the user had.
    console.Page("Identification").Fill("Description", "Front desk");
    console.Page(OUTSIDE_SNAPIN_PAGE_TITLE).Click(kParts).Press("Enter");
    EXPECT_EQ(seen.closeQuestions, 2);
    EXPECT_EQ(console.Text(MpewWindow::kPageTitle), OUTSIDE_SNAPIN_PAGE_TITLE);
    EXPECT_TRUE(console.HasFocus(kParts));

    // The first OK closes the input and the second the value list. Passing through that list also
    // puts the values in order, hence Axle, Bolt, Gear at the end.
    console.Click(kParts).Press("Insert").Click("Add...").Type("Bolt").Click("OK").Click("OK");
    // Enter on the snap-in's page is OK.
    RefuseToClose(0);
    console.Click(kParts).Press("Enter");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(seen.closing, QXA_CLOSED);
    EXPECT_THAT(PartsSeen(), ElementsAre("Axle", "Bolt", "Gear"));
}

TEST_F(SnapinPages, ItsValuesAreReadThroughTheInterface) {
    const std::uint16_t page = PageHandle();
    console.Start([page, window = GetParent(page)] {
        char text[8] = "unset";
        std::uint16_t count = 0;
        EXPECT_EQ(QXAGETMVEDCOUNT(page, kParts, &count), QXA_SUCCESS);
        EXPECT_EQ(count, 2);
        // The size includes the terminating null, so 4 leaves room for three characters of
        // "Wheel".
        EXPECT_EQ(QXAGETMVEDVALUE(page, kParts, 1, 4, text), QXA_SUCCESS);
        EXPECT_STREQ(text, "Whe");
        EXPECT_EQ(QXAGETMVEDVALUE(page, kParts, 1, sizeof text, text), QXA_SUCCESS);
        EXPECT_STREQ(text, "Wheel");
        // An index below zero, a control that does not exist and a handle that is the window
        // instead of the page are all reported as failures.
        EXPECT_EQ(QXAGETMVEDVALUE(page, kParts, -1, sizeof text, text), QXA_ERR_FAILED);
        EXPECT_EQ(QXAGETMVEDVALUE(page, kParts + 1, 0, sizeof text, text), QXA_ERR_FAILED);
        EXPECT_EQ(QXAGETMVEDCOUNT(window, kParts, &count), QXA_ERR_FAILED);

        // Starts at 1 because the page already has the edit for the parts. The loop fills the page
        // up to QXA_MAX_MVEDS, and the next creation must fail.
        for (int16_t more = 1; more < QXA_MAX_MVEDS; ++more) {
            EXPECT_EQ(QXACREATEMVED(page, 0, static_cast<int16_t>(300 + more), 0, 0, 0, 8, "More",
                                    nullptr, 0, nullptr),
                      QXA_SUCCESS);
        }
        EXPECT_EQ(QXACREATEMVED(page, 0, 400, 0, 0, 0, 8, "More", nullptr, 0, nullptr),
                  QXA_ERR_FAILED);
        EXPECT_EQ(QXAGETMVEDCOUNT(page, 301, &count), QXA_SUCCESS);
        EXPECT_EQ(count, 0);
    });
}

TEST_F(SnapinPages, HelpAndCancelReachTheSnapin) {
    console.Click(kParts).Press("F1");
    EXPECT_EQ(seen.helpRequests, 1);
    const std::uint16_t page = PageHandle();
    // Marks the page as modified without touching a field, which enables OK and makes Cancel ask
    // first.
    console.Start([page] { SendMessage(page, WM_SETPAGEMODIFY, 0, MakeLong(0, 1)); });
    EXPECT_TRUE(console.IsEnabled("OK"));
    console.Click("Cancel").Answer("Discard all changes?", "Yes");
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(seen.closing, QXA_CANCELLED);
    // Cancel tells the snap-in that the window has closed but does not ask for its consent.
    EXPECT_EQ(seen.closeQuestions, 0);
}

}  // namespace
