/*
 * Tests the browser that goes from the directory tree into the file systems of volumes. Browse
 * opens the dialog on a transfer record, the test moves through the navigation list and chooses in
 * the object list, and after OK the record holds the models along with the context and path last
 * shown. One group of tests covers moving about and the order of entries, another which classes
 * and volumes are offered. The last one goes through the interface for snap-ins, where a callback
 * receives the results instead.
 */
#include "pagectl/files/fs_flat_browser.h"

#include <cstring>

#include "framework/console_window.h"
#include "pagectl/files/launch_fs_flat_browser.h"
#include "resources/dircore/dialogs.h"
#include "tests/support/console/console_test.h"
#include "tests/support/driver/message_count.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

using Texts = std::vector<std::string>;
using namespace select_object;

// Declared in this namespace, the two names are found before those that a using directive brings
// in, so they mean the controls of select_object without ambiguity.
constexpr int kNavigation = select_object::kNavigation;
constexpr int kObjects = select_object::kObjects;

class FileSystemBrowser : public ConsoleTest {
protected:
    void TearDown() override {
        // Lets go of the models before the base class takes down what the test ran on.
        chosen.reset();
        ConsoleTest::TearDown();
    }

    Console& Browse(FSBrowseOptions fsOptions, std::string context, std::string path = {},
                    SelectOptions options = {}) {
        // The arguments are captured by value because the dialog goes on running after Browse has
        // returned its console.
        return console.Start([=, this] {
            // Replaces the record of an earlier Browse in the same test, so no models are carried
            // over.
            chosen.emplace(NFSFlatBrowserXfer{{.context = context}, path});
            NDlgFSFlatBrowser dialog(GETCONSOLEWINDOW(), *chosen, /*multiple=*/true, fsOptions,
                                     options);
            answer = dialog.Execute();
        });
    }
    /// The chosen models' names.
    Texts Chosen() const {
        Texts names;
        for (const Use<NModel>& model : chosen->models) names.push_back(model->ObjectName());
        return names;
    }

    std::optional<NFSFlatBrowserXfer> chosen;
    int answer = 0;
};

TEST_F(FileSystemBrowser, EntersAVolumeAndReturnsWhatIsChosenThere) {
    Browse({.fileSystem = true}, "Acme");
    EXPECT_THAT(console.Items(kNavigation), Contains("MAIN_DATA"));
    // A volume stands in both lists, since it can be entered as well as chosen. Other objects,
    // such as Admin, are left out in this mode.
    EXPECT_THAT(console.Items(kObjects), Contains("MAIN_DATA"));
    EXPECT_THAT(console.Items(kObjects), Not(Contains("Admin")));

    console.Open(kNavigation, "MAIN_DATA");
    EXPECT_THAT(console.Items(kNavigation),
                ElementsAre("..", "DELETED.SAV", "DESIGN", "FINANCE", "SALES", "SHARED", "USERS"));
    console.Open(kNavigation, "USERS");
    EXPECT_THAT(console.Text(kContext), HasSubstr("MAIN_DATA:\\USERS"));
    // The second choice is made with Control held, which adds to the first. The models come back
    // in the order of choosing, BOB before ANN, and not in that of the list.
    console.Choose(kObjects, "BOB").Choose(kObjects, "ANN", {.control = true}).Click("OK");

    EXPECT_EQ(answer, IDOK);
    // Two spellings are in play: a model's name has server and volume as "MAIN/DATA:", while the
    // path starts with the name of the volume object, "MAIN_DATA:".
    EXPECT_THAT(Chosen(), ElementsAre("MAIN/DATA:\\USERS\\BOB", "MAIN/DATA:\\USERS\\ANN"));
    EXPECT_EQ(chosen->context, "MAIN_DATA.Acme");
    EXPECT_EQ(chosen->path, "MAIN_DATA:\\USERS");
}

TEST_F(FileSystemBrowser, GoesBackUpOutOfTheVolume) {
    Browse({.fileSystem = true}, "MAIN_DATA.Acme", "MAIN_DATA:\\USERS");
    // The first step up leads from USERS to the root of the volume, and the second leaves the
    // volume for the container Acme.
    console.Open(kNavigation, "..");
    EXPECT_THAT(console.Items(kNavigation), Contains("USERS"));
    console.Open(kNavigation, "..");
    EXPECT_THAT(console.Items(kObjects), Contains("MAIN_DATA"));
    EXPECT_THAT(console.Text(kContext), Not(HasSubstr(":")));
    console.Choose(kObjects, "MAIN_DATA").Click("OK");
    EXPECT_THAT(Chosen(), ElementsAre("MAIN/DATA:"));
    EXPECT_EQ(chosen->context, "Acme");
    // Outside a volume there is no path, so the one given at the start must be cleared and not
    // handed back.
    EXPECT_EQ(chosen->path, "");
}

TEST_F(FileSystemBrowser, StartsAtTheDeepestDirectoryOfThePathThatExists) {
    // GONE does not exist, so neither it nor AWAY below it can be opened, and the browser settles
    // on FINANCE.
    Browse({.fileSystem = true}, "MAIN_DATA.Acme", "MAIN_DATA:\\FINANCE\\GONE\\AWAY");
    EXPECT_THAT(console.Items(kNavigation), ElementsAre("..", "PAYROLL"));
    EXPECT_THAT(console.Items(kObjects), ElementsAre("PAYROLL", "BUDGET.XLS", "OLDBOOKS.DB"));
    console.Click("Cancel");
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_THAT(chosen->models, IsEmpty());
}

// A directory's entries go into each list together, directories first and the way up above
// them, and each row still stands for its own entry when chosen.
TEST_F(FileSystemBrowser, PutsADirectorysEntriesInTogetherInTheirOrder) {
    Browse({.fileSystem = true}, "MAIN_DATA.Acme", "MAIN_DATA:");
    {
        const MessageCount navigationRows(console.Find(kNavigation), LB_INSERTSTRING);
        const MessageCount objectRows(console.Find(kObjects), LB_INSERTSTRING);
        const MessageCount objectsTogether(console.Find(kObjects), LB_INSERTSTRINGS);
        console.Open(kNavigation, "FINANCE");
        // The list gets two rows, "..", and "PAYROLL", yet a single one is inserted by itself. In
        // the object list all three entries arrive with one message.
        EXPECT_EQ(navigationRows.Count(), 1);
        EXPECT_EQ(objectRows.Count(), 0);
        EXPECT_EQ(objectsTogether.Count(), 1);
    }
    EXPECT_THAT(console.Items(kNavigation), ElementsAre("..", "PAYROLL"));
    EXPECT_THAT(console.Items(kObjects), ElementsAre("PAYROLL", "BUDGET.XLS", "OLDBOOKS.DB"));
    // Picks the last row first and the top one second, which would show up an entry attached to
    // the wrong row.
    console.Choose(kObjects, "OLDBOOKS.DB");
    EXPECT_THAT(console.Text(kSelection), HasSubstr("OLDBOOKS.DB"));
    console.Choose(kObjects, "PAYROLL", {.control = true}).Click("OK");
    EXPECT_THAT(Chosen(),
                ElementsAre("MAIN/DATA:\\FINANCE\\OLDBOOKS.DB", "MAIN/DATA:\\FINANCE\\PAYROLL"));
}

// As the browser orders them, where a name's bytes would put an accented letter after "Z".
TEST_F(FileSystemBrowser, OrdersEachKindOfEntryAsTheLanguageOrdersNames) {
    network.files.MakeDirectory("MAIN/DATA:FINANCE/ÉCOLE");
    network.files.Write("MAIN/DATA:FINANCE/ÉTÉ.TXT", "summer");
    Browse({.fileSystem = true}, "MAIN_DATA.Acme", "MAIN_DATA:\\FINANCE");
    EXPECT_THAT(console.Items(kNavigation), ElementsAre("..", "ÉCOLE", "PAYROLL"));
    // Directories come before files, and the order applies within each kind: "ÉTÉ.TXT" falls
    // between "BUDGET.XLS" and "OLDBOOKS.DB", as a plain E would.
    EXPECT_THAT(console.Items(kObjects),
                ElementsAre("ÉCOLE", "PAYROLL", "BUDGET.XLS", "ÉTÉ.TXT", "OLDBOOKS.DB"));
    console.Click("Cancel");
}

TEST_F(FileSystemBrowser, OffersOnlyTheClassesAskedForInsideAVolume) {
    // With "File" as the class asked for, the directory PAYROLL disappears from the objects
    // offered.
    Browse({.fileSystem = true}, "MAIN_DATA.Acme", "MAIN_DATA:\\FINANCE", {.classes = {"File"}});
    EXPECT_THAT(console.Items(kObjects), ElementsAre("BUDGET.XLS", "OLDBOOKS.DB"));
    console.Click("Cancel");
}

TEST_F(FileSystemBrowser, OutsideFileSystemModeOffersOnlyVolumeObjects) {
    Browse({}, "MAIN_DATA.Acme").Screenshot("browse_volumes");
    EXPECT_THAT(console.Items(kObjects), Contains("MAIN_SYS"));
    EXPECT_THAT(console.Items(kObjects), Not(Contains("Admin")));
    EXPECT_THAT(console.Items(kNavigation), Contains("Sales"));
    // Without the file system a volume can be chosen but not entered, so it is missing from the
    // navigation list, which still has containers such as Sales.
    EXPECT_THAT(console.Items(kNavigation), Not(Contains("MAIN_SYS")));
    console.Choose(kObjects, "MAIN_SYS").Click("OK");
    // Stops the test here if nothing was chosen, because front() must not be called on an empty
    // list.
    ASSERT_THAT(chosen->models, testing::SizeIs(1));
    EXPECT_EQ(chosen->models.front()->BaseClass(), "Volume");
    // Here the model is the volume object in the tree, named by its place there and not as
    // "MAIN/SYS:".
    EXPECT_EQ(chosen->models.front()->ObjectName(), "MAIN_SYS.Acme");
}

TEST_F(FileSystemBrowser, OffersVolumesOfServersOutsideTheTreeOnlyWhenAsked) {
    Browse({.fileSystem = true}, "Legacy.Acme");
    EXPECT_THAT(console.Items(kObjects), Not(Contains("LEDGER_SYS")));
    EXPECT_THAT(console.Items(kNavigation), Not(Contains("LEDGER_SYS")));
    console.Click("Cancel");
    Browse({.fileSystem = true, .anyServer = true}, "Legacy.Acme");
    EXPECT_THAT(console.Items(kObjects), Contains("LEDGER_SYS"));
    console.Click("Cancel");
}

struct Heard {
    Texts events;
};

// The callback that the browser calls with questions and results. The first argument is the number
// passed at launch, here the address of a Heard, and the code decides what the last two mean:
// places to write an answer to for the filter codes, and the results to read for the others.
void Listen(intptr_t data, uint16_t code, intptr_t first, intptr_t second) {
    Texts& events = reinterpret_cast<Heard*>(data)->events;
    switch (code) {
    // Announces one class to filter by, which is then named under QXA_FILTER_CLASS.
    case QXA_FILTER_COUNT: *reinterpret_cast<uint16_t*>(first) = 1; break;
    case QXA_FILTER_CLASS: std::strcpy(reinterpret_cast<char*>(second), "Directory"); break;
    case QXA_SELECTED_COUNT:
        events.push_back(std::to_string(first) + " in " + reinterpret_cast<const char*>(second));
        break;
    case QXA_SELECTED_OBJECT: {
        const auto& record = *reinterpret_cast<const QXASelectedObject*>(second);
        // Joins type, class and name with '/', which gives "FS/Directory/MAIN/DATA:\USERS". The
        // slash after MAIN belongs to the name itself.
        events.push_back(std::string(record.type) + '/' + record.className + '/' + record.name);
        break;
    }
    }
}

TEST_F(FileSystemBrowser, ServesOutsideSnapins) {
    // Listen writes to this through the address handed over, so it has to live until the browser
    // has closed.
    Heard heard;
    console.Start([&] {
        EXPECT_EQ(QXALAUNCHFSFLATBROWSER(
                      0, reinterpret_cast<intptr_t>(&heard), "Acme", nullptr, "Folders:", nullptr,
                      nullptr, uint32_t{QXA_BROWSE_FILE_SYSTEM} | QXA_BROWSE_SINGLE, Listen),
                  QXA_SUCCESS);
    });
    EXPECT_EQ(console.Text(kObjectsLabel), "Folders:");
    console.Open(kNavigation, "MAIN_DATA");
    // The filter answered by Listen is at work: the file is not offered, while the directory USERS
    // can be chosen.
    EXPECT_THAT(console.Items(kObjects), Not(Contains("README.TXT")));
    console.Choose(kObjects, "USERS").Click("OK");
    // The count comes first, together with the context, and the chosen object follows.
    EXPECT_THAT(heard.events, ElementsAre("1 in MAIN_DATA.Acme", "FS/Directory/MAIN/DATA:\\USERS"));
}

}  // namespace
