/*
 * Tests how snap-in libraries and registered procedures reach the framework, and how the names and
 * pictures of classes are found, added and removed. Loader cases write a settings file, run
 * InitSnapins under the driver and compare the journal that the probe libraries fill. Calls that
 * wait on a dialog are begun with ui.Start and finished by ui.Answer or a key press, so checks
 * placed between the two see the state while the dialog is up. The journal persists between tests
 * and is therefore cleared before it is used.
 */
#include <cstdlib>
#include <fstream>
#include <unistd.h>

#include "framework/fatal_message_dialog.h"
#include "framework/outside/class_data.h"
#include "framework/settings.h"
#include "framework/snapins/snapin.h"
#include "framework/snapins/snapin_item_ex.h"
#include "framework/translation/translation.h"
#include "network/directory/schema.h"
#include "platform/system/folders.h"
#include "platform/system/scope_guard.h"
#include "resources/framework/fatal_message.h"
#include "resources/framework/schema_names.h"
#include "tests/framework/fixture.h"
#include "tests/framework/probes/journal.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(Languages, AreSearchedInOrderAndOnlyInPlainFolders) {
    const TemporaryHome home;
    const fs::path nls = home.Path() / "NLS";
    // The last folder lies beside NLS, not in it. It exists, so leaving it out of the result shows
    // that the path was refused rather than not found.
    for (const char* folder : {"SPANISH", "ENGLISH", "French", "GERMAN", "../outside"}) {
        fs::create_directories(nls / folder);
    }
    // GERMAN and FRENCH count, the latter despite its leading space and the different case on
    // disk. The entries that are paths are refused, and LATIN has no folder. After the user's
    // choices come ENGLISH, the base folder and then the remaining language.
    setenv("QXLANGUAGE", "GERMAN,..,../outside,/tmp,LATIN, FRENCH", true);
    EXPECT_THAT(
        LanguageFolders(home.Path()),
        ElementsAre(nls / "GERMAN", nls / "French", nls / "ENGLISH", home.Path(), nls / "SPANISH"));
    unsetenv("QXLANGUAGE");
}

TEST_F(Framework, TheUsersLanguageGivesResourcesAndHelpButTheWorkingFolderNever) {
    // The process number keeps test runs going on at the same time from sharing, or deleting, one
    // folder in the installation.
    const std::string language = "TEST" + std::to_string(getpid());
    const fs::path folder = InstallationFolder() / "NLS" / language;
    const fs::path original = InstallationFolder() / "libfirst_probe.so";
    // Runs however the test ends, so a failed step leaves no folder, working directory or variable
    // behind for later tests. The old working directory is captured here, before it changes.
    const ScopeGuard tidy([&, before = fs::current_path()] {
        fs::remove_all(folder);
        fs::current_path(before);
        unsetenv("QXLANGUAGE");
    });
    fs::create_directories(folder);
    // The copied probe uses the journal library, which is not copied beside it, so that library is
    // loaded beforehand and held.
    const Library dependency("probe_journal");
    fs::copy(original, folder);
    // These two lie in what becomes the working folder. They would be found if that folder were
    // searched, so the empty results below prove that it is not.
    fs::copy(original, home.Path() / "libplanted.so");
    std::ofstream{folder / "probe.hlp"};
    std::ofstream{home.Path() / "PLANTED.HLP"};
    fs::current_path(home.Path());
    setenv("QXLANGUAGE", language.c_str(), true);

    const auto foundIn = [](const char* name) {
        // The loaded library is a temporary that lasts until the end of this expression, long
        // enough for its path to be read.
        return GetModuleFileName(LOADRESOURCELIB(name).Handle()).parent_path();
    };
    EXPECT_EQ(foundIn("FIRST_PROBE.DLL"), folder);
    // With the language's copy gone, the same name must fall back to the one in the installation
    // folder.
    fs::remove(folder / original.filename());
    EXPECT_EQ(foundIn("FIRST_PROBE.DLL"), InstallationFolder());
    EXPECT_EQ(GETHELPFILENAME("PROBE.HLP"), folder / "probe.hlp");
    EXPECT_FALSE(LOADRESOURCELIB("PLANTED.DLL"));
    EXPECT_FALSE(LOADRESOURCELIB(""));
    EXPECT_EQ(GETHELPFILENAME("PLANTED.HLP"), "");
}

class Loader : public Framework {
protected:
    void Load(const char* settings) {
        Journal().clear();
        // The stream is a temporary, closed at the end of this statement, so the settings are
        // fully written before InitSnapins reads them.
        std::ofstream(home.Path() / "QXSHELL.INI") << settings;
        ui.Start([this] { loaded = NSnapin::InitSnapins(); });
    }

    // Stays empty until InitSnapins returns, which tells a call still waiting on a message from
    // one that failed.
    std::optional<bool> loaded;
};

TEST_F(Loader, StartsEachLibraryOnceInOrderAndEndsThemInReverse) {
    Load(
        "[Snapin Object DLLs]\nA=unversioned_probe\nB=missing.dll\nC=First_Probe\n"
        "[Snapin View DLLs]\nA=FIRST_PROBE.DLL\n");
    // The message about the missing library is still up, and nothing has started: libraries are
    // started only after the whole list has been gone through.
    EXPECT_THAT(Journal(), IsEmpty());
    ui.Answer("library missing.dll cannot be located");
    EXPECT_EQ(loaded, true);
    EXPECT_THAT(NSnapin::ViewLibraries(), ElementsAre("FIRST_PROBE.DLL"));

    NSnapin::ShutDownSnapins();
    // View libraries start before object libraries, so first_probe leads although its object entry
    // comes last. It is listed in both sections, in different spellings, yet starts and ends once.
    EXPECT_THAT(Journal(), ElementsAre("first_probe starts", "first_probe registers",
                                       "unversioned_probe starts", "unversioned_probe registers",
                                       "unversioned_probe ends", "first_probe ends"));
    // Shutting down also unloads the library, beyond calling its SHUTDOWN.
    EXPECT_EQ(GetModuleHandle("first_probe"), 0);
}

TEST_F(Loader, RefusesViewsOfAnotherVersionAndThenStartsNothing) {
    Load(
        "[Snapin View DLLs]\nA=outdated_probe\nB=unversioned_probe\n"
        "[Snapin Object DLLs]\nA=first_probe\n");
    // One message appears for each refused view. The probe's version function gives 4 and 10 with
    // PROBE_REVISION, shown as 4.10.1. The test above accepts unversioned_probe as an object
    // library; as a view it is refused.
    ui.Answer("outdated_probe.so, version: 4.10.1, does not").Answer("version: 4.00.1,");
    EXPECT_EQ(loaded, false);
    EXPECT_EQ(GetModuleHandle("outdated_probe"), 0);
    // One refused view stops everything: first_probe, a good object library, is not started
    // either.
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Loader, EmptyTurnsEverySnapinOff) {
    // The word counts wherever it stands: it also cancels the library listed before it and the one
    // in the other section.
    Load("[Snapin View DLLs]\nA=first_probe\nB=empty\n[Snapin Object DLLs]\nA=unversioned_probe\n");
    EXPECT_EQ(loaded, true);
    EXPECT_EQ(NSnapin::GetLib("first_probe"), 0);
    EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Framework, ASettingThatCannotBeWrittenIsRetriedUntilTheUserGivesUp) {
    const fs::path obstacle = home.Path() / "QXSHELL.INI";
    // A folder bearing the settings file's name makes every write fail until it is removed.
    fs::create_directory(obstacle);
    std::optional<bool> saved;
    const auto save = [&] { saved = SaveSetting("Section", "Key", "Value"); };

    ui.Start(save).Answer("unable to write", "Retry").Answer("unable to write", "Cancel");
    EXPECT_EQ(saved, false);
    ui.Start(save);
    // Removed while the message is up, so the Retry that follows finds the way clear and the value
    // is stored.
    fs::remove(obstacle);
    ui.Answer("unable to write", "Retry");
    EXPECT_EQ(ConsoleSettings().GetString("Section", "Key"), "Value");
}

// Adds nothing to its base; its type shows which registered maker produced a model.
struct GeneralModel : LeafModel {
    using LeafModel::LeafModel;
};

TEST_F(Framework, TheRegistrySharesModelsAndFallsBackToUnknown) {
    // The second entry for User differs only in case and does not replace the first, as the failed
    // cast to GeneralModel shows below.
    NSnapin::RegisterSnapinFuncs({
        {kNewModel, "User", NewModel<LeafModel>},
        {kNewModel, "USER", NewModel<GeneralModel>},
        {kNewModel, "Default", NewModel<LeafModel>},
        {kNewModel, "Unknown", NewModel<GeneralModel>},
    });
    Listener one, other;
    const Use<NModel> first = NSnapin::CallSnapinFunc(kNewModel, {"Ann", "User", &one});
    const Use<NModel> second = NSnapin::CallSnapinFunc(kNewModel, {"ANN", "user", &other});

    // The names differ in case only, so the second call returns the model in use. Each call adds
    // its own use and its own dependent.
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(first->UseCount(), 2);
    EXPECT_EQ(first->DependentCount(), 2u);
    EXPECT_FALSE(first.As<GeneralModel>());
    // Robot has no maker of its own. The type shows that the one for Unknown serves it, not the
    // one for Default.
    EXPECT_TRUE(NSnapin::CallSnapinFunc(kNewModel, {"Ann", "Robot"}).As<GeneralModel>());

    // A listing's maker, which looks its class's function up once, makes and shares alike.
    NSnapin::ModelMaker makeUser("User");
    const Use<NModel> third = makeUser({"ann", "User", &one});
    EXPECT_EQ(third.Get(), first.Get());
    EXPECT_EQ(first->UseCount(), 3);
    const Use<NModel> bob = makeUser({"Bob", "User"});
    ASSERT_TRUE(bob);
    EXPECT_NE(bob.Get(), first.Get());
    EXPECT_FALSE(bob.As<GeneralModel>());
    // Once it knows the function, it makes a model first and still gives the one in use.
    EXPECT_EQ(makeUser({"ANN", "User", &other}).Get(), first.Get());
    // The use returned by the last call was a temporary, so the count is back at 3, and the model
    // made along the way has left no trace in it.
    EXPECT_EQ(first->UseCount(), 3);
    EXPECT_EQ(NModel::AlreadyPresent("User", "ann"), first.Get());
    NSnapin::ModelMaker makeRobot("Robot");
    EXPECT_TRUE(makeRobot({"Bob", "Robot"}).As<GeneralModel>());

    // No icon maker is registered here, not even for Unknown. The call reports that in a message
    // and returns an empty use.
    ui.Start([] { EXPECT_FALSE(NSnapin::CallSnapinFunc(kNewIcon, {"Ann", "User", {}})); });
    ui.Answer("A snapin procedure cannot be located.");
}

// The answer is a template argument because a plain function pointer carries no data; each value
// gives a separate procedure that can be told apart in the journal.
template <int answer>
std::intptr_t ObjectProc(const char*, std::uint16_t code, std::intptr_t, std::intptr_t) {
    Journal().push_back(Format("%d hears %X", answer, code));
    return answer;
}

TEST_F(Framework, OutsideProceduresAreAskedBeforeTheyAreRegisteredAndToldOfTheEnd) {
    Journal().clear();
    // The procedure is called with code 100 (hexadecimal) before anything is entered. Its answer
    // of 1 refuses, so the list below stays empty.
    EXPECT_FALSE(NSnapin::RegisterSnapinEx("DS", "Robot", {.procedure = ObjectProc<1>}));
    EXPECT_THAT(NSnapin::ScanExSnapinNodes(), IsEmpty());

    // Gives Robot a model maker before the outside procedure arrives, which hadModel records
    // below.
    NSnapin::RegisterSnapinFuncs({
        {kNewModel, "Robot", NewModel<LeafModel>},
        {kAddObject, "Robot", [](const NBrowserAddInit&) { return Use<NModel>(); }},
    });
    ui.Start([] { NSnapin::RegisterSnapinEx("DS", "Robot", {"first", 0, ObjectProc<0>}); });
    // Nothing has lent an icon to the classes of outside snap-ins.
    ui.Answer("A snapin procedure cannot be located");
    // A second procedure for the same class is accepted, whatever the case of the name, but a
    // lookup still finds the first.
    EXPECT_TRUE(NSnapin::RegisterSnapinEx("DS", "ROBOT", {"second", 0, ObjectProc<0>}));
    EXPECT_EQ(NSnapin::GetSnapinFuncEx("DS", "robot")->name, "first");
    EXPECT_TRUE(NSnapin::GetSnapinItemEx("DS", "Robot")->hadModel);

    NSnapin::ShutDownSnapins();
    // The refused procedure hears 100 and nothing more. The two accepted ones hear 100 when they
    // register and 101 at shutdown.
    EXPECT_THAT(Journal(), ElementsAre("1 hears 100", "0 hears 100", "0 hears 100", "0 hears 101",
                                       "0 hears 101"));
}

TEST_F(Framework, TheFatalDialogShowsWhatWentWrongUntilItIsDismissed) {
    NFatalMsgDlg::Init();
    // Each key must close the dialog by itself, and the dialog must open again after every
    // closing.
    for (const char* key : {"Enter", "Esc", "Space"}) {
        bool returned = false;
        ui.Start([&] {
            NFatalMsgDlg::Display(str::kConsoleModule, str::kOutOfMemoryAdvice, -601, 3);
            // Reached only when Display comes back, so the check after the key press proves that
            // the key ended the wait.
            returned = true;
        });
        EXPECT_EQ(ui.Text(fatal_message::kHeading), "QXDSCONSOLE-4.0-60");
        EXPECT_THAT(ui.Text(fatal_message::kText), HasSubstr("has run out of memory"));
        // The two numbers passed to Display are joined by a colon; with a single number, as in the
        // call after the loop, no colon appears.
        EXPECT_EQ(ui.Text(fatal_message::kCode), "-601:3");
        ui.Screenshot("fatal_message").Press(key);
        EXPECT_TRUE(returned) << key;
    }

    // No text exists for this message number, so the text stays empty, but the number itself is
    // still shown for the user to report.
    ui.Start([] { NFatalMsgDlg::Display(str::kFileSystemModule, 9999, 7); });
    EXPECT_EQ(ui.Text(fatal_message::kText), "");
    EXPECT_EQ(ui.Text(fatal_message::kCode), "7");
    ui.Answer("9999");
    NFatalMsgDlg::KillDlg();
}

TEST_F(Framework, SchemaNamesAreShownInTheUsersWords) {
    using enum NameKind;
    // Names are matched without regard to case, and an unknown one comes back as it was given. An
    // attribute may have a name for one class alone: Owner is Postmaster General for a Message
    // Routing Group and plain Owner for a User.
    const std::tuple<NameKind, const char*, const char*, const char*> cases[] = {
        {kClass, "queue", "", "Print Queue"},
        {kClass, "Robot", "", "Robot"},
        {kClass, "[root]", "", "[Root]"},
        {kAttribute, "L", "User", "Location"},
        {kAttribute, "Owner", "Message Routing Group", "Postmaster General"},
        {kAttribute, "Owner", "User", "Owner"},
    };
    for (const auto& [kind, name, className, shown] : cases) {
        EXPECT_EQ(GETTRANSLATEDNAME(name, kind, className), shown);
    }

    // Robot is no known class, so it yields the general picture against which the others are
    // compared.
    const Bitmap general = GETBITMAPBYCLASS("Robot");
    EXPECT_EQ(GETBITMAPBYCLASS("Partition"), general);
    EXPECT_NE(GETBITMAPBYCLASS(".."), general);
    EXPECT_EQ(GETBITMAPBYCLASS("user", true), LoadBitmap(ConsoleResources(), "UserAlias"));
    EXPECT_EQ(GETROBITMAPBYCLASS("Top"), LoadBitmap(ConsoleResources(), "Root16RO"));
}

TEST_F(Framework, EveryClassThatCanNameAnObjectHasPicturesOfItsOwn) {
    const Bitmap general = GETBITMAPBYCLASS("Robot");
    const Bitmap generalReadOnly = GETROBITMAPBYCLASS("Robot");
    for (const network::ObjectClass& objectClass : network::AllClasses()) {
        // Classes without this flag cannot name an object and may be drawn with the general
        // picture, so they are not checked.
        if (!(objectClass.flags & kClassEffective)) continue;
        const std::string_view name = objectClass.name;
        EXPECT_NE(GETBITMAPBYCLASS(name), general) << name;
        EXPECT_NE(GETROBITMAPBYCLASS(name), generalReadOnly) << name;
    }
}

TEST_F(Framework, NoBuiltInClassTakesPicturesAddedBesideItsOwn) {
    const QXABITMAP picture = QXALOADBITMAP(ConsoleResources(), "UserSmall");
    ASSERT_TRUE(picture);
    for (const SchemaName& builtIn : kClassNames) {
        const std::string name(builtIn.name);
        // An entry blocks the addition whatever picture it holds. Person is refused too, although
        // it is drawn just like Robot.
        EXPECT_EQ(NAADDCLASSBITMAP(name.c_str(), picture), QXA_ERR_ALREADY_EXISTS) << name;
        EXPECT_EQ(NAADDCLASSALIASBITMAP(name.c_str(), picture), QXA_ERR_ALREADY_EXISTS) << name;
        EXPECT_EQ(NAADDCLASSREADONLYBITMAP(name.c_str(), picture), QXA_ERR_ALREADY_EXISTS) << name;
    }
    // Those that have no pictures of their own are drawn as the unknown class still.
    for (const char* name :
         {"Device", "Organizational Person", "Partition", "Person", "Resource", "Server"}) {
        EXPECT_EQ(GETBITMAPBYCLASS(name), GETBITMAPBYCLASS("Robot")) << name;
        EXPECT_EQ(GETBITMAPBYCLASS(name, true), GETBITMAPBYCLASS("Robot", true)) << name;
        EXPECT_EQ(GETROBITMAPBYCLASS(name), GETROBITMAPBYCLASS("Robot")) << name;
    }
}

// Person, Device and their kin are entered with the general pictures, which are the framework's:
// removing or changing one hands none back as the class's own, and once its entry is gone a
// snap-in's picture may be added.
TEST_F(Framework, ABuiltInClassDrawnAsTheUnknownOneHasNoPictureOfItsOwnToRemoveOrChange) {
    const QXABITMAP picture = QXALOADBITMAP(ConsoleResources(), "UserSmall");
    QXABITMAP general = nullptr, generalReadOnly = nullptr, old = nullptr, now = nullptr;
    ASSERT_TRUE(picture);
    // The result says that the class is unknown, yet the general picture is still written to the
    // output. A caller must therefore judge by the result and not by whether a picture came back.
    ASSERT_EQ(QXAGETCLASSBITMAP("Robot", &general), QXA_ERR_NO_SUCH_CLASS);
    ASSERT_EQ(QXAGETCLASSREADONLYBITMAP("Robot", &generalReadOnly), QXA_ERR_NO_SUCH_CLASS);

    // Reports that Person has no picture of its own, hands back the general one and still drops
    // the entry. Without that, the addition below would fail with QXA_ERR_ALREADY_EXISTS.
    EXPECT_EQ(NAREMOVECLASSBITMAP("Person", &old), QXA_ERR_NO_SUCH_CLASS);
    EXPECT_EQ(old, general);
    EXPECT_EQ(NAADDCLASSBITMAP("Person", picture), QXA_SUCCESS);
    EXPECT_EQ(QXAGETCLASSBITMAP("Person", &now), QXA_SUCCESS);
    EXPECT_EQ(now, picture);

    // Unlike the removal above, a refused change leaves the entry alone: Device still shows the
    // general read-only picture afterwards.
    EXPECT_EQ(NAMODIFYCLASSREADONLYBITMAP("Device", &old, picture), QXA_ERR_NO_SUCH_CLASS);
    EXPECT_EQ(old, generalReadOnly);
    EXPECT_EQ(QXAGETCLASSREADONLYBITMAP("Device", &now), QXA_ERR_NO_SUCH_CLASS);
    EXPECT_EQ(now, generalReadOnly);

    // A built-in class's own picture is handed back as before.
    EXPECT_EQ(NAREMOVECLASSBITMAP("User", &old), QXA_SUCCESS);
    EXPECT_NE(old, general);
    EXPECT_EQ(NAADDCLASSBITMAP("User", old), QXA_SUCCESS);
}

TEST_F(Framework, ClassDataIsAddedWholeOrNotAtAll) {
    const QXABITMAP picture = QXALOADBITMAP(ConsoleResources(), "UserSmall");
    const QXABITMAP large = QXALOADBITMAP(ConsoleResources(), "BrwsSortUpArrowUp32");
    ASSERT_TRUE(picture && large);
    const auto add = [&](const char* name, QXABITMAP readOnly) {
        return QXAADDCLASSDATA("Robot", name, picture, picture, readOnly);
    };
    QXABITMAP normal, alias, readOnly;

    // The large picture is refused here, though the single-picture calls below accept it: the size
    // is checked when class data is added as a whole.
    EXPECT_EQ(add("Android", large), QXA_ERR_BAD_BITMAP);
    EXPECT_EQ(add(std::string(254, 'x').c_str(), picture), QXA_ERR_BAD_NAME);
    // A read-only picture alone is enough to block the whole addition. The checks after the
    // refusal show that neither the name nor the normal picture was left behind.
    ASSERT_EQ(NAADDCLASSREADONLYBITMAP("Robot", large), QXA_SUCCESS);
    EXPECT_EQ(add("Android", picture), QXA_ERR_ALREADY_EXISTS);
    EXPECT_EQ(GETTRANSLATEDNAME("Robot", NameKind::kClass), "Robot");
    EXPECT_EQ(QXAGETCLASSBITMAP("Robot", &normal), QXA_ERR_NO_SUCH_CLASS);

    ASSERT_EQ(NAREMOVECLASSREADONLYBITMAP("Robot", &readOnly), QXA_SUCCESS);
    EXPECT_EQ(add("Android", picture), QXA_SUCCESS);
    EXPECT_EQ(GETTRANSLATEDNAME("Robot", NameKind::kClass), "Android");
    // The added picture is UserSmall, the one the User class is drawn with, so the two lookups
    // agree.
    EXPECT_EQ(GETBITMAPBYCLASS("Robot"), GETBITMAPBYCLASS("User"));
    EXPECT_EQ(NAMODIFYCLASSALIASBITMAP("Robot", &alias, nullptr), QXA_ERR_BAD_BITMAP);
    EXPECT_EQ(NAMODIFYCLASSALIASBITMAP("Robot", &alias, large), QXA_SUCCESS);

    EXPECT_EQ(QXAREMOVECLASSDATA("Robot", &normal, &alias, &readOnly), QXA_SUCCESS);
    // The alias picture is the large one put in by the change above, so removal hands back what is
    // current and not what was first added.
    EXPECT_THAT((std::array{normal, alias, readOnly}), ElementsAre(picture, large, picture));
    EXPECT_EQ(QXAREMOVECLASSDATA("Robot", &normal, &alias, &readOnly), QXA_ERR_NO_SUCH_CLASS);
}

TEST_F(Framework, TextQueriesStayInsideTheBufferAndCutBetweenCharacters) {
    // Entered without a class, so it also answers for Robot in the queries below.
    ASSERT_EQ(QXAADDPROPERTYNAMETRANSLATION("Size", nullptr, "Größe"), QXA_SUCCESS);
    // The text may take two bytes less than the size. Größe is 7 bytes in UTF-8, so 9 hold it all.
    // A size of 8 leaves 6, enough for Größ; 5 leaves 3, and since ö would need bytes 3 and 4, the
    // cut falls after Gr.
    const std::tuple<int, QXARESULT, const char*> cases[] = {
        {9, QXA_SUCCESS, "Größe"}, {8, QXA_ERR_TEXT_CUT, "Größ"}, {5, QXA_ERR_TEXT_CUT, "Gr"},
        {2, QXA_ERR_TEXT_CUT, ""}, {1, QXA_ERR_TEXT_CUT, ""},
    };
    for (const auto& [size, result, text] : cases) {
        // The buffer has exactly the size passed on and is filled with question marks, so a
        // terminator that was never written cannot pass for one.
        std::vector<char> buffer(size, '?');
        EXPECT_EQ(QXAGETTRANSLATEDPROPERTYNAME("Size", "Robot", buffer.data(), size), result);
        EXPECT_STREQ(buffer.data(), text);
    }
    char buffer[8];
    // With no room even for a terminator the call is refused outright, not reported as cut.
    EXPECT_EQ(QXAGETTRANSLATEDCLASSNAME("User", buffer, 0), QXA_ERR_BAD_PARAMETER);
    EXPECT_EQ(QXAGETTRANSLATEDCLASSNAME("Robot", buffer, sizeof buffer), QXA_ERR_NO_SUCH_CLASS);
}

TEST_F(Framework, ARefusedChangeOfAnAttributesNameKeepsTheOldOne) {
    EXPECT_EQ(NAMODIFYPROPERTYNAMETRANSLATION("L", "", std::string(254, 'x').c_str()),
              QXA_ERR_BAD_NAME);
    // Location comes from the entry that holds for every class. User has none of its own, so there
    // is nothing to change under that name.
    EXPECT_EQ(NAMODIFYPROPERTYNAMETRANSLATION("L", "User", "Desk"), QXA_ERR_NO_SUCH_PROPERTY);
    EXPECT_EQ(GETTRANSLATEDNAME("L", NameKind::kAttribute, "User"), "Location");
    // Without a class the general entry is changed, and User sees the new name through it.
    EXPECT_EQ(NAMODIFYPROPERTYNAMETRANSLATION("L", nullptr, "Place"), QXA_SUCCESS);
    EXPECT_EQ(GETTRANSLATEDNAME("L", NameKind::kAttribute, "User"), "Place");
}

}  // namespace
