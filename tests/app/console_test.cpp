/*
 * Runs the console against a test network and checks its start, frame, menus, help, saved
 * settings, views and the C interface for snap-ins. Startup tests prepare files and settings first
 * and launch the console themselves, Frame tests begin with a console that is already running, and
 * the Views fixture launches one with simple note views and an outside snap-in. What must outlast
 * a run is checked by restarting the console or by reading its settings directly.
 */
#include "tests/support/console/console_test.h"

#include <dlfcn.h>
#include <fstream>
#include <link.h>

#include "framework/console_window.h"
#include "framework/settings.h"
#include "framework/view.h"
#include "platform/system/files.h"
#include "platform/system/folders.h"
#include "platform/system/instance_lock.h"
#include "resources/framework/console.h"
#include "tests/outside_snapin/outside_snapin.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

constexpr std::string_view kMiscellaneous = "Miscellaneous";

// A missing key reads as "absent", which keeps it apart from a key that was saved empty.
std::string Setting(std::string_view key) {
    return ConsoleSettings().GetString(kMiscellaneous, key, "absent");
}

void Set(std::string_view key, std::string_view value, std::string_view section = kMiscellaneous) {
    // A failed assertion leaves only this helper; the test that called it goes on.
    ASSERT_TRUE(ConsoleSettings().Write(section, key, value));
}

using Startup = LaunchTest;

/// What a library that the console has mapped is linked against, by the names that it gives.
std::vector<std::string> LinkedAgainst(const fs::path& file) {
    // RTLD_NOLOAD gives a handle only for a library that is already mapped, so looking does not
    // change what is being tested. The handle still counts as a reference, which dlclose gives
    // back.
    void* const handle = dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!handle) return {};
    link_map* map = nullptr;
    dlinfo(handle, RTLD_DI_LINKMAP, &map);
    const char* names = nullptr;
    // Needs a pass of its own: the entries for needed libraries hold only offsets into the string
    // table, and they may come before the entry that says where the table is.
    for (const ElfW(Dyn)* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_STRTAB) names = reinterpret_cast<const char*>(entry->d_un.d_ptr);
    }
    std::vector<std::string> linked;
    for (const ElfW(Dyn)* entry = map->l_ld; entry->d_tag != DT_NULL; ++entry) {
        // The name is copied into a string, so the list does not depend on the library after
        // dlclose.
        if (entry->d_tag == DT_NEEDED) linked.emplace_back(names + entry->d_un.d_val);
    }
    dlclose(handle);
    return linked;
}

TEST_F(Startup, ASecondConsoleSaysSoAndOpensNoWindow) {
    // Held until the test ends, this lock plays the part of the first console.
    const InstanceLock first;
    console.Launch().Answer("is already running");
    EXPECT_EQ(console.Outcome(), ExitCode::kSuccess);
    // With no settings file written, the second console has also left the first one's settings
    // alone.
    EXPECT_FALSE(fs::exists(network.Home() / "QXSHELL.INI"));
}

// Goes through three states of the network's folder in turn: no login file, no database, and a
// folder where the database should be. Each needs its own advice, though the exit code is the
// same.
TEST_F(Startup, WithoutALoginOrANetworkItSaysWhatToDo) {
    fs::remove(network.Home() / "LOGIN.INI");
    network.Restart();
    console.Launch().Answer("\"qxnetwork login NAME\"");
    EXPECT_EQ(console.Outcome(), ExitCode::kNoNetwork);

    fs::remove(network.Home() / "network.db");
    console.Launch().Answer("\"qxnetwork create\"");
    EXPECT_EQ(console.Outcome(), ExitCode::kNoNetwork);

    // Something of the right name exists now, so a mere test for existence would take it for the
    // database.
    fs::create_directory(network.Home() / "network.db");
    console.Launch().Answer("is a folder, not a network database");
    EXPECT_EQ(console.Outcome(), ExitCode::kNoNetwork);
}

// A start that fails has no views open. Were it to save that state, the user's saved views would
// be lost, so the value set here must still be there afterwards.
TEST_F(Startup, WithoutAViewLibraryItFailsAndKeepsTheSavedViews) {
    Set("Gone", "GONE.DLL", "Snapin View DLLs");
    Set("ViewsPresent", "1");
    console.Launch().Answer("GONE.DLL cannot be located");
    EXPECT_EQ(console.Outcome(), ExitCode::kNoFramework);
    EXPECT_EQ(Setting("ViewsPresent"), "1");
}

TEST_F(Startup, ADamagedPlacementGivesAVisibleWindow) {
    // The second field is the show state and the last four are the window's left, top, right and
    // bottom. The cases are an empty text, a word, too few fields, a minimized window with its
    // edges reversed, one of only 10 by 10, and an unknown state with numbers too large for 32
    // bits.
    for (const char* state :
         {"", "rubbish", "0,0,1,2", "0,2,0,0,0,0,50,50,10,10", "0,1,0,0,0,0,100,100,110,110",
          "0,99,0,0,0,0,-99999999999,-99999999999,99999999999,99999999999"}) {
        SCOPED_TRACE(state);
        Set("ConsoleState", state);
        const HWND frame = console.Launch().Frame().Handle();
        EXPECT_TRUE(IsWindowVisible(frame) && !IsIconic(frame));
        // More than half the screen and no wider than it: a usable default size, not a remnant of
        // the damaged values.
        EXPECT_THAT(GetWindowRect(frame).Width(), AllOf(Gt(GetSystemMetrics(SM_CXSCREEN) / 2),
                                                        Le(GetSystemMetrics(SM_CXSCREEN))));
        console.Exit();
    }
}

// The counterpart of the test above: 300 by 180 is small but valid, so it must not be taken for
// damage and replaced by the default.
TEST_F(Startup, AFrameMadeSmallOnPurposeComesBackAtThatSize) {
    HWND frame = console.Launch().Frame().Handle();
    console.Start([&] { MoveWindow(frame, {40, 30, 340, 210}); });
    const Rect small = GetWindowPlacement(frame).normal;
    console.Exit();
    frame = console.Launch().Frame().Handle();
    EXPECT_EQ(GetWindowPlacement(frame).normal, small);
}

using Frame = ConsoleTest;

// The start maps its libraries at once; a library mapped there that the start does not load, by
// name or as what one of them needs, would only be mapped, and its constructors run, for nothing.
TEST_F(Frame, TheStartLoadsEachLibraryThatItMapsAtOnce) {
    const std::vector<std::string> mapped = LinkedAgainst(InstallationFolder() / "libqxstart.so");
    // Makes sure that the list was read at all; the loop below would pass on an empty one.
    EXPECT_THAT(mapped, Contains("libqxtree.so"));
    for (const std::string& library : mapped) {
        // Only libraries from the installation folder are looked at, which leaves out those of the
        // system.
        if (fs::exists(InstallationFolder() / library)) {
            EXPECT_NE(GetModuleHandle(library), 0) << library;
        }
    }
}

TEST_F(Frame, OptionsAndPlaceComeBackAtTheNextStart) {
    // A star marks a checked item and "-" a separator.
    EXPECT_THAT(console.ItemsOfMenu("Options"),
                ElementsAre("*Save settings on exit", "*Show Hints", "*Confirm On Delete", "-",
                            "*Get Alias Trustees", "Get Aliased Object Trustees"));
    const Rect place{40, 60, 740, 560};
    console.Start([&] { MoveWindow(console.Frame().Handle(), place); });
    // The two trustee items exclude each other: choosing the second also takes the check off the
    // first, as the list after the restart shows.
    console.Menu("Options", "Confirm On Delete").Menu("Options", "Get Aliased Object Trustees");
    console.Restart();

    EXPECT_THAT(console.ItemsOfMenu("Options"),
                ElementsAre("*Save settings on exit", "*Show Hints", "Confirm On Delete", "-",
                            "Get Alias Trustees", "*Get Aliased Object Trustees"));
    EXPECT_EQ(GetWindowBounds(console.Frame().Handle()), place);
    EXPECT_EQ(Setting("DereferenceAliasACL"), "0");
    // The tree's name is stored filled up with underscores, while the About box shows it without
    // them.
    EXPECT_EQ(Setting("LastDSTree"), "ACME_TREE_______________________");

    console.Start([&] { console.Frame().Show(SW_SHOWMAXIMIZED); }).Restart();
    EXPECT_TRUE(IsZoomed(console.Frame().Handle()));
    // The state is 3 for maximized, but the rectangle is still the one from before, so the window
    // can go back to it.
    EXPECT_THAT(Setting("ConsoleState"), MatchesRegex("0,3,.*,40,60,740,560"));
}

TEST_F(Frame, WithSavingOffOnlyThatIsSaved) {
    // Saving is switched off first, so the change to the hints that follows must leave no key
    // behind. The switch itself has to be saved, or the next start would not know of it.
    console.Menu("Options", "Save settings on exit").Menu("Options", "Show Hints").Exit();
    EXPECT_THAT(ConsoleSettings().Keys(kMiscellaneous), ElementsAre("SaveSettingsOnExit"));
    EXPECT_EQ(Setting("SaveSettingsOnExit"), "0");
}

TEST_F(Frame, GivingUpOnAFailedSaveStillEndsTheConsole) {
    const fs::path settings = network.Home() / "QXSHELL.INI";
    fs::remove(settings);
    // A folder in place of the settings file makes each attempt to write fail, so Retry brings the
    // same question again and only Cancel gets past it.
    fs::create_directory(settings);
    console.Menu("Object", "Exit").Answer("unable to write", "Retry");
    console.Answer("unable to write", "Cancel");
    EXPECT_EQ(console.Outcome(), ExitCode::kSuccess);
}

TEST_F(Frame, TheTitleShowsTheHintOfTheHighlightedItem) {
    EXPECT_EQ(console.Menu("Help").Title(), "Display the Help menu");
    // Opening the menu highlights no item, so the first Down reaches New Features and the second
    // Contents.
    EXPECT_EQ(console.Press("Down Down").Title(), "Display the Contents of help topics");
    EXPECT_EQ(console.Press("Esc Esc").Title(), "Tessark Administrator");

    // With the hints switched off, neither the menu nor its item changes the title.
    console.Menu("Options", "Show Hints").Menu("Help").Press("Down");
    EXPECT_EQ(console.Title(), "Tessark Administrator");
}

TEST_F(Frame, AMenuOpenedFromTheKeyboardTakesItsHintAwayAsItCloses) {
    for (const auto& [keys, hint] : {std::pair{"Alt+V", "Display the View menu"},
                                     {"Alt", "Display the Object menu"},
                                     {"F10", "Display the Object menu"}}) {
        EXPECT_EQ(console.Press(keys).Title(), hint);
        EXPECT_EQ(console.Press("Esc").Title(), "Tessark Administrator") << keys;
        // Nor does a menu that the bar moves to without opening it show its hint.
        EXPECT_EQ(console.Press("Right").Title(), "Tessark Administrator") << keys;
        // Leaves the menu bar, so that the next round's keys start from the same state.
        console.Press("Esc");
    }
}

TEST_F(Frame, EachHelpCommandAndF1OpenTheirTopics) {
    EXPECT_EQ(console.Menu("Help", "New Features").TakeHelp(), 23003);
    EXPECT_EQ(console.Menu("Help", "Contents").TakeHelp(), 23000);
    EXPECT_EQ(console.Menu("Help", "Glossary").TakeHelp(), 23001);
    EXPECT_EQ(console.Menu("Help", "Error Messages").TakeHelp(), 23002);
    // With all views closed there is none to supply a topic, and F1 falls back to the contents.
    EXPECT_EQ(console.Menu("Window", "Close All").Press("F1").TakeHelp(), 23000);
}

// F1 on a highlighted item of the frame's own menus opens that menu's topic, and on a view's item
// the view's topic, as F1 does in the view.
TEST_F(Frame, F1OnAHighlightedMenuItemOpensTheTopicOfItsMenu) {
    // Empty keys stand for a menu that was just opened, with nothing highlighted. Help's first
    // item leads to its own topic, 23003, not to the menu's 23000; Object and View give the view's
    // 13001.
    const struct {
        const char* menu;
        const char* keys;
        int topic;
    } kItems[] = {
        {"Options", "", 23011},    {"Options", "Down Down", 23011},
        {"Window", "", 23010},     {"Window", "Down", 23010},
        {"Help", "", 23000},       {"Help", "Down", 23003},
        {"Object", "Down", 13001}, {"View", "", 13001},
    };
    for (const auto& [menu, keys, topic] : kItems) {
        SCOPED_TRACE(std::string(menu) + " " + keys);
        console.Menu(menu);
        if (*keys) console.Press(keys);
        EXPECT_EQ(console.Press("F1").TakeHelp(), topic);
    }
}

// F1 on a snap-in's highlighted command opens the topic of the window that the command opens.
TEST_F(Frame, F1OnAHighlightedToolOpensTheTopicOfItsWindow) {
    const struct {
        const char* item;
        int topic;
    } kTools[] = {
        {"Browse", 13001},
        {"Salvage...", 30020},
        {"Partition Manager...", 14101},
        {"Remote Console...", 23014},
    };
    console.Select("MAIN_SYS.Acme");
    for (const auto& [item, topic] : kTools) {
        SCOPED_TRACE(item);
        EXPECT_EQ(console.Menu("Tools").Highlight(item).Press("F1").TakeHelp(), topic);
    }
}

TEST_F(Frame, AboutTellsWhoIsLoggedInWhere) {
    console.Screenshot("frame").Menu("Help", "About Tessark Administrator...").Screenshot("about");
    EXPECT_EQ(console.Text(about_dialog::kVersion), "Version 4.10.2");
    EXPECT_EQ(console.Text(about_dialog::kUser), "Admin.Acme");
    EXPECT_EQ(console.Text(about_dialog::kTree), "ACME_TREE");
    // The first digit may not be 0, so a box that shows no free memory at all fails.
    EXPECT_THAT(console.Text(about_dialog::kMemory), MatchesRegex("[1-9][0-9]* KB Free"));

    // Both queries fail from here on. The box must still open and show a substitute for each
    // value.
    network.Fail("QXDSWhoAmI", kErrSystemFailure);
    network.Fail("QXGetRequesterVersion", kErrNoConnectionToServer);
    console.Press("Esc").Menu("Help", "About Tessark Administrator...");
    EXPECT_EQ(console.Text(about_dialog::kUser), "Unknown");
    EXPECT_EQ(console.Text(about_dialog::kRequesterVersion), "0.0.0");
}

// Uses the fixture that has not launched yet, because the login must be in place before the
// console starts.
TEST_F(Startup, AboutBreaksALongNameAfterItsDots) {
    const std::string unit = "Research and Development of Everything";
    // The units are added from the outside in, so each parent exists before what it contains.
    network.Add(unit + ".Acme", "Organizational Unit");
    network.Add(unit + "." + unit + ".Acme", "Organizational Unit");
    network.Add("Wilhelmina." + unit + "." + unit + ".Acme", "User");
    network.LogInAs("Wilhelmina." + unit + "." + unit + ".Acme");
    console.Launch().Menu("Help", "About Tessark Administrator...");
    EXPECT_THAT(console.Text(about_dialog::kUser),
                MatchesRegex("Wilhelmina\\.\nResearch and [^\n]*\\.\\.\\."));
}

TEST_F(Frame, RemoteConsoleStartsOnlyWhatTheWorkstationsFileNames) {
    // A file in the current folder, with the name in lower case, must not be taken for the
    // workstation's own. At the first menu call it is the only one of the two that exists.
    const fs::path planted = network.Home() / "planted";
    fs::create_directory(planted);
    fs::current_path(planted);
    std::ofstream("qxremote.pif") << "touch " << planted / "started";
    console.Menu("Tools", "Remote Console...");

    // The name holds a variable, a semicolon and spaces. A command line that was expanded or split
    // on its way would not create a file of exactly this name, and the wait below would not be
    // met.
    const fs::path started = network.Home() / "$HOME; two words";
    std::ofstream(network.Home() / "QXREMOTE.PIF")
        << "# A comment\r\n\r\ntouch " << started << "\r\n";
    console.Menu("Tools", "Remote Console...").WaitUntil([&] { return fs::exists(started); });
    // Checked only after the second command has done its work, which gives a wrongly started first
    // one time to show.
    EXPECT_FALSE(fs::exists(planted / "started"));
}

/// The console with the outside snap-in, and with simple views in place of the browser.
class Views : public LaunchTest {
protected:
    void SetUp() override {
        // Both the view library and the snap-in are entered before the launch, since the console
        // loads them as it starts.
        Set("Notes", "NOTE_VIEWS.DLL", "Snapin View DLLs");
        console.AddSnapin(OUTSIDE_SNAPIN_LIBRARY).Launch();
    }

    // Gives 0 when the console could not make the view.
    HWND Open(const std::string& name) {
        NView* view = nullptr;
        console.Start([&] { view = console.Frame().StartView("note_views", name); });
        return view ? view->Handle() : HWND{};
    }

    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (const HWND view : GetChildWindows(console.Frame().ClientWindow())) {
            titles.push_back(GetWindowText(view));
        }
        return titles;
    }

    const OutsideSnapinState& snapin = *GetOutsideSnapinState();
};

TEST_F(Views, ComeBackInTheirOrderUnlessAllWereClosed) {
    Open("First");
    Open("Second");
    console.Restart();
    EXPECT_THAT(Titles(), ElementsAre("First", "Second"));
    // The browser's library is not among this fixture's view libraries, so the request gives no
    // view instead of failing.
    EXPECT_EQ(console.Frame().StartView("QXTREE.DLL", "Browser"), nullptr);

    // Closing all views is remembered too: the restart must not bring back the earlier pair or
    // open a default.
    console.Menu("Window", "Close All").Restart();
    EXPECT_THAT(Titles(), IsEmpty());
}

TEST_F(Views, TheActiveOneBringsItsAcceleratorsAndSharesTheOptions) {
    const HWND first = Open("First");
    const HWND second = Open("Second");
    console.Press("F8 Shift+F4").Screenshot("views");
    // Only the active view has acted on the keys; the first keeps its title.
    EXPECT_THAT(Titles(), ElementsAre("First", "Second copied"));
    // The two views lie side by side now. Cascading makes them overlap, which shows that the
    // arrangement really changed.
    EXPECT_TRUE(GetWindowRect(first).Intersection(GetWindowRect(second)).IsEmpty());
    console.Menu("Window", "Cascade");
    EXPECT_FALSE(GetWindowRect(first).Intersection(GetWindowRect(second)).IsEmpty());

    // The option is changed while the second view is active, and that view is then closed. The
    // missing star in the remaining view's menu shows that the setting belongs to both.
    console.Menu("Options", "Show Hints").Press("Ctrl+F4");
    EXPECT_THAT(console.ItemsOfMenu("Options"), Contains("Show Hints"));
}

TEST_F(Views, AnOutsideSnapinsCommandFollowsTheSelection) {
    EXPECT_EQ(snapin.menuId, 10000);
    EXPECT_EQ(snapin.inspectId, 10001);
    // Before a view is open there is nothing to inspect, and the item is listed in parentheses.
    // With a note open the same item can be chosen.
    EXPECT_THAT(console.Menu("Tools", "Robots").MenuItems(), ElementsAre("(Inspect)"));
    console.Press("Esc Esc Esc");

    Open("Shopping");
    console.Menu("Tools", "Robots", "Inspect");
    EXPECT_EQ(snapin.inspections, 1);
    EXPECT_STREQ(snapin.inspected.type, "Paper");
    EXPECT_STREQ(snapin.inspected.className, "Note");
    EXPECT_STREQ(snapin.inspected.name, "Shopping");
    QXASelObject object;
    EXPECT_EQ(QXAGETSELOBJECT(&object, 1), -1);
    EXPECT_EQ(QXAGETCONSOLEWINDOWHANDLE(), console.Frame().ClientWindow());

    EXPECT_TRUE(snapin.registered);
    console.Exit();
    // Leaving the console also unregisters the snap-in, and the window handle that the interface
    // gives out falls back to 0.
    EXPECT_FALSE(snapin.registered);
    EXPECT_EQ(QXAGETCONSOLEWINDOWHANDLE(), 0);
}

TEST_F(Views, TheCInterfaceRefusesWhatIsWrongAndUsesNoIdForIt) {
    const auto addItem = [](const char* menu, const char* text, uint16_t* id) {
        return QXAREGISTERMENU(menu, 0, nullptr, 0, id, text, nullptr, nullptr, nullptr, 0);
    };
    uint16_t id = 0;
    // The menu's name is matched with regard to case.
    EXPECT_EQ(addItem("listmenu", "New", &id), -916);
    EXPECT_EQ(addItem("ListMenu", "New", nullptr), -916);
    EXPECT_EQ(addItem("ListMenu", nullptr, &id), -904);
    // The text itself is not at fault: the same one is accepted for another menu two calls further
    // down.
    EXPECT_EQ(addItem("ListMenu", "&Inspect", &id), -918);
    EXPECT_EQ(id, 0);
    EXPECT_EQ(addItem("BROWSER", "&Inspect", &id), 0);
    // The outside snap-in holds 10000 and 10001, so 10002 shows that the four refused calls used
    // up no number.
    EXPECT_EQ(id, 10002);

    // Answers 1 to whatever it is asked, which the registration takes as a refusal.
    const QXAOBJECTPROC refuses = [](const char*, uint16_t, intptr_t, intptr_t) {
        return intptr_t{1};
    };
    const auto addClass = [](std::size_t length, HINSTANCE instance, QXAOBJECTPROC procedure,
                             uint32_t version = QXA_SNAPIN_VERSION) {
        const std::string name(length, 'x');
        return QXAREGISTEROBJECTPROC("DS", name.c_str(), "Test", instance, procedure, version);
    };
    // Each of these calls spoils one argument and expects that argument's own code. 33 characters
    // are too many for a name, while 32 get past the length test.
    EXPECT_EQ(addClass(33, ProgramInstance(), refuses), -904);
    EXPECT_EQ(addClass(32, 31, refuses), -920);
    EXPECT_EQ(addClass(32, ProgramInstance(), nullptr), -919);
    EXPECT_EQ(addClass(32, ProgramInstance(), refuses, 0x01000001), -921);
    // All arguments are in order here, so the procedure is reached, and its refusal gives -1.
    EXPECT_EQ(addClass(32, ProgramInstance(), refuses), -1);

    uint32_t version = 0;
    EXPECT_EQ(QXAGETQXSHELLVERSION(&version), 0);
    // One byte for 4, one for 10 (0x0A) and the low word for 2: the same 4.10.2 that the About box
    // shows.
    EXPECT_EQ(version, 0x040A0002u);
}

}  // namespace
