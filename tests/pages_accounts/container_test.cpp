/*
 * Covers the details, creation and user templates of organizations and organizational units.
 * Creation and templates are driven through the browser's commands, and the results are read from
 * the network. A table of page changes is then run on one container of each kind: all pages are
 * filled in one window, saved with a single OK and read again after a restart. The last tests call
 * snap-in functions without a browser and check that dialogs and refusals still come up over the
 * console's frame.
 */
#include "resources/pages_accounts/container.h"

#include <algorithm>
#include <functional>

#include <gmock/gmock.h>

#include "client/common/file_records.h"
#include "controls/details/mpew_window.h"
#include "dircore/model_ds.h"
#include "dircore/vis_icon_ds.h"
#include "framework/console_window.h"
#include "framework/snapins/snapin.h"
#include "resources/browser/dialogs.h"
#include "resources/dircore/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/pagectl/mail.h"
#include "resources/pages_accounts/intruder.h"
#include "resources/pages_accounts/print_jobs.h"
#include "resources/pages_accounts/user_resources.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using Texts = TestNetwork::Texts;

// Stops at the colon, so the tests do not depend on whatever the message says after it.
constexpr char kQuestion[] =
    "Do you want to copy the properties of the user template from this container:";

class Containers : public ConsoleTest {
protected:
    // Leaves the creation dialog open, for the caller to fill in.
    Console& CreateUnit(std::string_view container) {
        return console.Expand(container)
            .Press("Insert")
            .Choose(add_dialog::kClasses, "Organizational Unit")
            .Click("OK");
    }
    std::vector<std::string> PageTitles() const {
        return console.Items(GetDlgItem(console.ActiveWindow(), MpewWindow::kPageList));
    }
    Console& AddName(std::string_view page, std::string_view object) {
        return console.Page(page).Click("Add...").Pick(object);
    }
};

TEST_F(Containers, AUnitIsCreatedWithItsUserTemplateIfAskedFor) {
    CreateUnit("Acme");
    EXPECT_EQ(console.Title(), "Create Organizational Unit");
    console.Screenshot("create_unit");
    // No template stands above Acme, so there is nothing to ask.
    console.Type("Audit").Click(container::kUserDefaults).Click(create_object::kCreateAnother);
    // Create Another keeps the dialog open for the next unit, with its own mark still set but the
    // one for the template cleared. Kiosk, created next without marking it again, therefore gets
    // no template.
    console.Click("Create");
    EXPECT_TRUE(console.IsChecked(create_object::kCreateAnother));
    EXPECT_FALSE(console.IsChecked(container::kUserDefaults));
    console.Type("Kiosk").Click("Create");
    EXPECT_EQ(console.Title(), "Create Organizational Unit");
    // Sales is there already: the failure is told, and the dialog stays open for another name.
    console.Type("Sales").Click("Create").Answer("already");
    EXPECT_EQ(console.Title(), "Create Organizational Unit");
    console.Click("Cancel");

    EXPECT_EQ(network.ClassOf("Audit.Acme"), "Organizational Unit");
    EXPECT_EQ(network.ClassOf("USER_TEMPLATE.Audit.Acme"), "User");
    // Nobody typed a last name; the template is a user, and its creation fills this one in.
    EXPECT_EQ(network.Value("USER_TEMPLATE.Audit.Acme", "Surname"), "template");
    EXPECT_EQ(network.ClassOf("Kiosk.Acme"), "Organizational Unit");
    EXPECT_FALSE(network.Exists("USER_TEMPLATE.Kiosk.Acme"));
}

TEST_F(Containers, ANewUnitsTemplateCopiesTheOneAboveOnlyIfTheUserSays) {
    constexpr std::pair<const char*, const char*> kAnswers[] = {{"Payroll", "Yes"}, {"Tax", "No"}};
    for (const auto& [unit, answer] : kAnswers) {
        SCOPED_TRACE(unit);
        // Finance has a template of its own, so asking for one in a new unit below it brings up
        // the question.
        CreateUnit("Finance.Acme").Type(unit).Click(container::kUserDefaults);
        console.Click("Define Additional Properties").Click("Create").Answer(kQuestion, answer);
        // The window that opens is the container's, not its template's.
        EXPECT_EQ(console.Title(), std::string("Organizational Unit : ") + unit);
        console.Press("Esc");
    }
    // These values were typed nowhere in the test, so they can only have come from the template of
    // Finance.
    EXPECT_EQ(network.Value("USER_TEMPLATE.Payroll.Finance.Acme", "L"), "Portland");
    EXPECT_EQ(network.Value("USER_TEMPLATE.Payroll.Finance.Acme", "Password Minimum Length"), "8");
    // No declines the values and not the template: Tax still gets one, but without a location.
    EXPECT_TRUE(network.Exists("USER_TEMPLATE.Tax.Finance.Acme"));
    EXPECT_THAT(network.Values("USER_TEMPLATE.Tax.Finance.Acme", "L"), IsEmpty());
}

TEST_F(Containers, AnOrganizationIsCreatedAtTheTopOfTheTree) {
    // An organization is inserted at the root, the only place this test can start from to get one
    // at the top.
    console.Expand("[Root]")
        .Press("Insert")
        .Choose(add_dialog::kClasses, "Organization")
        .Click("OK");
    EXPECT_EQ(console.Title(), "Create Organization");
    console.Type("Globex").Click("Define Additional Properties").Click("Create");
    EXPECT_EQ(console.Title(), "Organization : Globex");
    console.Press("Esc");
    EXPECT_EQ(network.ClassOf("Globex"), "Organization");
}

TEST_F(Containers, TheUserTemplateCommandOpensTheTemplateAndMakesItIfNeeded) {
    console.Select("Finance.Acme").Menu("Object", "User Template...");
    EXPECT_EQ(console.Title(), "User : USER_TEMPLATE");
    console.Press("Esc");

    console.Expand("Sales.Acme").Menu("Object", "User Template...");
    EXPECT_EQ(console.Title(), "User : USER_TEMPLATE");
    // The template exists while its window is still open, before OK: the command makes it first
    // and then shows it.
    EXPECT_EQ(network.ClassOf("USER_TEMPLATE.Sales.Acme"), "User");
    console.Fill(IdOf(user_identify::kFields, "Title"), "Clerk").Click("OK");
    // The browser must show the new template without being told to list the unit again.
    EXPECT_THAT(console.Rows(), Contains("    USER_TEMPLATE"));

    // A user created there now starts with the template's values.
    console.Press("Insert").Choose(add_dialog::kClasses, "User").Click("OK");
    EXPECT_TRUE(console.IsChecked(user_create::kUseTemplate));
    console.Fill(create_object::kName, "Zed").Fill(user_create::kLastName, "Zulu");
    // A click turns the mark over, so its state is looked at first; this user is to be created
    // without a home directory.
    if (console.IsChecked(user_create::kCreateHome)) console.Click(user_create::kCreateHome);
    console.Click("Create");
    // Title was not typed for Zed: the value comes from the template saved above.
    EXPECT_EQ(network.Value("Zed.Sales.Acme", "Title"), "Clerk");

    // Added straight to the network, so it has no template yet. The command has to make one and,
    // as Finance has one above, ask about copying it.
    network.Add("Tax.Finance.Acme", "Organizational Unit");
    console.Select("Tax.Finance.Acme").Menu("Object", "User Template...").Answer(kQuestion, "Yes");
    EXPECT_EQ(console.Title(), "User : USER_TEMPLATE");
    console.Press("Esc");
    EXPECT_EQ(network.Value("USER_TEMPLATE.Tax.Finance.Acme", "L"), "Portland");
}

TEST_F(Containers, AUnitsAndAnOrganizationsPagesComeInTheirOrder) {
    const std::string before = network.DirectorySnapshot();
    // The order for a unit. It is not constant, because the loop swaps two entries, Print Layout
    // at 7 and the rights page at 8, before it goes on to the organization; Sales.Acme must
    // therefore come first.
    std::vector<std::string> pages = {"Identification",
                                      "Postal Address",
                                      "Mailbox",
                                      "Foreign EMail Address",
                                      "Print Job Configuration",
                                      "Printer Forms",
                                      "Print Devices",
                                      "Print Layout",
                                      "Rights to Files and Directories",
                                      "See Also",
                                      "Login Script",
                                      "Intruder Detection"};
    for (const char* container : {"Sales.Acme", "Acme"}) {
        SCOPED_TRACE(container);
        console.Select(container).Press("Enter");
        EXPECT_THAT(PageTitles(), ElementsAreArray(pages));
        for (const std::string& page : PageTitles()) {
            console.Page(page).Screenshot(std::string(container) + "_" + page);
        }
        // Looking through all the pages is no change, so there must be nothing to save.
        EXPECT_FALSE(console.IsEnabled("OK"));
        console.Press("Esc");
        // An organization shows its print layout after its rights to files.
        std::swap(pages[7], pages[8]);
    }
    EXPECT_EQ(network.DirectorySnapshot(), before);
}

/// What one page changes, through the user's input, and where the network keeps it.
struct PageChange {
    const char* page;
    // Runs with its page in front and must close any dialog it opens, so that the next page can be
    // turned to.
    std::function<void(Console&)> change;
    /// Of the container.
    std::function<Texts(const TestNetwork&, const std::string&)> stored;
    // Has to hold for both containers, as the same table is used for each.
    Matcher<Texts> expected;
};

auto Attribute(const char* attribute) {
    // Keeps the pointer and not a copy of the text, so the attribute must outlive the lambda, as a
    // string literal does.
    return [attribute](const TestNetwork& network, const std::string& container) {
        return network.Values(container, attribute);
    };
}

TEST_F(Containers, AChangeOnEveryPageIsThereAfterOkAndARestart) {
    using namespace select_object;
    const PageChange changes[] = {
        {"Identification",
         [](Console& ui) {
             // The table checks only the location; the two numbers are read from the network after
             // the loop.
             ui.Fill("Description", "Sells")
                 .Fill("Location", "Floor 1")
                 .Fill("Telephone", "503-555-0100")
                 .Fill("Fax Number", "503-555-0101");
         },
         Attribute("L"), ElementsAre("Floor 1")},
        {"Postal Address", [](Console& ui) { ui.Fill(postal_address::kStreet, "1 Main St"); },
         Attribute("SA"), ElementsAre("1 Main St")},
        {"Mailbox", [](Console& ui) { ui.Click(mailbox_page::kBrowse).Pick("MAIN_MSG.Acme"); },
         Attribute("Mailbox Location"), ElementsAre("MAIN_MSG.Acme")},
        {"Foreign EMail Address",
         [](Console& ui) {
             ui.Click("Add...").Fill("Address", "office@acme.example").Fill("Type", "SMTP");
             // Closes the address dialog alone; the container's window is saved once, after the
             // last page.
             ui.Click("OK");
         },
         Attribute("EMail Address"), Contains(HasSubstr("SMTP:office@acme.example"))},
        {"Print Job Configuration",
         [](Console& ui) {
             ui.Click("New...").Fill(print_job_editor::kName, "Reports");
             ui.Fill(print_job_editor::kDestination, "Laser.Services.Acme").Click("OK");
         },
         Attribute("Print Job Configuration"), ElementsAre(HasSubstr("Reports"))},
        {"Rights to Files and Directories",
         [](Console& ui) {
             // Browsing starts in the container above, the root for Acme.
             ui.Click("Add...");
             // For Sales.Acme the list starts in Acme and already shows MAIN_DATA. For Acme it
             // starts at the root, so Acme has to be opened first.
             if (!std::ranges::count(ui.Items(kNavigation), "MAIN_DATA")) {
                 ui.Open(kNavigation, "Acme");
             }
             ui.Open(kNavigation, "MAIN_DATA");
             // FINANCE is opened to list what it holds, while PAYROLL is only chosen: it is the
             // directory that gets the new trustee.
             ui.Open(kNavigation, "FINANCE").Choose(kObjects, "PAYROLL").Click("OK");
         },
         [](const TestNetwork& network, const std::string& container) {
             const auto trustees = network.files.Trustees("MAIN/DATA:FINANCE/PAYROLL");
             // Trustees are kept by the object's ID, not by its name.
             const auto found = trustees.find(network.IdOf(container));
             // No entry is given as an empty list, so the state before the change can be read with
             // the same function.
             if (found == trustees.end()) return Texts{};
             // The rights are written as a decimal number to fit the table's text values. The test
             // sets none itself, so Read and File Scan are what a new trustee starts with.
             return Texts{std::to_string(found->second)};
         },
         ElementsAre(std::to_string(kFileRightRead | kFileRightFileScan))},
        {"See Also", [](Console& ui) { ui.Click("Add...").Pick("Staff.Acme"); },
         Attribute("See Also"), ElementsAre("Staff.Acme")},
        {"Login Script", [](Console& ui) { ui.Fill(stream_page::kText, "MAP H:=MAIN/DATA:SALES"); },
         Attribute("Login Script"), ElementsAre("MAP H:=MAIN/DATA:SALES")},
        {"Intruder Detection",
         [](Console& ui) {
             // A click turns the mark over, so a container that already detects intruders must be
             // left as it is.
             if (!ui.IsChecked("Detect Intruders")) ui.Click("Detect Intruders");
             ui.Fill(intruder_limits::kAttempts, "4");
         },
         Attribute("Login Intruder Limit"), ElementsAre("4")},
    };
    for (const std::string container : {"Sales.Acme", "Acme"}) {
        SCOPED_TRACE(container);
        // Entry i belongs to changes[i]. It is read anew for each container, since the first round
        // has already changed the network.
        std::vector<Texts> before;
        for (const PageChange& change : changes)
            before.push_back(change.stored(network, container));

        console.Select(container).Press("Enter");
        // All pages are changed before the one OK, so a page that loses its input when another is
        // shown, or overwrites another's values, is caught.
        for (const PageChange& change : changes) {
            SCOPED_TRACE(change.page);
            console.Page(change.page);
            change.change(console);
        }
        console.Click("OK");
        // A new start leaves no values in the console's memory, so the window opened below has to
        // read them from the network.
        console.Restart();
        for (std::size_t i = 0; i < std::size(changes); ++i) {
            SCOPED_TRACE(changes[i].page);
            const Texts stored = changes[i].stored(network, container);
            // Without this, a sample that held the expected value from the start would pass even
            // if nothing were saved.
            EXPECT_NE(stored, before[i]);
            EXPECT_THAT(stored, changes[i].expected);
        }
        EXPECT_EQ(network.Value(container, "Telephone Number"), "503-555-0100");
        EXPECT_EQ(network.Value(container, "Facsimile Telephone Number"), "503-555-0101");
        console.Select(container).Press("Enter");
        EXPECT_EQ(console.Text("Location"), "Floor 1");
        console.Page("Login Script");
        EXPECT_EQ(console.Text(stream_page::kText), "MAP H:=MAIN/DATA:SALES");
        console.Press("Esc");
    }
}

TEST_F(Containers, WithoutABrowserTheDialogsBelongToTheConsole) {
    const auto call = [this](const char* container, auto operation) {
        // Copies the container and the operation: the dialog may still be open when this call has
        // returned.
        console.Start([=] {
            const Use<NModelDS> model = NModelDS::Open(container);
            // The class named is that of a unit each time, even for the locality below, so the
            // refusal there must come from a look at the container itself.
            NSnapin::CallSnapinFunc(operation, {classes::kOrganizationalUnit, *model, nullptr});
        });
    };
    // Finance already has a template, so its window opens at once, without the question about
    // copying.
    call("Finance.Acme", kOpenDefault);
    EXPECT_EQ(console.Title(), "User : USER_TEMPLATE");
    console.Press("Esc");
    call("Finance.Acme", kAddObject);
    EXPECT_EQ(console.Title(), "Create Organizational Unit");
    console.Type("Audit").Click("Create");
    EXPECT_EQ(network.ClassOf("Audit.Finance.Acme"), "Organizational Unit");
    // A locality has no user template: nothing opens, nothing is made, and the user is told.
    call("Europe.Acme", kOpenDefault);
    console.Answer("User defaults can only be defined for Organizations and Organizational Units");
    // Only the frame is left once the message is answered, so no template window came up behind
    // it.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
    EXPECT_FALSE(network.Exists("USER_TEMPLATE.Europe.Acme"));
}

TEST_F(Containers, DetailsOfAClassWithoutAWindowSaySo) {
    // Every class of the sample has a window now; the icon of one that no library knows has none.
    console.Start(
        [] { NVisIconDS(NVisIconDSInit("Scanner.Services.Acme", "Device", {})).Details(); });
    console.Answer("There are no details to show for an object of this class.");
    // The message is all that appears: no empty details window stays behind.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
}

}  // namespace
