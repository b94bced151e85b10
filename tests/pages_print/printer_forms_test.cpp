#include "network/directory/directory.h"
#include "network/network.h"
#include "network/print/definitions.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/window.h"
#include "resources/pages_accounts/print_definitions.h"
#include "tests/support/console/console_test.h"
#include "tests/support/network/print_definitions.h"

namespace {

using namespace printer_forms;
using testing::ElementsAre;

constexpr char kServices[] = "Services.Acme";

class PrinterForms : public ConsoleTest {
protected:
    /// With the focus in the list, which the buttons wait for.
    Console& OpenPage(const char* container = kServices) {
        return console.Select(container).Press("Enter").Page("Printer Forms").Press("Tab");
    }
    /// "name:number/lengthxwidth" of each form, read from the network.
    std::vector<std::string> Stored() const {
        network::print::PrintDefinitions definitions;
        network.Do([&](network::Network& open) {
            const auto& directory = open.GetDirectory();
            definitions = network::print::ReadDefinitions(directory, directory.IdOf(kServices));
        });
        std::vector<std::string> forms;
        for (const auto& [name, number, length, width] : definitions.forms) {
            forms.push_back(name + ":" + std::to_string(number) + "/" + std::to_string(length) +
                            "x" + std::to_string(width));
        }
        return forms;
    }
    std::string Selected() const {
        const auto row = SendMessage(console.Find(kList), LB_GETCURSEL);
        return row < 0 ? "" : console.Items(kList).at(row);
    }
    Console& Enter(const char* name, const char* number, const char* length, const char* width) {
        return console.Fill(kName, name)
            .Fill(kNumber, number)
            .Fill(kLength, length)
            .Fill(kWidth, width);
    }
};

TEST_F(PrinterForms, ANewFormTakesTheLowestFreeNumberAndUnderscoresForBlanks) {
    console.Select(kServices).Press("Enter").Page("Printer Forms");
    EXPECT_THAT(console.Items(kList), ElementsAre("  0\tLetter", "  1\tLabels", "  2\tWide Paper"));
    EXPECT_FALSE(console.IsEnabled("Modify...") || console.IsEnabled("Delete..."));
    // Create waits for the list.
    EXPECT_FALSE(console.IsEnabled("Create..."));
    console.Press("Tab");
    ASSERT_TRUE(console.HasFocus(kList));
    EXPECT_TRUE(console.IsEnabled("Create..."));
    console.Screenshot("printer_forms_page").Click("Create...");
    EXPECT_EQ(console.Title(), "Create New Form");
    EXPECT_EQ(console.Text(kNumber), "3");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreateForm.number);
    Enter("A4 WIDE", "3", "70", "100").Screenshot("printer_form_editor").Click("Ok");
    EXPECT_THAT(Stored(), ElementsAre("Letter:0/66x80", "Labels:1/12x40", "Wide Paper:2/66x132",
                                      "A4_WIDE:3/70x100"));
    EXPECT_THAT(console.Items(kList), testing::Contains("  3\tA4_WIDE"));
    EXPECT_EQ(Selected(), "  3\tA4_WIDE");
    EXPECT_TRUE(console.IsEnabled("Modify..."));

    // With forms 0 to 3, of which 1 is deleted, 1 is proposed.
    network.Do([](network::Network& open) {
        auto& directory = open.GetDirectory();
        const auto services = directory.IdOf(kServices);
        auto definitions = network::print::ReadDefinitions(directory, services);
        definitions.DeleteForm("Labels");
        network::print::WriteDefinitions(directory, services, definitions);
    });
    console.Press("Esc");
    OpenPage().Click("Create...");
    EXPECT_EQ(console.Text(kNumber), "1");
    console.Click("Cancel");
}

TEST_F(PrinterForms, ANewFormOutOfItsLimitsIsRefusedAndKeepsWhatWasTyped) {
    OpenPage().Click("Create...");
    const struct {
        const char* name;
        const char* number;
        const char* length;
        const char* width;
        const char* message;
    } kRefused[] = {
        {"", "3", "66", "80", "#781\n"},
        {"7up", "3", "66", "80", "AX=0x0000\n#781\n"},
        {"Memo", "256", "66", "80", "#780\nThe Form Number must be unique"},
        {"Memo", "1", "66", "80", "#780\n"},
        {"Memo", "3", "0", "80", "#1088\nThe Form Length"},
        {"Memo", "3", "256", "80", "#1088\n"},
        {"Memo", "3", "66", "0", "#1089\nThe Form Width"},
        {"Memo", "3", "66", "x", "#1089\n"},
        // The network refuses a name that is taken.
        {"letter", "3", "66", "80", "AX=0x89EE\n#781\n"},
    };
    for (const auto& [name, number, length, width, message] : kRefused) {
        SCOPED_TRACE(name + std::string("/") + number + "/" + length + "/" + width);
        Enter(name, number, length, width).Click("Ok");
        EXPECT_EQ(console.Title(), "Printer Forms Definition");
        console.Answer(message);
        EXPECT_EQ(console.Text(kName), name);
    }
    network.Fail("QXPSPdfAddForm", kErrNoPropertyWriteRights);
    Enter("Memo", "3", "66", "80").Click("Ok").Answer("AX=0x89F8\n#789\n");
    network.StopFailing();
    // A name that starts with "_" may be created, though not given in a change.
    Enter("_Memo", "3", "66", "80").Click("Ok");
    EXPECT_THAT(Stored(), testing::Contains("_Memo:3/66x80"));
}

TEST_F(PrinterForms, ModifyKeepsItsOwnNumberAndRenamesOnlyWhenTheNameIsTyped) {
    OpenPage().Choose(kList, "  1\tLabels").Click("Modify...");
    EXPECT_EQ(console.Title(), "Modify Existing Form");
    EXPECT_EQ(console.Text(kNumber), "1");
    EXPECT_EQ(console.Text(kLength), "12");
    console.Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kModifyForm.number);
    // Typed again, its own number is not in use by another form.
    console.Fill(kNumber, "1").Fill(kWidth, "50").Click("Ok");
    EXPECT_THAT(Stored(), testing::Contains("Labels:1/12x50"));
    EXPECT_EQ(Selected(), "  1\tLabels");

    console.Click("Modify...").Fill(kName, "_Labels").Click("Ok").Answer("#781\n");
    console.Fill(kName, "Tags").Fill(kNumber, "2").Click("Ok").Answer("#780\n");
    console.Fill(kNumber, "9").Click("Ok");
    EXPECT_THAT(Stored(), ElementsAre("Letter:0/66x80", "Tags:9/12x50", "Wide Paper:2/66x132"));
    EXPECT_EQ(Selected(), "  9\tTags");

    // A form whose name has a blank keeps it unless the name is typed.
    console.Choose(kList, "  2\tWide Paper").Click("Modify...").Fill(kLength, "60").Click("Ok");
    EXPECT_THAT(Stored(), testing::Contains("Wide Paper:2/60x132"));
}

TEST_F(PrinterForms, DeletingTheFirstFormSelectsTheNewFirstRow) {
    OpenPage().Choose(kList, "  0\tLetter").Click("Delete...");
    EXPECT_EQ(console.Title(), "Delete Existing Form");
    EXPECT_FALSE(console.IsEnabled(kName) || console.IsEnabled(kWidth));
    console.Click("Help");
    EXPECT_EQ(console.TakeHelp(), help::kDeleteForm.number);
    network.Fail("QXPSPdfDeleteForm", kErrNoPropertyWriteRights);
    console.Click("Ok").Answer("#794\n");
    network.StopFailing();
    console.Click("Ok");
    EXPECT_THAT(Stored(), ElementsAre("Labels:1/12x40", "Wide Paper:2/66x132"));
    EXPECT_EQ(Selected(), "  1\tLabels");

    // What the editor wrote stays when the details window is cancelled, which has nothing to
    // ask about until another page holds an edit.
    console.Press("Esc");
    EXPECT_EQ(console.Title(), "Tessark Administrator");
    OpenPage().Choose(kList, "  1\tLabels").Click("Delete...").Click("Ok");
    console.Page("Identification").Fill("Description", "Print room");
    console.Press("Esc").Answer("Discard all changes?", "Yes");
    EXPECT_THAT(Stored(), ElementsAre("Wide Paper:2/66x132"));
    EXPECT_EQ(network.Value(kServices, "Description"), "Printing, mail and other shared services");
}

TEST_F(PrinterForms, AFormThatCannotBeReadOpensNoEditor) {
    OpenPage().Choose(kList, "  0\tLetter");
    network.Fail("QXPSPdfReadForm", kErrNoSuchObject);
    console.Click("Modify...").Answer("AX=0x89FC\n#800\n");
    // The message names the form.
    console.Click("Modify...").Answer("may not be accurate for all forms (form 0).");
    EXPECT_EQ(console.TryFind(kNumber), HWND{});

    // Nor are the contexts of this page and of the print devices page freed as the window
    // closes.
    network.Fail("QXDSFreeContext", kErrBadContext);
    console.Press("Esc").Answer("#786\nThe QXDSFreeContext call was unsuccessful.");
    console.Answer("#786\n");
}

/// Another workstation changes Letter's length while this one's editor is open on it: the width
/// that this one then writes does not take the form back to the length that it read.
TEST_F(PrinterForms, AFormChangedAtAnotherWorkstationIsNotWrittenOver) {
    OpenPage().Choose(kList, "  0\tLetter").Click("Modify...");
    ChangeDefinitions(network, kServices, [](network::print::PrintDefinitions& definitions) {
        definitions.UpdateForm("Letter", {"Letter", 0, 70, 80});
    });
    console.Fill(kWidth, "90").Click("Ok");
    console.Answer("AX=0x0311\n#1090\nThis was changed at another workstation");
    EXPECT_EQ(console.Text(kWidth), "90");
    EXPECT_THAT(Stored(), testing::Contains("Letter:0/70x80"));
    console.Click("Cancel");

    // Read again, it is written; and so is a second change made in the same page.
    console.Click("Modify...").Fill(kWidth, "90").Click("Ok");
    console.Choose(kList, "  0\tLetter").Click("Modify...").Fill(kLength, "72").Click("Ok");
    EXPECT_THAT(Stored(), testing::Contains("Letter:0/72x90"));

    // Nor is a form deleted that has been changed since the editor read it.
    console.Choose(kList, "  0\tLetter").Click("Delete...");
    ChangeDefinitions(network, kServices, [](network::print::PrintDefinitions& definitions) {
        definitions.UpdateForm("Letter", {"Letter", 0, 66, 80});
    });
    console.Click("Ok").Answer("#1090\n").Click("Cancel");
    EXPECT_THAT(Stored(), testing::Contains("Letter:0/66x80"));
}

TEST_F(PrinterForms, AUserWhoMayNotReadThemIsToldSoOnThePage) {
    network.LogInAs("Bob.Sales.Acme");
    console.Restart();
    console.Select(kServices).Press("Enter").Page("Printer Forms");
    EXPECT_NE(console.TryFind(print_definition_pages::kUnreadable), HWND{});
    EXPECT_THAT(console.Items(kList), testing::IsEmpty());
}

TEST_F(PrinterForms, WithoutTheRightToWriteTheListShowsAndNothingCanBeChanged) {
    network.Grant(kServices, "Bob.Sales.Acme", kAttrRead, "Printer Control");
    network.LogInAs("Bob.Sales.Acme");
    console.Restart();
    OpenPage().Choose(kList, "  1\tLabels");
    EXPECT_THAT(console.Items(kList), ElementsAre("  0\tLetter", "  1\tLabels", "  2\tWide Paper"));
    EXPECT_FALSE(console.IsEnabled("Create...") || console.IsEnabled("Modify...") ||
                 console.IsEnabled("Delete..."));
    console.Screenshot("printer_forms_page_read_only");

    // The right is that of the user, who is in another container than the forms.
    console.Press("Esc");
    network.Grant(kServices, "Bob.Sales.Acme", kAttrRead | kAttrWrite, "Printer Control");
    OpenPage().Choose(kList, "  1\tLabels");
    EXPECT_TRUE(console.IsEnabled("Create...") && console.IsEnabled("Modify...") &&
                console.IsEnabled("Delete..."));
}

}  // namespace
