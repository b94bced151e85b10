// What the leaf classes do beyond a name and fields: aliases, directory maps, roles, profiles,
// countries and the objects of bindery services.

#include <functional>

#include "browser/browser.h"
#include "controls/details/mpew_window.h"
#include "dircore/zrt_init.h"
#include "framework/console_window.h"
#include "framework/snapins/snapin.h"
#include "framework/vis_icon.h"
#include "resources/browser/dialogs.h"
#include "resources/dircore/dialogs.h"
#include "resources/pagectl/addresses.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/fields.h"
#include "resources/pagectl/files.h"
#include "resources/pagectl/mail.h"
#include "resources/pages_leaves/afp_server.h"
#include "resources/pages_leaves/alias.h"
#include "resources/pages_leaves/bindery.h"
#include "resources/pages_leaves/country.h"
#include "resources/pages_leaves/directory_map.h"
#include "resources/pages_leaves/file_server.h"
#include "resources/pages_leaves/profile.h"
#include "resources/pages_leaves/role.h"
#include "resources/pages_leaves/servers.h"
#include "tests/pages/class_test.h"

namespace {

using namespace testing;

constexpr char kMap[] = "Programs.Acme";
constexpr char kRole[] = "Helpdesk.Acme";
constexpr char kProfile[] = "Standard.Acme";
constexpr char kAfpServer[] = "Studio.Services.Acme";
constexpr char kAlias[] = "Eve.Sales.Acme";
constexpr int kNavigation = select_object::kNavigation;
constexpr int kObjects = select_object::kObjects;

// Shared steps for the leaf classes. The helpers that return the console leave the dialog they
// opened on the screen, so that a test can go on with it in the same chain and must close it
// itself.
class Leaves : public ConsoleTest {
protected:
    // Reads the page list of whichever window is active, so a details dialog must be on top. The
    // titles come in the order in which the list shows them.
    std::vector<std::string> PageTitles() const {
        return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    }

    // Opens the creation dialog of a class below the container and leaves it waiting for a name.
    // The class is given as the dialog lists it.
    Console& Insert(std::string_view container, std::string_view className) {
        return console.Expand(container)
            .Press("Insert")
            .Choose(add_dialog::kClasses, className)
            .Click("OK");
    }

    /// Does to the object what the browser does through the icon of that class.
    Console& ByIcon(std::string_view object, std::string_view className,
                    std::function<void(NVisIcon&)> action) {
        // Selecting the object first puts the browser in the state it would have if the user had
        // acted on that row.
        NBrowser& browser = console.Select(object).Browser();
        // The name and class are copied into the closure as strings, so it does not depend on the
        // text behind the views it was given. The browser is captured by reference, as it outlives
        // the action.
        return console.Start(
            [&browser, name = std::string(object), className = std::string(className), action] {
                const NZRTInit record(name, className);
                // The snap-in is asked for a model first, because the icon is built around it. The
                // icon's info gets only a plain pointer, so this local has to keep the model until
                // the action is over.
                const Use<NModel> model = NSnapin::CallSnapinFunc(kNewModel, record);
                const VIS_INFO info{.name = name, .model = model.Get(), .view = &browser};
                // The icon is a temporary that lasts to the end of this statement, which covers
                // the whole action, including a dialog that it runs. The action must not keep a
                // reference to it.
                action(*NSnapin::CallSnapinFunc(kNewIcon, NVisIconInit(name, className, info)));
            });
    }

    /// As the browser does with an object that the directory reports under that class.
    Console& OpenAs(std::string_view object, std::string_view className) {
        // Selecting a row and pressing Enter lets the browser decide the class. Here the class is
        // stated, which is how an alias can be opened as an alias and not as its target.
        return ByIcon(object, className, [](NVisIcon& icon) { icon.Details(); });
    }

    /// Chooses a directory of MAIN's SYS volume in the file-system browse dialog.
    Console& ChooseInSys(std::string_view parent, std::string_view directory) {
        console.Open(kNavigation, "MAIN_SYS");
        // An empty parent means that the directory lies directly in the root of the volume. With
        // PUBLIC and UTIL the dialog goes one level down before UTIL is chosen; with an empty
        // parent and KVB it stays at the top.
        if (!parent.empty()) console.Open(kNavigation, parent);
        return console.Choose(kObjects, directory).Click("OK");
    }
};

// Aliases.

TEST_F(Leaves, AnAliasIsCreatedOnlyForAnObjectThatExistsAndOfACountryWithTwoCharacters) {
    // Taken before the refused attempts, so that the comparison after them shows that none left a
    // partial object behind.
    const std::string before = network.Snapshot();
    Insert("[Root]", "Alias");
    EXPECT_EQ(console.Title(), "Create Alias");
    // An alias offers no further properties at its creation, so the choice is disabled from the
    // start.
    EXPECT_FALSE(console.IsEnabled("Define Additional Properties"));
    console.Screenshot("alias_create");
    console.Fill(alias::kAliasName, "Nobody")
        .Fill(alias::kAliasedObject, "Nobody.Acme")
        .Click("Create")
        .Answer("The following entries are invalid:\nNobody.Acme");
    // US exists, so this attempt passes the check of the target and fails on the name. One
    // character is too few here and the three of USA below are too many; UK is accepted.
    console.Fill(alias::kAliasName, "X").Fill(alias::kAliasedObject, "US").Click("Create");
    console.Answer("The Alias of a country can only be named by two characters.");
    console.Fill(alias::kAliasName, "USA").Click("Create").Answer("named by two characters");
    EXPECT_EQ(network.Snapshot(), before);

    console.Fill(alias::kAliasName, "UK").Click("Create Another Alias").Click("Create");
    EXPECT_EQ(network.ClassOf("UK"), "Alias");
    EXPECT_EQ(network.Value("UK", "Aliased Object Name"), "US");
    // It comes back for another, and still opens no details.
    EXPECT_TRUE(console.IsChecked("Create Another Alias"));
    console.Click("Create Another Alias");
    EXPECT_FALSE(console.IsEnabled("Define Additional Properties"));
    // The dialog has opened again for another alias, so it is closed by Cancel, which must not
    // undo the one already created.
    console.Click("Cancel");
    EXPECT_THAT(console.Rows(), Contains("  UK"));
}

TEST_F(Leaves, AnAliasIsCreatedOfAnObjectThatTheUserBrowsesFor) {
    Insert("Sales.Acme", "Alias").Fill(alias::kAliasName, "Ann Too").Click(alias::kBrowse);
    console.Pick("Ann.Sales.Acme");
    EXPECT_EQ(console.Text(alias::kAliasedObject), "Ann.Sales.Acme");
    console.Click("Create");
    // The box for creating another was left unchecked, so the dialog closes and the browser is
    // active again.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
    EXPECT_EQ(network.ClassOf("Ann Too.Sales.Acme"), "Alias");
    EXPECT_EQ(network.Value("Ann Too.Sales.Acme", "Aliased Object Name"), "Ann.Sales.Acme");
    EXPECT_THAT(console.Rows(), Contains("    Ann Too"));
}

TEST_F(Leaves, AnAliasShowsWhatItStandsForAndItsRightsToFiles) {
    const std::string before = network.Snapshot();
    // The browser shows an alias as the object that it stands for, and opens that one's details.
    console.Select(kAlias).Press("Enter");
    EXPECT_EQ(console.Title(), "User : Eve");
    // The selected row is Eve.Sales.Acme, but the name shown lies in Engineering: these are the
    // details of the target.
    EXPECT_EQ(console.Text(identification::kName), "Eve.Engineering.Acme");
    console.Press("Esc");

    // Forces the alias's own dialog, which Enter in the browser does not reach.
    OpenAs(kAlias, "Alias");
    EXPECT_EQ(console.Title(), "Alias : Eve");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Rights to Files and Directories"));
    console.Screenshot("alias_identification");
    EXPECT_EQ(console.Text(identification::kName), "Eve");
    EXPECT_EQ(console.Text("Aliased Object"), "Eve.Engineering.Acme");
    EXPECT_TRUE(IsReadOnly(console, "Aliased Object"));
    // The target is fixed once the alias exists, so neither typing nor browsing may change it.
    EXPECT_FALSE(console.IsEnabled(alias::kBrowse));
    console.Page("Rights to Files and Directories").Press("Esc");
    EXPECT_EQ(network.Snapshot(), before);
}

// AFP servers.

TEST_F(Leaves, AnAfpServersChangesOnEveryPageLast) {
    console.Select(kAfpServer).Press("Enter");
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Resource", "See Also", "Users", "Network Address"));
    EXPECT_EQ(console.Text("Connections"), "25");
    // The x is dropped because the field takes digits only, which leaves 40 to be stored.
    console.Fill("Version", "3.2").Fill("Connections", "40x").Fill("Serial Number", "S-7");
    EXPECT_EQ(console.Text("Connections"), "40");
    console.Page("Resource").Click("Add...").Pick("MAIN_DATA.Acme");
    // Any object can be a resource or a related object; only users can be its users.
    const auto offered = [this] {
        console.Click("Add...").Click(select_object::kChangeContext);
        console.Fill(change_context::kContext, "Sales.Acme").Click("OK");
        return console.Items(kObjects);
    };
    console.Page("See Also");
    EXPECT_THAT(offered(), AllOf(Contains("Ann"), Contains("Sales Team")));
    // Nothing is picked here; the dialog has to go before another page can be turned to.
    console.Click("Cancel");
    console.Page("Users");
    EXPECT_THAT(offered(), AllOf(Contains("Ann"), Not(Contains("Sales Team"))));
    console.Pick("Ann.Sales.Acme");
    // One OK for the whole dialog saves the edits made on three different pages, the first of
    // which is no longer in view.
    console.Click("OK");

    console.Restart().Select(kAfpServer).Press("Enter");
    EXPECT_EQ(console.Text("Version"), "3.2");
    console.Press("Esc");
    // The field is labelled Connections, but the attribute is called Supported Connections.
    EXPECT_EQ(network.Value(kAfpServer, "Supported Connections"), "40");
    EXPECT_EQ(network.Value(kAfpServer, "Serial Number"), "S-7");
    EXPECT_EQ(network.Value(kAfpServer, "Resource"), "MAIN_DATA.Acme");
    EXPECT_EQ(network.Value(kAfpServer, "User"), "Ann.Sales.Acme");
}

// Directory maps.

TEST_F(Leaves, ADirectoryMapNeedsAValidNameAndAVolumeThatExists) {
    const std::string before = network.Snapshot();
    Insert("Acme", "Directory Map");
    EXPECT_EQ(console.Title(), "Create Directory Map");
    console.Fill(create_object::kName, "Tools");
    // A name alone is not enough: the button waits for a volume too.
    EXPECT_FALSE(console.IsEnabled("Create"));
    console.Fill(directory_map::kVolume, "NOWHERE.Acme");
    // The path may stay empty.
    EXPECT_TRUE(console.IsEnabled("Create"));
    console.Click("Create").Answer("The following entries are invalid:\nNOWHERE.Acme");
    // Emptying the volume again does not grey the button, so the missing field is reported by a
    // message when Create is clicked.
    console.Fill(directory_map::kVolume, "").Click("Create");
    console.Answer("The Volume field must be filled in.");
    // A dot separates the parts of a full name, so a.b cannot be the name of one object, and an
    // empty name is refused with the same message.
    for (const char* name : {"a.b", ""}) {
        console.Fill(create_object::kName, name).Fill(directory_map::kVolume, "MAIN_SYS.Acme");
        console.Click("Create").Answer("An invalid name was entered.");
    }
    // Covers all the refusals above at once: an unknown volume, no volume and two bad names.
    EXPECT_EQ(network.Snapshot(), before);

    console.Fill(create_object::kName, "Tools").Click(directory_map::kBrowse);
    console.Screenshot("directory_map_browse");
    // One choice in the browse dialog fills both fields, the volume as a directory object and the
    // path relative to its root.
    ChooseInSys("PUBLIC", "UTIL");
    EXPECT_EQ(console.Text(directory_map::kVolume), "MAIN_SYS.Acme");
    EXPECT_EQ(console.Text(directory_map::kPath), "PUBLIC\\UTIL");
    // With this box checked, Create goes straight on to the details of the new object, which is
    // why the next title is that of the map.
    console.Screenshot("directory_map_create")
        .Click("Define Additional Properties")
        .Click("Create");
    EXPECT_EQ(console.Title(), "Directory Map : Tools");
    console.Press("Esc");
    // Volume and path are two fields on the screen but one value in the directory, joined by a
    // colon.
    EXPECT_EQ(network.Value("Tools.Acme", "Path"), "MAIN_SYS.Acme:PUBLIC\\UTIL");
    EXPECT_THAT(console.Rows(), Contains("  Tools"));
}

TEST_F(Leaves, ADirectoryMapIsPointedElsewhereAndAnEmptiedPathIsTheVolumesRoot) {
    console.Select(kMap).Press("Enter");
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Rights to Files and Directories", "See Also"));
    EXPECT_EQ(console.Text("Volume"), "MAIN_SYS.Acme");
    EXPECT_EQ(console.Text("Path"), "PUBLIC");
    console.Click(directory_map::kBrowse);
    // KVB lies in the volume's root, so there is no parent to open.
    ChooseInSys("", "KVB");
    EXPECT_EQ(console.Text("Path"), "KVB");
    console.Click("OK");
    EXPECT_EQ(network.Value(kMap, "Path"), "MAIN_SYS.Acme:KVB");

    // Both fields are emptied, yet only the path is really cleared. An empty volume is not taken
    // over, so the stored value keeps MAIN_SYS.Acme and ends right after the colon.
    console.Select(kMap).Press("Enter").Fill("Path", "").Fill("Volume", "").Click("OK");
    EXPECT_EQ(network.Value(kMap, "Path"), "MAIN_SYS.Acme:");
    // The value without a path must also be read back correctly: the volume is there and the path
    // is empty.
    console.Restart().Select(kMap).Press("Enter");
    EXPECT_EQ(console.Text("Volume"), "MAIN_SYS.Acme");
    EXPECT_EQ(console.Text("Path"), "");
    console.Press("Esc");
}

TEST_F(Leaves, ADirectoryMapThatTheUserMayNotPointElsewhere) {
    // The console is restarted after the change of user, so that the dialog is opened entirely
    // under Ann's rights.
    network.LogInAs("Ann.Sales.Acme");
    console.Restart().Select(kMap).Press("Enter");
    EXPECT_TRUE(IsReadOnly(console, "Volume"));
    EXPECT_TRUE(IsReadOnly(console, "Path"));
    // Browsing would be another way to change both fields, so it is disabled together with them.
    EXPECT_FALSE(console.IsEnabled(directory_map::kBrowse));
    console.Press("Esc");
}

// Roles.

TEST_F(Leaves, ARolesOccupantsAreEquivalentToIt) {
    console.Select(kRole).Press("Enter");
    EXPECT_THAT(PageTitles(),
                ElementsAre("Identification", "Postal Address", "Mailbox", "Foreign EMail Address",
                            "Rights to Files and Directories", "See Also"));
    console.Fill("Telephone", "503-555-0100").Fill("Fax Number", "503-555-0199");
    // The occupants are a list of values, edited in a dialog of its own that the button belonging
    // to the field opens.
    console.Click(ValueListButtonOf(IdOf(role::kIdentification, "Role Occupant")));
    // Only users can occupy it.
    console.Click("Add...").Click(select_object::kChangeContext);
    console.Fill(change_context::kContext, "Sales.Acme").Click("OK");
    EXPECT_THAT(console.Items(kObjects), AllOf(Contains("Ann"), Not(Contains("Sales Team"))));
    console.Pick("Ann.Sales.Acme");
    // The first OK accepts the list of occupants, the second saves the details. Without the second
    // nothing would reach the directory.
    console.Click("OK").Click("OK");
    EXPECT_THAT(network.Values(kRole, "Role Occupant"),
                UnorderedElementsAre("Dan.Engineering.Acme", "Ann.Sales.Acme"));
    // The link has two sides: the role names its occupant, and the occupant becomes equivalent to
    // the role. Changing just one of them would leave a user without the role's rights, or with
    // rights that should have ended.
    EXPECT_THAT(network.Values("Ann.Sales.Acme", "Security Equals"), Contains(kRole));
    EXPECT_EQ(network.Value(kRole, "Telephone Number"), "503-555-0100");

    // Alt+O reaches the occupants.
    console.Select(kRole).Press("Enter").Press("Alt+O").Press("Ctrl+A").Press("Delete");
    console.Click("OK");
    EXPECT_THAT(network.Values(kRole, "Role Occupant"), ElementsAre("Ann.Sales.Acme"));
    // Removing an occupant must take back the equivalence too, or Dan would keep the rights of the
    // role.
    EXPECT_THAT(network.Values("Dan.Engineering.Acme", "Security Equals"), Not(Contains(kRole)));

    // Without messaging in the schema, it has no mail pages.
    network.Fail("QXDSReadClassDef", kErrNoSuchClass);
    console.Select(kRole).Press("Enter");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Postal Address",
                                          "Rights to Files and Directories", "See Also"));
    console.Press("Esc");
}

// Profiles.

TEST_F(Leaves, AProfilesLoginScriptIsEditedAndANewOneHasNone) {
    console.Select(kProfile).Press("Enter");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Rights to Files and Directories",
                                          "See Also", "Login Script"));
    console.Page("Login Script").Screenshot("profile_login_script");
    EXPECT_EQ(console.Text(stream_page::kText), "MAP G:=MAIN/DATA:\r\n");
    // The stored script ends with a line break, so text typed at its very end becomes a second
    // line. No break is added after it, as the expected value shows.
    console.Click(stream_page::kText).Press("Ctrl+End").Type("MAP H:=MAIN/SYS:PUBLIC").Click("OK");
    EXPECT_EQ(network.Value(kProfile, "Login Script"),
              "MAP G:=MAIN/DATA:\r\nMAP H:=MAIN/SYS:PUBLIC");

    // The name is typed without choosing a field, which relies on the dialog opening with the
    // focus in the name.
    Insert("Acme", "Profile").Type("Night Shift").Click("Define Additional Properties");
    console.Click("Create").Page("Login Script");
    EXPECT_EQ(console.Text(stream_page::kText), "");
    console.Press("Esc");
    // Looking at the empty script page and leaving with Esc must not give the profile a script.
    EXPECT_EQ(network.Value("Night Shift.Acme", "Login Script"), "");
}

TEST_F(Leaves, AProfileIsGrantedRightsToADirectory) {
    // Looks up the profile among the trustees of the directory by its object id. No entry counts
    // as no rights, so the result is 0 both before a grant and for a grant of nothing.
    const auto rights = [this] {
        const std::map<ObjectId, FileRights> trustees = network.files.Trustees("MAIN/DATA:SHARED");
        const auto found = trustees.find(network.IdOf(kProfile));
        return found == trustees.end() ? FileRights{0} : found->second;
    };
    // Without this the last check would prove nothing, since the rights might have been there
    // already.
    ASSERT_EQ(rights(), 0);
    console.Select(kProfile).Press("Enter").Page("Rights to Files and Directories");
    console.Click("Add...").Open(kNavigation, "MAIN_DATA").Choose(kObjects, "SHARED");
    // The first OK closes the choice of directory, the second saves the details and with them the
    // grant.
    console.Click("OK").Click("OK");
    // No rights were ticked by hand, so these two are what a newly added directory starts with.
    EXPECT_EQ(rights(), kFileRightRead | kFileRightFileScan);
}

// Countries.

TEST_F(Leaves, ACountryIsNamedByTwoCharactersAtTheTopOfTheTree) {
    const std::string before = network.Snapshot();
    Insert("[Root]", "Country");
    EXPECT_EQ(console.Title(), "Create Country");
    // One character is too few, and this is reported only when Create is clicked.
    console.Type("D").Click("Create").Answer("A Country object must be named by two characters.");
    EXPECT_EQ(network.Snapshot(), before);

    // Typed key by key instead of filled in, to meet the limit of the field: the third letter is
    // not accepted, and DEU becomes DE.
    console.Fill(create_object::kName, "").Type("DEU");
    EXPECT_EQ(console.Text(create_object::kName), "DE");
    console.Screenshot("country_create").Click("Define Additional Properties").Click("Create");
    EXPECT_EQ(network.ClassOf("DE"), "Country");
    EXPECT_EQ(console.Title(), "Country : DE");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Rights to Files and Directories"));
    console.Screenshot("country_identification").Fill("Description", "Germany").Click("OK");
    EXPECT_EQ(network.Value("DE", "Description"), "Germany");

    // Opens the details through the menu, the other way besides Enter, on a country that existed
    // before the test.
    console.Restart().Select("US").Menu("Object", "Details...");
    EXPECT_EQ(console.Text("Description"), "United States");
    console.Press("Esc");
}

// Bindery objects.

TEST_F(Leaves, BinderyObjectsAreOnlyShownAndNeitherRenamedNorCreated) {
    // Covers the whole test: showing, trying to rename and looking for the classes must all leave
    // the directory untouched.
    const std::string before = network.Snapshot();
    console.Select("FAX_GATEWAY.Legacy.Acme").Press("Enter");
    EXPECT_EQ(console.Title(), "Bindery Object");
    console.Screenshot("bindery_object").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kBinderyObject.number);
    console.Click("OK");
    console.Select("FAX_QUEUE.Legacy.Acme").Press("Enter");
    EXPECT_EQ(console.Title(), "Bindery Queue");
    console.Click("Help");
    EXPECT_EQ(console.TakeHelp(), help::kBinderyQueue.number);
    console.Click("OK");

    // Starts as true, so that a false at the end can only come from the call. If the action never
    // ran, the check would fail.
    bool renamed = true;
    ByIcon("FAX_QUEUE.Legacy.Acme", "Bindery Queue",
           [&renamed](NVisIcon& icon) { renamed = icon.Rename(); });
    // Asking for a new name brings up the same dialog that only shows the object.
    EXPECT_EQ(console.Title(), "Bindery Queue");
    console.Click("OK");
    // Checked after the dialog is closed, because Rename can return its result only then.
    EXPECT_FALSE(renamed);

    console.Select("Legacy.Acme").Press("Insert");
    // Neither class may be offered for creation, even in the container that holds such objects.
    EXPECT_THAT(console.Items(add_dialog::kClasses),
                AllOf(Not(Contains("Bindery Object")), Not(Contains("Bindery Queue"))));
    console.Click("Cancel");
    EXPECT_EQ(network.Snapshot(), before);
}

// Help.

struct PageHelp {
    const char* object;
    const char* className;
    // Help numbers of the pages, one for each, in the order in which the dialog lists them.
    std::vector<int> contexts;
};

// Joins the helpers above with a parameter, so that the test body runs once for each row of the
// table.
class Help : public Leaves, public WithParamInterface<PageHelp> {};

// A row has to follow the page order of its class: for an alias, Identification comes first and
// the rights to files second. A page added to a class needs its number at the same place here.
const PageHelp kPageHelps[] = {
    {kAlias, "Alias", {help::kAliasIdentification.number, help::kRightsToFiles.number}},
    {kAfpServer,
     "AFP Server",
     {help::kAfpServerIdentification.number, help::kResource.number, help::kSeeAlso.number,
      help::kFileServerUsers.number, help::kNetworkAddress.number}},
    {kMap,
     "Directory Map",
     {help::kDirectoryMapIdentification.number, help::kRightsToFiles.number,
      help::kSeeAlso.number}},
    {kRole,
     "Organizational Role",
     {help::kRoleIdentification.number, help::kPostalAddress.number, help::kMailbox.number,
      help::kForeignEmail.number, help::kRightsToFiles.number, help::kSeeAlso.number}},
    {kProfile,
     "Profile",
     {help::kProfileIdentification.number, help::kRightsToFiles.number, help::kSeeAlso.number,
      help::kProfileLoginScript.number}},
    {"US", "Country", {help::kCountryIdentification.number, help::kRightsToFiles.number}},
};

// Test names may not contain spaces, so they are removed: AFP Server becomes AFPServer. The names
// must also differ, which holds as long as a class has one row only.
INSTANTIATE_TEST_SUITE_P(Pages, Help, ValuesIn(kPageHelps), [](const auto& info) {
    std::string name = info.param.className;
    std::erase(name, ' ');
    return name;
});

TEST_P(Help, F1OnEveryPageOpensItsOwnTopic) {
    // Opened by class and not by Enter, because Enter on the alias would show the pages of the
    // user behind it.
    OpenAs(GetParam().object, GetParam().className);
    const std::vector<std::string> titles = PageTitles();
    // Stops here if a page was added or lost, since the loop uses one index for both lists and
    // would otherwise read past the shorter one.
    ASSERT_EQ(titles.size(), GetParam().contexts.size());
    for (std::size_t page = 0; page < titles.size(); ++page) {
        console.Page(titles[page]).Press("F1");
        EXPECT_EQ(console.TakeHelp(), GetParam().contexts[page]) << titles[page];
    }
    console.Press("Esc");
}

// The container matters as well as the class, because a class is offered only where its objects
// may be created.
struct CreationHelp {
    const char* container;
    const char* className;
    int context;
};

class CreationHelps : public Leaves, public WithParamInterface<CreationHelp> {};

// Country is the one row that starts at [Root], as countries stand at the top of the tree; the
// others are created in Acme.
const CreationHelp kCreationHelps[] = {
    {"Acme", "Alias", help::kCreateAlias.number},
    {"Acme", "AFP Server", help::kCreateAfpServer.number},
    {"Acme", "Directory Map", help::kCreateDirectoryMap.number},
    {"Acme", "Organizational Role", help::kCreateRole.number},
    {"Acme", "Profile", help::kCreateProfile.number},
    {"[Root]", "Country", help::kCreateCountry.number},
};

INSTANTIATE_TEST_SUITE_P(Dialogs, CreationHelps, ValuesIn(kCreationHelps), [](const auto& info) {
    std::string name = info.param.className;
    std::erase(name, ' ');
    return name;
});

TEST_P(CreationHelps, F1AndHelpOpenTheCreationTopic) {
    // F1 is pressed before anything is filled in, so the help must not depend on a valid name.
    Insert(GetParam().container, GetParam().className).Press("F1");
    EXPECT_EQ(console.TakeHelp(), GetParam().context);
    // The button has to lead to the same topic as the key. The dialog stays open after both, so it
    // is cancelled at the end and nothing is created.
    console.Click("Help");
    EXPECT_EQ(console.TakeHelp(), GetParam().context);
    console.Click("Cancel");
}

}  // namespace
