/*
 * Tests how the browser works with a snap-in from an outside library whose class the console
 * itself does not serve. The tests set in advance what the snap-in will answer, act through the
 * browser or by a direct call, and then read the windows, the network and the state that the
 * snap-in records. Creation runs through a queue of planned answers, from which CreateRobot takes
 * one at each call. The queue and the count of objects made are global, so the fixture resets them
 * before each test.
 */
#include <cstdio>
#include <deque>

#include "framework/snapins/snapin.h"
#include "resources/browser/dialogs.h"
#include "resources/pagectl/fields.h"
#include "schema/models/snapin_model.h"
#include "tests/outside_snapin/outside_snapin.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kContainer[] = "Services.Acme";
constexpr char kSample[] = "Backup.Services.Acme";
constexpr int kParts = OUTSIDE_SNAPIN_PARTS;
/// Of the browser's mask: the trustee commands, Details and Delete.
constexpr std::intptr_t kTrustees = 0x1;
constexpr std::intptr_t kDetails = 0x8;
constexpr std::intptr_t kMove = 0x10;
constexpr std::intptr_t kCopy = 0x20;
constexpr std::intptr_t kRename = 0x40;
constexpr std::intptr_t kDelete = 0x80;

/// What the snap-in answers to each QXA_CREATE, and how many objects it has made.
std::deque<std::intptr_t> plannedAnswers;
// Gives the next name its number and is not set back within a test, so later creations go on
// counting.
int robotsMade = 0;

/// Creates "Robot 1", "Robot 2"... as long as the answer says that it creates one.
std::intptr_t CreateRobot(const char* container, char* name, std::size_t size) {
    // An empty queue answers 1, which makes nothing and ends the creation, so a plan that is too
    // short cannot loop for ever.
    const std::intptr_t answer = plannedAnswers.empty() ? 1 : plannedAnswers.front();
    if (!plannedAnswers.empty()) plannedAnswers.pop_front();
    // Only 0, 2 and 3 make an object. As the tests show, 0 makes one and ends, 2 makes one and has
    // it opened, and 3 makes one and asks again; any other answer ends without one.
    if (answer != 0 && answer != 2 && answer != 3) return answer;
    // Counted up before the object is made, so a creation that fails still uses up its number.
    const std::string own = "Robot " + std::to_string(++robotsMade);
    const Use<NModel> made = NModelDSSnapin::AddObject(container, OUTSIDE_SNAPIN_CLASS, own);
    if (!made) return 1;
    // Hands the name back in the caller's buffer; snprintf cuts it to size and ends it with a
    // null.
    std::snprintf(name, size, "%s", made->ObjectName().c_str());
    return answer;
}

/// The console with the outside snap-in, whose class no library of the console serves.
class SnapinClass : public LaunchTest {
protected:
    void SetUp() override {
        // The globals outlive a test; without the reset, answers left over would be used and the
        // first object might not be Robot 1.
        plannedAnswers.clear();
        robotsMade = 0;
        console.AddSnapin(OUTSIDE_SNAPIN_LIBRARY).Launch();
        // In -1 every bit is set, so by default the snap-in allows every operation.
        Answer({.create = CreateRobot, .rename = 1, .operations = -1});
    }

    void Answer(OutsideSnapinAnswers answers) {
        // The answers are copied into the lambda, which therefore does not depend on this call's
        // parameter.
        console.Start([answers] { SetOutsideSnapinAnswers(answers); });
    }

    Console& Insert(std::initializer_list<std::intptr_t> answers) {
        // Replaces what is left of an earlier plan instead of adding to it.
        plannedAnswers = answers;
        return console.Expand(kContainer)
            .Press("Insert")
            .Choose(add_dialog::kClasses, "Job Server")
            .Click("OK");
    }

    /// As the browser asks the class to create objects; the last one's name, if any.
    std::string AddInContainer(std::initializer_list<std::intptr_t> answers) {
        plannedAnswers = answers;
        std::string made;
        // The lambda writes to a local variable that is read right after Start, so this helper
        // suits only creations that run to their end without waiting for the user.
        console.Start([&made] {
            const Use<NModelDS> container = NModelDS::Open(kContainer);
            const Use<NModel> last =
                NSnapin::CallSnapinFunc(kAddObject, {OUTSIDE_SNAPIN_CLASS, *container, nullptr});
            // No object is a normal result: the name then stays empty.
            if (last) made = last->ObjectName();
        });
        return made;
    }

    // A reference and not a copy, so each check sees what the snap-in has recorded up to then.
    const OutsideSnapinState& seen = *GetOutsideSnapinState();
};

TEST_F(SnapinClass, ItsObjectsOpenWithTheSnapinsPagesAndOfferWhatItAllows) {
    // 0x1 | 0x8 = 0x9 leaves the bit 0x80 unset, so Delete is listed in brackets, the mark of an
    // item that cannot be chosen.
    Answer({.create = CreateRobot, .rename = 1, .operations = kTrustees | kDetails});
    console.Select(kSample);
    EXPECT_THAT(console.ItemsOfMenu("Object"),
                AllOf(Contains("Details..."), Contains("(Delete)"), Contains("(Create...)")));
    EXPECT_STREQ(seen.menuName, "Browser");

    console.Press("Enter").Screenshot("snapin_class_details");
    EXPECT_EQ(console.Title(), "Job Server : Backup");
    console.Page(OUTSIDE_SNAPIN_PAGE_TITLE);
    EXPECT_EQ(console.Text(kParts), "Gear");
    console.Fill(kParts, "Axle").Click("OK");
    EXPECT_EQ(seen.closing, QXA_CLOSED);
    // Closing with OK asks the snap-in once, not once for each page.
    EXPECT_EQ(seen.closeQuestions, 1);
}

TEST_F(SnapinClass, ItsObjectsAreRenamedMovedAndCopiedOnlyAsTheSnapinAllows) {
    struct Case {
        std::intptr_t operations;
        std::vector<std::string> items;
    };
    // The masks are 0x41 and 0x31. Each case names items that must be offered and items that must
    // not, so a mask that is ignored fails either way.
    const Case cases[] = {
        {kTrustees | kRename, {"Rename...", "(Move...)", "(Copy...)", "(Details...)"}},
        {kTrustees | kMove | kCopy, {"(Rename...)", "Move...", "Copy...", "(Delete)"}},
    };
    for (const Case& item : cases) {
        Answer({.create = CreateRobot, .rename = 1, .operations = item.operations});
        console.Select(kSample);
        const std::vector<std::string> menu = console.ItemsOfMenu("Object");
        for (const std::string& expected : item.items) EXPECT_THAT(menu, Contains(expected));
    }
}

TEST_F(SnapinClass, InsertLetsTheSnapinCreateAsOftenAsItAsksAndOpensTheOneItNames) {
    // The two 3s make Robot 1 and Robot 2 and ask again; the 2 makes Robot 3 and has its details
    // opened.
    Insert({3, 3, 2});
    EXPECT_EQ(console.Title(), "Job Server : Robot 3");
    console.Page(OUTSIDE_SNAPIN_PAGE_TITLE).Click("Cancel");
    for (const char* robot : {"Robot 1", "Robot 2", "Robot 3"}) {
        EXPECT_EQ(network.ClassOf(std::string(robot) + "." + kContainer), "Job Server");
        EXPECT_THAT(console.Rows(), Contains(std::string("    ") + robot));
    }

    const std::string before = network.Snapshot();
    // The answer 1 makes nothing, so neither the directory nor the rows may change, and Robot 4
    // stays a free name.
    Insert({1});
    EXPECT_EQ(network.Snapshot(), before);
    EXPECT_THAT(console.Rows(), Not(Contains("    Robot 4")));
}

TEST_F(SnapinClass, ItsCreationAnswersTheLastObjectMade) {
    // The first 0 makes Robot 1 and ends the creation; the 3 and 0 after it are never taken, and
    // the next call discards them.
    EXPECT_EQ(AddInContainer({0, 3, 0}), "Robot 1.Services.Acme");
    // The three 3s make Robots 2, 3 and 4, and the 5 ends without an object, so the answer is
    // still Robot 4.
    EXPECT_EQ(AddInContainer({3, 3, 3, 5}), "Robot 4.Services.Acme");
    EXPECT_TRUE(network.Exists("Robot 2.Services.Acme"));
    // Nothing is made at all, so there is no last object to name.
    EXPECT_EQ(AddInContainer({4}), "");
    EXPECT_FALSE(network.Exists("Robot 5.Services.Acme"));
}

TEST_F(SnapinClass, TheSnapinRenamesItselfLetsTheUserOrRefuses) {
    const std::string before = network.Snapshot();
    // With 0, and with -1 below, the browser must not open its own rename dialog; only with 1 does
    // it let the user type a name.
    Answer({.create = CreateRobot, .rename = 0, .operations = -1});
    const HWND browser = console.Select(kSample).ActiveWindow();
    console.Menu("Object", "Rename...");
    EXPECT_EQ(console.ActiveWindow(), browser);
    Answer({.create = CreateRobot, .rename = -1, .operations = -1});
    console.Menu("Object", "Rename...");
    EXPECT_EQ(console.ActiveWindow(), browser);
    // Counts both commands: the snap-in was asked each time, even though no dialog came up.
    EXPECT_EQ(seen.renameQuestions, 2);
    EXPECT_EQ(network.Snapshot(), before);

    Answer({.create = CreateRobot, .rename = 1, .operations = -1});
    console.Menu("Object", "Rename...").Fill(rename_object::kName, "Restore").Click("OK");
    EXPECT_EQ(network.ClassOf("Restore.Services.Acme"), "Job Server");
    EXPECT_FALSE(network.Exists(kSample));
}

}  // namespace
