#include "resources/browser/commands.h"

#include <fstream>

#include "dircore/model_ds.h"
#include "framework/snapins/snapin.h"
#include "platform/windows/clipboard.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"
#include "resources/dircore/dialogs.h"
#include "tests/browser/browser_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class Commands : public BrowserTest {};

// Copies count rows starting at first. The range is not checked, so it must lie within the rows
// shown.
Texts RowsOf(Console& console, int first, int count) {
    const Texts rows = console.Rows();
    return {rows.begin() + first, rows.begin() + first + count};
}

TEST_F(Commands, CreateAsksForTheClassAndHandsTheObjectToIt) {
    console.Expand("Sales.Acme").Press("Insert").Screenshot("new_object_dialog");
    EXPECT_EQ(console.Title(), "New Object");
    EXPECT_THAT(console.Items(add_dialog::kClasses), IsSupersetOf({"User", "Group"}));
    console.Choose(add_dialog::kClasses, "User");
    network.Add("Zed.Sales.Acme", "User");
    console.Click("OK");
    EXPECT_THAT(Journal(), ElementsAre("Add User in Sales.Acme"));
    const Texts rows = console.Rows();
    const auto zed = std::ranges::find(rows, "    Zed");
    // Must stop the test on failure, since the next line reads the row before the one found.
    ASSERT_NE(zed, rows.end());
    EXPECT_EQ(*std::prev(zed), "    Eve");

    // A user holds nothing, so Insert does nothing for it.
    Journal().clear();
    console.Select("Ann.Sales.Acme").Press("Insert");
    // The frame is still the active window, so no New Object dialog has opened.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Commands, AClassThatNoLibraryCreatesIsToldByNameOrCreatedByTheDefault) {
    console.Expand("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "Quedrin Server");
    console.Click("OK").Answer(
        "Objects of the class Quedrin Server cannot be created in this console.");
    EXPECT_THAT(Journal(), IsEmpty());

    // What creates every class that has no creation of its own.
    static std::vector<std::string> asked;
    // The lambda needs no capture because the list it fills is static, and the list also stays
    // valid for as long as the registration may be used.
    NSnapin::RegisterSnapinFuncs(
        {{kAddObject, NSnapin::kDefaultClass, [](const NBrowserAddInit& request) {
              asked.push_back(request.GetClass());
              // An empty handle says that no object was created; the test is concerned with the
              // class name that was passed on.
              return Use<NModel>();
          }}});
    console.Select("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "Quedrin Server");
    console.Click("OK");
    EXPECT_THAT(asked, ElementsAre("Quedrin Server"));
}

TEST_F(Commands, ObjectsOpenAndRenameThroughTheirIcons) {
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme").Press("Enter");
    // Each object is opened or renamed in a different way: Enter for Ann, the menu for Bob, a
    // double click for Carla. The journal must list them in that order.
    console.Select("Bob.Sales.Acme").Menu("Object", "Rename...");
    console.Select("Carla.Sales.Acme");
    const Point carla = console.Reveal("Carla.Sales.Acme");
    console.DoubleClick(console.Browser().ListBox().Handle(), carla);
    EXPECT_THAT(Journal(), ElementsAre("Details Ann.Sales.Acme", "Rename Bob.Sales.Acme",
                                       "Details Carla.Sales.Acme"));
    // Enter on a minimized browser only brings it back, maximized when it was so before.
    const HWND browser = console.Browser().Handle();
    console.Start([&] { ShowWindow(browser, SW_SHOWMINIMIZED); }).Press("Enter");
    EXPECT_FALSE(IsIconic(browser));
    EXPECT_FALSE(IsZoomed(browser));
    // Maximized first and then minimized, so that the window has a maximized state to go back to.
    console.Start([&] {
        ShowWindow(browser, SW_SHOWMAXIMIZED);
        ShowWindow(browser, SW_SHOWMINIMIZED);
    });
    console.Press("Enter");
    EXPECT_TRUE(IsZoomed(browser));
    // Users cannot be copied, so the key does nothing.
    console.Press("F8");
    // Still the three entries from above: Carla stayed selected, yet neither Enter on the
    // minimized browser nor F8 reached her class.
    EXPECT_EQ(Journal().size(), 3u);
}

TEST_F(Commands, TheUserTemplateIsThatOfTheSelectedContainerOrTheTop) {
    console.Select("Sales.Acme").Menu("Object", "User Template...");
    // With nothing selected the command falls back to the top, which gives the entry for Acme.
    console.Start([&] { console.Browser().ListBox().ClearSelection(); });
    console.Start([&] { SendMessage(console.Browser().Handle(), WM_COMMAND, cmd::kUserTemplate); });
    console.Select("Europe.Acme").Start([&] {
        SendMessage(console.Browser().Handle(), WM_COMMAND, cmd::kUserTemplate);
    });
    console.Answer("User defaults can only be defined for Organizations");
    // Three commands but two entries, because the one for Europe.Acme ended in its message.
    EXPECT_THAT(Journal(), ElementsAre("Template of Organizational Unit for Sales.Acme",
                                       "Template of Organization for Acme"));
}

TEST_F(Commands, TrusteesAndRightsOpenTheDialogsOfTheDirectory) {
    console.Expand("Sales.Acme")
        .Select("Ann.Sales.Acme")
        .Menu("Object", "Trustees of this Object...");
    const std::string trustees = console.Title();
    EXPECT_THAT(trustees, HasSubstr("Trustees"));
    console.Click("Cancel");
    console.Menu("Object", "Rights to Other Objects...");
    EXPECT_EQ(console.Title(), "Search Context");
    // Cancelling the search context gives up the whole command and leads back to the frame, with
    // no rights dialog in between.
    EXPECT_EQ(console.Screenshot("rights_context").Click("Cancel").ActiveWindow(),
              console.Frame().Handle());
    console.Press("F7");
    EXPECT_THAT(console.Title(), HasSubstr("Move"));
    console.Click("Cancel");
}

TEST_F(Commands, AMoveThatMovesNothingKeepsTheSelection) {
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme");
    console.Select("Bob.Sales.Acme", {.control = true}).Press("F7").Click("Cancel");
    EXPECT_THAT(console.Selection(), ElementsAre("Ann", "Bob"));
    console.Press("F7").Fill(move_objects::kDestination, "Nowhere.Acme").Click("OK");
    // An unknown destination does not close the Move dialog, so it still has to be cancelled after
    // the message.
    console.Answer("Nowhere.Acme was not found").Click("Cancel");
    EXPECT_THAT(console.Selection(), ElementsAre("Ann", "Bob"));

    console.Press("F7").Fill(move_objects::kDestination, "Finance.Acme").Click("OK");
    // A move that succeeds takes both rows out of Sales.Acme and, unlike the two attempts before,
    // leaves nothing selected.
    EXPECT_THAT(console.Rows(), AllOf(Not(Contains("    Ann")), Not(Contains("    Bob"))));
    EXPECT_THAT(console.Selection(), IsEmpty());
}

TEST_F(Commands, DeletesTheSelectedObjectsOnceTheUserAgrees) {
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme");
    console.Select("Bob.Sales.Acme", {.control = true})
        .Select("Carla.Sales.Acme", {.control = true});
    // The answer No must leave the objects and the selection alone, since the next Delete acts on
    // the same three.
    console.Press("Delete").Answer("delete the objects?", "No");
    EXPECT_TRUE(network.Exists("Bob.Sales.Acme"));
    console.Press("Delete").Answer("delete the objects?", "Yes");
    EXPECT_THAT(network.Children("Sales.Acme"), UnorderedElementsAre("Sales Team", "Eve"));
    EXPECT_THAT(console.Rows(), Not(Contains(AnyOf("    Ann", "    Bob", "    Carla"))));
    // The selection passes to the row that followed the deleted ones.
    EXPECT_THAT(console.Selection(), ElementsAre("Eve"));

    // The menu item turns the question off, so Delete acts at once and there is nothing to answer
    // here.
    console.Menu("Options", "Confirm On Delete").Select("Eve.Sales.Acme").Press("Delete");
    EXPECT_FALSE(network.Exists("Eve.Sales.Acme"));

    // A container with objects stays, after its message.
    console.Select("Finance.Acme").Press("Delete").Answer("still has subordinates");
    EXPECT_TRUE(network.Exists("Finance.Acme"));
}

TEST_F(Commands, KeysTypedAheadOfADeletesQuestionAreNoAnswerToIt) {
    // Faster than the question shows: without a look, Enter would delete Ann and then Bob.
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme");
    console.PressAhead("Delete Enter Delete Enter").Answer("delete the object?", "Yes");
    // Four keys were typed, but one answer was given and one object is gone. The second Delete and
    // Enter must not have reached Bob, who is merely selected next.
    EXPECT_THAT(network.Children("Sales.Acme"),
                UnorderedElementsAre("Sales Team", "Bob", "Carla", "Eve"));
    EXPECT_THAT(console.Selection(), ElementsAre("Bob"));
}

TEST_F(Commands, DeletesOnlyTheSelectedObjectsWhenOneOfThemHasTwoRows) {
    // Zed is told of twice, and so has a row above Yan as well as below.
    for (const char* name : {"Zed", "Yan", "Xu"}) network.Add(std::string(name) + ".Acme", "User");
    // Announcing Zed a second time adds a second row for the same object; Xu comes last as the row
    // that a wrong index would hit.
    for (const char* name : {"Zed", "Yan", "Zed", "Xu"}) {
        console.Start([&] { NModelDS::Open("Acme")->AnnounceSubordinate(name, "User"); });
    }
    const int last = console.Browser().GetList().Count() - 1;
    ASSERT_THAT(RowsOf(console, last - 3, 4), ElementsAre("  Zed", "  Yan", "  Zed", "  Xu"));
    console.Start([&] {
        console.Browser().ListBox().ClearSelection();
        // Selects Yan and the lower Zed. Deleting Zed takes away both of its rows, which moves Yan
        // up to last - 3 and Xu to last - 2, where Yan had been. A row number remembered from
        // before would now delete Xu.
        console.Browser().ListBox().SetSel(last - 2);
        console.Browser().ListBox().SetSel(last - 1);
    });
    console.Press("Delete").Answer("delete the objects?", "Yes");
    EXPECT_FALSE(network.Exists("Zed.Acme"));
    EXPECT_FALSE(network.Exists("Yan.Acme"));
    EXPECT_TRUE(network.Exists("Xu.Acme"));
    EXPECT_EQ(console.Rows().back(), "  Xu");
    EXPECT_THAT(console.Rows(), Not(Contains(AnyOf("  Zed", "  Yan"))));
}

TEST_F(Commands, ObjectsThatAreGoneAreListedAndTheOthersMayStillBeActedOn) {
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme");
    for (const char* user : {"Bob.Sales.Acme", "Carla.Sales.Acme"})
        console.Select(user, {.control = true});
    // Removed from the network alone; the browser still shows and selects both rows until the
    // command looks for the objects.
    network.Remove("Ann.Sales.Acme");
    network.Remove("Carla.Sales.Acme");

    console.Press("Delete");
    EXPECT_EQ(console.Title(), "Objects No Longer Found");
    EXPECT_THAT(console.Items(not_found_dialog::kObjects),
                ElementsAre("Ann.Sales.Acme", "Carla.Sales.Acme"));
    // Bob still exists, so there is something to continue with.
    EXPECT_TRUE(console.Screenshot("not_found_dialog").IsEnabled("Continue"));
    console.Click("Copy List to Clipboard");
    // A line break follows every name, the last one included.
    EXPECT_EQ(GetClipboardText(), "Ann.Sales.Acme\r\nCarla.Sales.Acme\r\n");
    EXPECT_EQ(console.Click("Help").TakeHelp(), help::kObjectsNotFound.number);
    console.Click("Print List ...").Click("Print");
    EXPECT_TRUE(std::filesystem::exists(console.PrintedFile()));
    // The question now speaks of one object, as Bob alone is left of the three selected.
    console.Click("Continue").Answer("delete the object?", "Yes");
    EXPECT_FALSE(network.Exists("Bob.Sales.Acme"));
}

TEST_F(Commands, AnObjectThatIsGoneAloneStopsTheCommand) {
    console.Expand("Sales.Acme").Select("Ann.Sales.Acme");
    console.Select("Bob.Sales.Acme", {.control = true});
    network.Remove("Ann.Sales.Acme");
    network.Remove("Bob.Sales.Acme");
    console.Press("Delete");
    EXPECT_EQ(console.Title(), "Objects No Longer Found");
    // With both objects gone nothing remains to delete, and Cancel is the way out.
    EXPECT_FALSE(console.IsEnabled("Continue"));
    console.Click("Cancel");

    console.Select("Carla.Sales.Acme");
    network.Remove("Carla.Sales.Acme");
    console.Press("Enter").Answer("Object Carla.Sales.Acme was not found.");
    EXPECT_THAT(Journal(), IsEmpty());
}

}  // namespace
