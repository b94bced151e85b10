/*
 * Runs the dialogs that select directory objects and move them, against a test network whose
 * contents and failures each test arranges. Browse, Move and MoveContainer start a dialog and come
 * back while it is open; the test then works it through the console, and the result is stored when
 * the dialog closes. Selections are judged by the names returned, and moves by the state of the
 * network and by the notices that Listener collects. Changes to the network in the middle of a
 * test stand for work done at another station.
 */
#include "resources/dircore/dialogs.h"

#include "dircore/move/copy_ds_entry_dialog.h"
#include "dircore/select/select_object.h"
#include "framework/console_window.h"
#include "tests/outside_snapin/outside_snapin.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class Selecting : public ConsoleTest {
protected:
    static constexpr int kObjects = select_object::kObjects;
    static constexpr int kNavigation = select_object::kNavigation;

    // The task copies the options, since the dialog is still running after this call has returned.
    // `chosen` keeps the result of an earlier selection until the new dialog closes.
    Console& Browse(SelectOptions options, bool multiple = true) {
        return console.Start(
            [=, this] { chosen = SelectObjects(&console.Frame(), options, multiple); });
    }
    std::string Context() const { return console.Text(select_object::kContext); }

    NFlatBrowserXfer chosen;
};

TEST_F(Selecting, WalksTheTreeAndReturnsSeveralObjects) {
    Browse({.classes = {"User"}, .showRoot = true, .showPublic = true});
    EXPECT_EQ(Context(), "Acme");
    console.Open(kNavigation, "..");
    EXPECT_THAT(console.Items(kNavigation), ElementsAre("Acme", "US"));
    // The two special names are offered at the top of the tree. Further down [Public] is still
    // listed but [Root] is not.
    EXPECT_THAT(console.Items(kObjects), ElementsAre("[Public]", "[Root]"));

    console.Open(kNavigation, "Acme").Choose(kNavigation, "Sales").Press("Enter");
    EXPECT_THAT(console.Items(kObjects), ElementsAre("[Public]", "Ann", "Bob", "Carla", "Eve"));
    EXPECT_FALSE(console.IsEnabled(IDOK));
    for (const char* name : {"Ann", "Eve", "[Public]"})
        console.Choose(kObjects, name, {.control = true});
    // The names come in the reverse of their order in the list, not in the order of the clicks:
    // the list has [Public], Ann, Eve. The result below keeps the same order.
    EXPECT_EQ(console.Text(select_object::kSelection), "Eve  Ann  [Public]  ");
    EXPECT_EQ(console.Screenshot("select_objects").Click("Help").TakeHelp(), 30027);

    console.Click("OK");
    EXPECT_THAT(chosen.names, ElementsAre("Eve.Sales.Acme", "Ann.Sales.Acme", "[Public]"));
    EXPECT_THAT(chosen.classes, ElementsAre("User", "User", "[Public]"));
    EXPECT_EQ(chosen.context, "Sales.Acme");
}

/// A caller's own labels take the room of the template's.
TEST_F(Selecting, ShowsTheLabelsThatItIsGivenWhole) {
    const SelectOptions options{.selectionLabel = "Selected Objects:",
                                .objectsLabel = "Files and Directories of the Volume:",
                                .navigationLabel = "Directories and Their Contexts:"};
    Browse(options, false);
    DeviceContext dc;
    dc.SetFont(Font::kNormal);
    for (const auto& [label, text] :
         {std::pair{select_object::kSelectionLabel, options.selectionLabel},
          {select_object::kObjectsLabel, options.objectsLabel},
          {select_object::kNavigationLabel, options.navigationLabel}}) {
        // A label must carry the whole text, and its window must be at least as wide as that text
        // measured in the normal font.
        EXPECT_EQ(console.Text(label), text);
        EXPECT_GE(GetClientRect(console.Find(label)).Width(), dc.MeasureText(text, 10'000, 0).width)
            << text << " is cut";
    }
    console.Screenshot("select_object_labels").Click("Cancel");
}

TEST_F(Selecting, FiltersEachListByItsOwnPattern) {
    Browse({.classes = {"Group"}, .showContainers = true}, false).Choose(kObjects, "Finance");
    console.Fill(select_object::kNameFilter, "s*")
        .Fill(select_object::kContextFilter, "L*")
        .Press("Tab");
    // The pattern ignores case, so "s*" finds Sales. Containers appear here beside the group Staff
    // because the options ask for them. In the other list ".." stays whatever the pattern is, so
    // the way up is not lost.
    EXPECT_THAT(console.Items(kObjects), ElementsAre("Sales", "Services", "Staff"));
    EXPECT_THAT(console.Items(kNavigation), ElementsAre("..", "Labs", "Legacy"));
    // Finance was chosen before but no longer matches, so nothing is left to confirm.
    EXPECT_FALSE(console.IsEnabled(IDOK));

    console.Open(kObjects, "Staff");
    EXPECT_THAT(chosen.names, ElementsAre("Staff.Acme"));
}

TEST_F(Selecting, EnterInAFilterAppliesItAndClosesNothing) {
    // Finance is chosen first so that there is something OK could return. If Enter reached the
    // default button, the dialog would close and `chosen` would no longer be empty.
    Browse({.classes = {"Group"}, .showContainers = true}, false).Choose(kObjects, "Finance");
    console.Click(select_object::kNameFilter).Type("s*").Press("Enter");
    EXPECT_THAT(console.Items(kObjects), ElementsAre("Sales", "Services", "Staff"));
    console.Click(select_object::kContextFilter).Type("L*").Press("Enter");
    EXPECT_THAT(console.Items(kNavigation), ElementsAre("..", "Labs", "Legacy"));
    EXPECT_THAT(chosen.names, IsEmpty());

    // Opening a container in the list of objects returns it instead of entering it, since
    // containers may be chosen here.
    console.Open(kObjects, "Sales");
    EXPECT_THAT(chosen.names, ElementsAre("Sales.Acme"));
}

TEST_F(Selecting, ACorrectedContextReplacesTheOneRefused) {
    Browse({.classes = {"User"}}, false).Press("Alt+C").Type("Nowhere.Acme");
    const char* const refusal = "The context entered was invalid.  Please try again or Cancel.";
    // The context is refused twice, once by Enter and once by the button, and the inner dialog
    // stays open each time.
    console.Press("Enter").Answer(refusal).Click("OK").Answer(refusal);
    EXPECT_EQ(console.Title(), "Change Context");
    // Nothing is cleared before typing. The context can only come out as "Sales.Acme" if the
    // refused text was left selected.
    console.Type("Sales.Acme").Press("Enter");
    EXPECT_EQ(Context(), "Sales.Acme");
    console.Click("Cancel");
}

TEST_F(Selecting, ReturnsUsableNamesThroughAnAliasAndForAwkwardOnes) {
    Browse({}, false).Open(kNavigation, "Labs").Open(kObjects, "Dan");
    // The name chosen leads through Labs, yet opening it reaches the object in Engineering, so the
    // caller can use the name as it is.
    EXPECT_EQ(NModelDS::Open(chosen.names.at(0))->ObjectName(), "Dan.Engineering.Acme");

    // The backslash marks a dot that belongs to the name. Going up must therefore lead to "Acme"
    // and must not stop at that first dot.
    std::string container = "R\\.&D, Köln.Acme";
    network.Add(container, "Organizational Unit");
    Browse({.context = container}, false).Open(kNavigation, "..");
    EXPECT_EQ(Context(), "Acme");

    // Each part has 60 letters of two bytes in UTF-8, so a limit counted in bytes would be met
    // much sooner than one counted in characters. With the dots, the container comes to 199
    // characters and the user's name to 256.
    for (const char* letter : {"ä", "ö", "ü"}) {
        std::string part;
        for (int i = 0; i < 60; ++i) part += letter;
        network.Add(container = JoinName(part, container), "Organizational Unit");
    }
    const std::string longest = JoinName(std::string(56, 'x'), container);
    network.Add(longest, "User");
    console.Click(select_object::kChangeContext)
        .Fill(change_context::kContext, container)
        .Click("OK");
    // A context too long for its field is broken into lines and ends in dots. Only the display is
    // cut, as the name returned below is complete.
    EXPECT_THAT(Context(), AllOf(HasSubstr("\n"), EndsWith("...")));
    console.Screenshot("select_long_name").Pick(longest);
    EXPECT_THAT(chosen.names, ElementsAre(longest));
}

TEST_F(Selecting, StaysWhereItWasWhenAContainerCannotBeShown) {
    network.Add("Temp.Acme", "Organizational Unit");
    // A starting context that does not exist is reported, and the dialog then opens at the root.
    Browse({.context = "Nowhere"}).Answer("Nowhere is not a valid object name");
    EXPECT_EQ(Context(), "[Root]");
    console.Open(kNavigation, "Acme");

    // The list still shows Temp, so the loss is noticed only when it is opened.
    network.Remove("Temp.Acme");
    console.Open(kNavigation, "Temp").Answer("cannot expand this container");

    network.Fail("QXDSReadObjectInfo", kErrRemoteFailure, {.times = 1});
    console.Open(kNavigation, "Sales").Answer("list of subordinate objects");

    console.Click(select_object::kChangeContext).Fill(change_context::kContext, "Temp.Acme");
    console.Click("OK").Answer("The context entered was invalid");
    // The first read succeeds, so the new context is accepted, and the second fails while its
    // objects are being listed. This tells the failure apart from that of a context refused
    // outright.
    network.Fail("QXDSReadObjectInfo", kErrRemoteFailure, {.after = 1, .times = 1});
    console.Fill(change_context::kContext, "Finance.Acme")
        .Click("OK")
        .Answer("list of subordinate objects");

    // Staff is still listed and its name ends in "Acme", so none of the failures has moved the
    // dialog.
    console.Open(kObjects, "Staff");
    EXPECT_THAT(chosen.names, ElementsAre("Staff.Acme"));
}

TEST_F(Selecting, ListsALargeContainerWithoutARequestPerObject) {
    network.AddBulkUsers(1500);
    // Every read after the fifth fails, so listing 1500 objects with one read for each could not
    // succeed.
    network.Fail("QXDSReadObjectInfo", kErrSystemFailure, {.after = 5});
    Browse({.context = "Bulk.Acme"});
    EXPECT_THAT(console.Items(kObjects), SizeIs(1500));
    console.PickAll({"User000001.Bulk.Acme", "User001500.Bulk.Acme"});
    EXPECT_THAT(chosen.names, ElementsAre("User001500.Bulk.Acme", "User000001.Bulk.Acme"));
}

// The objects stand in the language's order, whatever the order in which the network lists them,
// and each showing lists what another station has added or removed meanwhile.
TEST_F(Selecting, ListsTheObjectsInTheLanguagesOrderAsTheyStandNow) {
    network.Add("Ordered.Acme", "Organizational Unit");
    for (const std::string name : {"Zoe", "Ángel", "adam", "Bea"}) {
        network.Add(name + ".Ordered.Acme", "User");
    }
    Browse({.context = "Ordered.Acme", .classes = {"User"}});
    // Sorting by bytes would give Bea, Zoe, adam, Ángel, with capitals before small letters and
    // the accent last.
    EXPECT_THAT(console.Items(kObjects), ElementsAre("adam", "Ángel", "Bea", "Zoe"));

    network.Add("Carl.Ordered.Acme", "User");
    network.Remove("Bea.Ordered.Acme");
    // Applying the filter again reads the container anew, which brings in Carl and drops Bea.
    console.Fill(select_object::kNameFilter, "*").Press("Tab");
    EXPECT_THAT(console.Items(kObjects), ElementsAre("adam", "Ángel", "Carl", "Zoe"));
    console.Open(kObjects, "Carl");
    EXPECT_THAT(chosen.names, ElementsAre("Carl.Ordered.Acme"));
    EXPECT_THAT(chosen.classes, ElementsAre("User"));
}

TEST_F(Selecting, ServesAnOutsideSnapin) {
    const OutsideSnapinState& seen = *GetOutsideSnapinState();
    // `flags` is copied into the task because the dialog goes on after this lambda has returned.
    // The success code is checked inside the task, and so also when the dialog is cancelled.
    const auto choose = [&](std::uint32_t flags) -> Console& {
        return console.Start([=, this] {
            EXPECT_EQ(
                ChooseRobotOwners(static_cast<std::uint16_t>(console.Frame().Handle()), flags),
                QXA_SUCCESS);
        });
    };
    choose(0).Open(kNavigation, "..");
    EXPECT_THAT(console.Items("Candidates"), ElementsAre("Admin", "Everyone", "Staff"));
    console.PickAll({"Admin.Acme", "Staff.Acme"});
    ASSERT_EQ(seen.ownerCount, 2);
    EXPECT_THAT(seen.owners[0], FieldsAre(StrEq("DS"), StrEq("Group"), StrEq("Staff.Acme")));
    EXPECT_THAT(seen.owners[1], FieldsAre(StrEq("DS"), StrEq("User"), StrEq("Admin.Acme")));

    // With single selection a click with Ctrl replaces Ann instead of adding to her.
    choose(QXA_BROWSE_SINGLE | QXA_BROWSE_PUBLIC).Choose(kObjects, "Ann");
    console.Choose(kObjects, "[Public]", {.control = true});
    EXPECT_EQ(console.Text("Owners"), "[Public]");
    console.Click("Cancel");
    // Cancelling reports success but leaves no owners, so the two from the first call must not
    // linger.
    EXPECT_EQ(seen.ownerCount, 0);
}

/// Hears what a browser would.
class Listener : public NUpdate {
public:
    // Opens the named object with this listener attached and holds on to it, so the pointer
    // returned stays valid until a delete notice for that object arrives. A container has to be
    // followed for the additions to it to be heard.
    NModel* Follow(std::string_view name) {
        return models.emplace_back(NModelDS::Open(name, this)).Get();
    }

    void Update(const NUpdateEvent& event) override {
        if (event.message == NUPDATE_MODIFIED) heard.push_back("+" + std::string(event.name));
        if (event.message != NUPDATE_DELETE) return;
        // The name is taken before the model is released, because letting go of the last hold may
        // destroy the sender.
        heard.push_back("-" + static_cast<const NModel*>(event.sender)->ObjectName());
        std::erase_if(models, [&](const auto& model) { return model.Get() == event.sender; });
    }

    Texts heard;

private:
    std::vector<Use<NModel>> models;
};

class Moving : public LaunchTest {
protected:
    static constexpr int kDestination = move_objects::kDestination;

    // Follows each object and hands the models to the dialog, whereas a container is passed to
    // MoveContainer by name alone. The lambda copies the list of pointers, while the models
    // themselves stay with `browser`.
    Console& Move(const Texts& objects, std::string destination = {}) {
        std::vector<NModel*> models;
        for (const std::string& name : objects) models.push_back(browser.Follow(name));
        return console.Start([=, this] {
            outcome = NCopyDSEntryDlg(&console.Frame(), models, destination).Execute();
        });
    }
    Console& MoveContainer(std::string name) {
        return console.Start(
            [=, this] { outcome = NCopyDSEntryDlg(&console.Frame(), name).Execute(); });
    }
    Console& MoveTo(std::string_view destination) {
        return console.Fill(kDestination, destination).Click("OK");
    }

    Listener browser;
    int outcome = 0;
};

TEST_F(Moving, GoesToTheContainerThatIsShown) {
    network.Add("J\\.Doe.Sales.Acme", "User");
    console.Launch();
    browser.Follow("Finance.Acme");
    // The destination is replaced twice, by browsing and then by typing, and only the last one
    // counts. Leaving an alias is not offered for this mixed list.
    Move({"J\\.Doe.Sales.Acme", "Eve.Sales.Acme", "Labs.Acme"}, "Services.Acme");
    EXPECT_FALSE(console.IsEnabled(move_objects::kLeaveAlias));
    console.Click(move_objects::kBrowse).Pick("Legacy.Acme").Screenshot("move");
    EXPECT_EQ(console.Text(kDestination), "Legacy.Acme");
    // The click with Ctrl takes Labs out of the selection, so it has to stay behind.
    console.Choose(move_objects::kSources, "Labs.Acme", {.control = true});

    MoveTo("finance.acme");
    EXPECT_EQ(outcome, IDOK);
    // The objects move in the order of their names, Eve before J\.Doe, although they were given
    // the other way round. Each is added in its new place before it is reported gone from the old
    // one. The names use the spelling of the directory, not the small letters that were typed.
    EXPECT_THAT(browser.heard, ElementsAre("+Eve.Finance.Acme", "-Eve.Sales.Acme",
                                           "+J\\.Doe.Finance.Acme", "-J\\.Doe.Sales.Acme"));
    EXPECT_EQ(network.ClassOf("J\\.Doe.Finance.Acme"), "User");
    // An alias is moved as an alias, and the object it points to stays where it is.
    EXPECT_EQ(network.ClassOf("Eve.Finance.Acme"), "Alias");
    EXPECT_TRUE(network.Exists("Eve.Engineering.Acme"));
    EXPECT_TRUE(network.Exists("Labs.Acme"));
}

TEST_F(Moving, ThatFailsPartWayShowsWhatWasMovedAndKeepsTheRest) {
    // An object of the same name waits at the destination, so the second of three moves fails.
    network.Add("Bob.Finance.Acme", "User");
    console.Launch();
    browser.Follow("Finance.Acme");
    Move({"Ann.Sales.Acme", "Bob.Sales.Acme", "Carla.Sales.Acme"}, "Finance.Acme");
    console.Click("OK").Answer("Bob.Sales.Acme already exists");
    EXPECT_THAT(browser.heard, ElementsAre("+Ann.Finance.Acme", "-Ann.Sales.Acme"));
    // Ann is gone from the list, so another attempt begins with Bob and does not try to move her
    // again.
    EXPECT_THAT(console.Items(move_objects::kSources),
                ElementsAre("Bob.Sales.Acme", "Carla.Sales.Acme"));

    network.Remove("Carla.Sales.Acme");
    // Bob moves before Carla is found missing, and cancelling afterwards does not bring him back.
    MoveTo("Acme").Answer("Object Carla.Sales.Acme was not found").Click("Cancel");
    EXPECT_TRUE(network.Exists("Bob.Acme"));
}

TEST_F(Moving, ExplainsEachRefusal) {
    std::string deep = "Acme";
    // With the dots, the containers come to 252 characters. "Carla." adds six and makes 258, which
    // is too long, although 256 can still be used.
    for (const int length : {64, 64, 64, 52}) {
        network.Add(deep = JoinName(std::string(length, 'x'), deep), "Organizational Unit");
    }
    network.Add("West.Sales.Acme", "Organizational Unit");
    // Taken after the setup, so that the comparison at the end covers every refusal in between.
    const std::string before = network.DirectorySnapshot();
    console.Launch();

    Move({"Carla.Sales.Acme"});
    EXPECT_FALSE(console.IsEnabled(IDOK));
    MoveTo("Nowhere").Answer("Object Nowhere was not found");
    MoveTo("Sales.Acme").Answer("to a different container");
    MoveTo("US");
    EXPECT_EQ(console.BoxIcon(), MB_ICONINFORMATION) << "as every refusal of a move";
    console.Answer("objects of class Country cannot contain objects of class User");
    MoveTo(deep);
    EXPECT_EQ(console.BoxIcon(), MB_ICONINFORMATION);
    console.Answer("will exceed the maximum");
    for (const auto& [code, text] : {std::pair{kErrMoveInProgress, "previous move is in progress"},
                                     {kErrPartitionBusy, "partition is busy"},
                                     {kErrEntryIsNotLeaf, "not a leaf object"},
                                     {kErrNoConnection, "not enough Linkvane connections"}}) {
        // Each code is returned once only, so the next attempt meets its own failure and not the
        // previous one.
        network.Fail("QXDSMoveObject", code, {.times = 1});
        MoveTo("Acme").Answer(text);
    }
    console.Click("Cancel");

    MoveContainer("Sales.Acme");
    MoveTo("Sales.Acme").Answer("Sales.Acme to itself");
    // West lies inside Sales, so the container would end up beneath itself.
    MoveTo("West.Sales.Acme").Answer("to the specified container");
    MoveTo("Finance.Acme").Answer("must be the root of a partition").Click("Cancel");

    Move({"Sales.Acme", "Admin.Acme"}).Answer("both containers and leaf objects");
    Move({"Sales.Acme", "Finance.Acme"}).Answer("more than one container");
    EXPECT_EQ(outcome, IDCANCEL);
    EXPECT_EQ(network.DirectorySnapshot(), before);
}

TEST_F(Moving, NeedsTheRightsToDeleteAndToCreate) {
    network.LogInAs("Dan.Engineering.Acme");
    console.Launch();
    // Fay is rejected for want of the right to delete. As she was the only object, nothing remains
    // to be moved and the second message follows.
    Move({"Fay.Finance.Acme"}).Answer("Delete object right").Answer("No valid objects");

    // Here only Fay is left out, and the dialog goes on with the other two.
    Move({"Ann.Sales.Acme", "Fay.Finance.Acme", "Bob.Sales.Acme"}, "Sales.Acme")
        .Answer("Fay.Finance.Acme");
    EXPECT_THAT(console.Items(move_objects::kSources),
                ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme"));
    // The right to create is checked as soon as a container is picked, and once more when its name
    // is typed and confirmed.
    console.Click(move_objects::kBrowse).Pick("Finance.Acme").Answer("Create object right");
    EXPECT_FALSE(console.IsEnabled(IDOK));
    MoveTo("Finance.Acme").Answer("Create object right").Click("Cancel");
    EXPECT_TRUE(network.Exists("Ann.Sales.Acme"));
}

class MovingAContainer : public Moving {
protected:
    // Opens the dialog with the destination filled in but not confirmed, so each test can still
    // set its options before it presses OK. The container is added before the console starts.
    void SetUp() override {
        network.Add("R\\.D.Acme", "Organizational Unit");
        console.Launch();
        browser.Follow("Acme");
        MoveContainer("R\\.D.Acme").Fill(kDestination, "Sales.Acme");
    }
    // Holds what is common to these tests: the container has arrived and the dialog has reported
    // success, even where no alias could be made.
    void TearDown() override {
        EXPECT_EQ(outcome, IDOK);
        EXPECT_EQ(network.ClassOf("R\\.D.Sales.Acme"), "Organizational Unit");
    }
};

TEST_F(MovingAContainer, LeavesNothingBehindUnlessAsked) {
    EXPECT_EQ(console.Click("Help").TakeHelp(), 14111);
    console.Click("OK");
    EXPECT_FALSE(network.Exists("R\\.D.Acme"));
}

TEST_F(MovingAContainer, LeavesAnAliasThatThoseWhoBrowsedItMayBrowse) {
    // The mask keeps the right to browse from being inherited below Acme, so those who may browse
    // the alias must have been given that right on the alias itself.
    network.Grant("Acme", kInheritanceMaskName, kAllEntryRights & ~kEntryBrowse);
    network.Grant("R\\.D.Acme", "Ann.Sales.Acme", kEntrySupervisor);
    network.Grant("R\\.D.Acme", "Bob.Sales.Acme", kEntryBrowse);
    network.Grant("R\\.D.Acme", "Carla.Sales.Acme", kEntryRename);
    browser.Follow("Sales.Acme");
    browser.Follow("R\\.D.Acme");
    console.Click(move_objects::kLeaveAlias).Click("OK");

    EXPECT_EQ(network.ClassOf("R\\.D.Acme"), "Alias");
    EXPECT_EQ(network.Value("R\\.D.Acme", "Aliased Object Name"), "R\\.D.Sales.Acme");
    // The alias takes the old name, so it can appear only after the container has gone: added
    // there, removed here, then added here again.
    EXPECT_THAT(browser.heard, ElementsAre("+R\\.D.Sales.Acme", "-R\\.D.Acme", "+R\\.D.Acme"));
    EXPECT_THAT(
        network.Values("R\\.D.Acme", "ACL"),
        UnorderedElementsAre("[Entry Rights]/Admin.Acme/31", "[Entry Rights]/Ann.Sales.Acme/1",
                             "[Entry Rights]/Bob.Sales.Acme/1"));
}

TEST_F(MovingAContainer, StandsWhenNoAliasCanBeMade) {
    // Only the alias needs a new object, so the move itself goes through and is not undone when
    // the alias fails.
    network.Fail("QXDSAddObject", kErrNoAccess);
    console.Click(move_objects::kLeaveAlias).Click("OK").Answer("sufficient rights");
    EXPECT_FALSE(network.Exists("R\\.D.Acme"));
}

}  // namespace
