/*
 * Follows object names from the keyboard to the directory and back to the browser, the titles and
 * the fields. The cases are names in several scripts, names with characters that need an escape,
 * names of 64 characters, and names typed with odd case or blanks. Long names are built by a
 * helper of the fixture, which nests units below Sales. The checks compare whole strings, so a
 * name that is cut, or escaped in the wrong place, fails.
 */
#include "browser/browser.h"
#include "client/common/class_names.h"
#include "client/common/ds_values.h"
#include "resources/browser/dialogs.h"
#include "resources/dircore/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/pages_files/volume.h"
#include "resources/print_printers/printers.h"
#include "resources/print_queues/queues.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

/// A name as it is typed, and as the directory and the browser then give it back.
struct NameCase {
    std::string typed;
    std::string stored;
    // Carries the escapes: Dot.Com is stored plain but its row reads Dot\.Com, since a bare dot
    // would part two names.
    std::string row;
};

class Names : public ConsoleTest {
protected:
    // W is a wide letter, so 64 of them test a field's width on the screen as well as the length
    // it can hold.
    static inline const std::string longest = std::string(64, 'W');

    /// Units of the longest names, so many deep below Sales, and the innermost's full name.
    std::string AddUnitsOfTheLongestNames(int depth) {
        std::string unit = "Sales.Acme";
        // Works inwards, so each parent exists before its child. Depth 2 gives two units of 64
        // characters, each with a dot, before Sales.Acme: 2 * 65 + 10 = 140 characters. Depth 0
        // adds nothing and gives Sales.Acme.
        while (depth-- > 0) {
            unit = longest + "." + unit;
            network.Add(unit, "Organizational Unit");
        }
        return unit;
    }
};

TEST_F(Names, ANewObjectKeepsItsNameInTheBrowserTheDirectoryAndItsPages) {
    const NameCase cases[] = {
        {"Zoë Ünal", "Zoë Ünal", "Zoë Ünal"},
        {"Ωμέγα Κάππα", "Ωμέγα Κάππα", "Ωμέγα Κάππα"},
        {"Отдел продаж", "Отдел продаж", "Отдел продаж"},
        {"営業チーム", "営業チーム", "営業チーム"},
        {"Smith, Jr", "Smith, Jr", "Smith, Jr"},
        {"Say \"cheese\"", "Say \"cheese\"", "Say \"cheese\""},
        {"Dot\\.Com", "Dot.Com", "Dot\\.Com"},
        {"One\\=Two\\+Three", "One=Two+Three", "One\\=Two\\+Three"},
        {longest, longest, longest},
    };
    // The groups are not deleted between the rounds, so no two cases may have the same stored
    // name.
    for (const NameCase& name : cases) {
        SCOPED_TRACE(name.typed);
        console.Expand("Sales.Acme").Press("Insert").Choose(add_dialog::kClasses, "Group");
        console.Click("OK").Fill(create_object::kName, name.typed).Click("Create");
        EXPECT_THAT(network.Children("Sales.Acme"), Contains(name.stored));
        // The four blanks are the row's indent below its container.
        EXPECT_THAT(console.Rows(), Contains("    " + name.row));

        // The whole name is there to be read, however long it is.
        console.Select(name.row + ".Sales.Acme").Press("Enter");
        EXPECT_EQ(console.Title(), "Group : " + name.row);
        EXPECT_EQ(console.Text(identification::kName), name.row + ".Sales.Acme");
        console.Press("Esc");
    }
}

TEST_F(Names, ContainersOfTheLongestNamesAreNamedWholeInTheBrowsersDialogs) {
    const std::string unit = AddUnitsOfTheLongestNames(3);
    console.Select(unit).Press("Insert");
    EXPECT_EQ(console.Title(), "New Object");
    // This field gives the parent's own name alone, unlike the context below, which is given in
    // full.
    EXPECT_EQ(console.Text(add_dialog::kParent), longest);
    console.Click("Cancel");

    // Browse takes the selected unit as its context, and the dialog must show all of it: 3 * 65 +
    // 10 = 205 characters.
    console.Menu("Tools", "Browse").Menu("View", "Set Context...");
    EXPECT_EQ(console.Text(set_context_dialog::kCurrent), unit);
    console.Click("Cancel");
}

TEST_F(Names, TheServersAndVolumesOfTheLongestNamesAreNamedWholeBesideTheirObjects) {
    const std::string unit = AddUnitsOfTheLongestNames(2);
    const std::string server = longest + "." + unit;
    network.Add(server, classes::kServer, {{"Version", {"KVB 4.10[DS]"}}});
    // Four letters make way for "_SYS", so the name is again 64 characters long: 60 + 4.
    const std::string volume = longest.substr(4) + "_SYS." + unit;
    network.Add(volume, "Volume", {{"Host Server", {server}}});
    // Opening this volume may bring up message boxes first; the loop below answers them until none
    // is left, so that the details window is the one read.
    console.Select(volume).Menu("Object", "Details...");
    while (console.BoxText()) console.Press("Enter");
    EXPECT_EQ(console.Text(volume_identification::kHostServer), server);
    console.Press("Esc");

    // Points the sample queue at the new volume, so its page has to show the volume's long name.
    network.Set("Laser Queue.Services.Acme", "Volume", {volume});
    console.Select("Laser Queue.Services.Acme").Press("Enter");
    EXPECT_EQ(console.Text(queue_identification::kPlace), volume);
    console.Press("Esc");

    // One letter shorter, as the server already has the name of 64 letters in this unit.
    const std::string printServer = longest.substr(1) + "." + unit;
    network.Add(printServer, "Print Server");
    network.Set("Laser.Services.Acme", "Print Server", {Typed_Name_T{printServer}});
    console.Select("Laser.Services.Acme").Press("Enter").Page("Assignments");
    EXPECT_EQ(console.Text(printer_assignments::kPrintServer), printServer);
    console.Press("Esc");
}

TEST_F(Names, AContextIsShownAsTheDirectorySpellsIt) {
    // The second case below expects a context set through this alias to keep the alias's own name
    // and not turn into Sales.Acme.
    network.Add("Sales Alias.Acme", "Alias",
                {{"Aliased Object Name", {std::string("Sales.Acme")}}});
    // Blanks around the parts are dropped and the case is the directory's: "  sales . ACME  "
    // becomes Sales.Acme.
    const std::pair<const char*, const char*> contexts[] = {
        {"  sales . ACME  ", "Sales.Acme"},
        {"sales alias.acme", "Sales Alias.Acme"},
        {"[root]", "[Root]"},
    };
    for (const auto& [typed, shown] : contexts) {
        console.Menu("View", "Set Context...").Fill(set_context_dialog::kNew, typed).Click("OK");
        EXPECT_EQ(GetWindowText(console.Browser().Handle()), shown);
    }
    console.Menu("View", "Set Context...").Fill(set_context_dialog::kNew, "sales.acme").Click("OK");
    // The context itself is the first row and has no indent.
    EXPECT_EQ(console.Rows().front(), "Sales");
    // Its objects are named so too, and stay in the view.
    console.Select("Carla.Sales.Acme").Press("Enter");
    EXPECT_EQ(console.Text(identification::kName), "Carla.Sales.Acme");
    console.Press("Esc");
    // Opening an object's details and closing them must not move the browser to another context.
    EXPECT_EQ(console.Rows().front(), "Sales");
}

TEST_F(Names, ARenamedObjectIsShownWithTheNameThatTheDirectoryKeeps) {
    console.Select("Carla.Sales.Acme").Menu("Object", "Rename...");
    // The blanks at both ends are dropped, while the one between the names stays.
    console.Fill(rename_object::kName, "  Carlotta Ünal  ").Click("OK");
    EXPECT_THAT(network.Children("Sales.Acme"), Contains("Carlotta Ünal"));
    EXPECT_THAT(console.Rows(), Contains("    Carlotta Ünal"));
    console.Select("Carlotta Ünal.Sales.Acme").Press("Enter");
    EXPECT_EQ(console.Title(), "User : Carlotta Ünal");
    console.Press("Esc");

    // A plus sign needs no escape, and is shown as every listing shows it.
    console.Menu("Object", "Rename...").Fill(rename_object::kName, "Carlotta+Ünal").Click("OK");
    EXPECT_THAT(network.Children("Sales.Acme"), Contains("Carlotta+Ünal"));
    EXPECT_THAT(console.Rows(), Contains("    Carlotta\\+Ünal"));
    // Folds the unit and unfolds it, so that the row is checked after a fresh listing and not just
    // after the rename.
    console.Select("Sales.Acme").Press("Num- Num+");
    EXPECT_THAT(console.Rows(), Contains("    Carlotta\\+Ünal"));
    // The object is found by the name its row shows, backslash included.
    console.Select("Carlotta\\+Ünal.Sales.Acme");

    // Blanks alone are no name.
    console.Menu("Object", "Rename...").Fill(rename_object::kName, "   ").Click("OK");
    console.Answer("An invalid name was entered.");
    // The dialog stays after the message, so another name can be tried; leaving it with Cancel
    // must keep the old one.
    EXPECT_EQ(console.Title(), "Rename");
    console.Click("Cancel");
    EXPECT_THAT(network.Children("Sales.Acme"), Contains("Carlotta+Ünal"));
}

}  // namespace
