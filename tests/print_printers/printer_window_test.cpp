/*
 * Runs the console against the test network to check the printer's create dialog, its
 * Identification page and the help of its pages. Each test opens a window through the console,
 * works it by keys and clicks, and then compares titles, fields, help topics or the values stored
 * in the directory. Edits are compared with the directory only after OK.
 */
#include "resources/browser/dialogs.h"
#include "resources/pagectl/fields.h"
#include "resources/print_printers/printers.h"
#include "tests/print_printers/printer_fixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class PrinterWindow : public PrinterTest {};

TEST_F(PrinterWindow, InsertCreatesAPrinterAndOpensItsDetails) {
    console.Expand("Services.Acme").Press("Insert").Choose(add_dialog::kClasses, "Printer");
    console.Click("OK");
    EXPECT_EQ(console.Title(), "Create Printer");
    console.Screenshot("create_printer").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kCreatePrinter.number);
    // With kDefineProperties clicked, Create goes on to the new printer's details, and the page
    // titles are then read from that window.
    console.Fill(create_object::kName, "Color")
        .Click(create_object::kDefineProperties)
        .Click("Create");
    EXPECT_EQ(network.ClassOf("Color.Services.Acme"), "Printer");
    EXPECT_THAT(console.Rows(), Contains(testing::HasSubstr("Color")));
    EXPECT_EQ(console.Title(), "Printer : Color");
    EXPECT_THAT(PageTitles(), ElementsAre("Identification", "Assignments", "Configuration",
                                          "Notification", "Features", "See Also"));
    console.Press("Esc");
}

TEST_F(PrinterWindow, IdentificationIsWrittenOnOkAndItsAddressesOnlyStepped) {
    // Two addresses are stored so that a step has another one to reach. The length 10 is passed
    // with each string, since the first zero byte inside would otherwise end it.
    network.Set(kLaser, "Network Address",
                {Net_Address_T{0, std::string("\x01\x02\x03\x04\0\0\0\0\0\x07", 10)},
                 Net_Address_T{0, std::string("\x0A\0\0\0\0\0\0\0\0\x08", 10)}});
    OpenLaser().Screenshot("printer_identification");
    EXPECT_EQ(console.Text(identification::kName), kLaser);
    const int address = IdOf(printer::kIdentification, "Network Address");
    const std::string first = console.Text(address);
    EXPECT_TRUE(console.IsEnabled(SpinOf(address)));
    Arrow(SpinOf(address), true);
    EXPECT_NE(console.Text(address), first);
    console.Fill("Description", "The laser by the stairs").Fill("Department", "Sales");
    console.Click("OK");
    EXPECT_EQ(network.Value(kLaser, "Description"), "The laser by the stairs");
    // What is typed into the field Department is stored under the attribute name OU.
    EXPECT_EQ(network.Value(kLaser, "OU"), "Sales");
}

TEST_F(PrinterWindow, HelpOpensEachPagesOwnTopic) {
    OpenLaser();
    const std::pair<const char*, HelpContext> pages[] = {
        {"Identification", help::kPrinterIdentification},
        {"Assignments", help::kPrinterAssignments},
        {"Configuration", help::kPrinterConfiguration},
        {"Notification", help::kPrinterNotification},
        {"Features", help::kPrinterFeatures},
        {"Printer Status", help::kPrinterStatus},
    };
    // One window serves for all the pages in turn; the title added to the check tells which page
    // failed.
    for (const auto& [title, context] : pages) {
        console.Page(title).Press("F1");
        EXPECT_EQ(console.TakeHelp(), context.number) << title;
    }
    console.Press("Esc");
}

}  // namespace
