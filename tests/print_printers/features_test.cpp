/*
 * Checks a printer's Features page: what its fields show, which keys they accept and what OK
 * stores. Fields with several values show one at a time, while the memory is a single number that
 * is checked both as it is typed and at OK. The last test opens the page as a user who may only
 * look.
 */
#include "platform/windows/input.h"
#include "resources/pagectl/fields.h"
#include "resources/print_printers/printers.h"
#include "tests/print_printers/printer_fixture.h"

namespace {

using namespace printer_features;
using testing::ElementsAre;

class Features : public PrinterTest {};

TEST_F(Features, LanguagesMemoryTypeFacesAndCartridgesAreWrittenOnOk) {
    network.Set(kLaser, "Page Description Language", {"PostScript", "PCL"});
    OpenLaser("Features").Screenshot("printer_features");
    const int languages = IdOf(kFields, "Page Description Language");
    EXPECT_EQ(console.Text(languages), "PostScript");
    EXPECT_EQ(console.Text(kMemory), "4096");
    // Down moves to the next stored value and changes none, so both languages must still be there
    // in the same order after OK.
    console.Click(languages).Press("Down");
    EXPECT_EQ(console.Text(languages), "PCL");

    const int beeps = BeepCount();
    console.Fill(kMemory, "8x192");
    // The x is refused with a beep, and the digits on either side of it join to 8192.
    EXPECT_EQ(console.Text(kMemory), "8192");
    EXPECT_GT(BeepCount(), beeps);
    // Typing over the value shown replaces that one.
    console.Fill(IdOf(kFields, "Supported Typefaces"), "Palatino");
    console.Fill(IdOf(kFields, "Cartridge"), "Barcodes");
    console.Click("OK");
    EXPECT_THAT(network.Values(kLaser, "Page Description Language"),
                ElementsAre("PostScript", "PCL"));
    EXPECT_EQ(network.Value(kLaser, "Memory"), "8192");
    EXPECT_THAT(network.Values(kLaser, "Supported Typefaces"),
                testing::UnorderedElementsAre("Palatino", "Helvetica", "Times"));
    EXPECT_EQ(network.Value(kLaser, "Cartridge"), "Barcodes");
}

TEST_F(Features, AnEmptiedMemoryRemovesItsValueAndOneTooLargeIsRefused) {
    // Digits alone pass the check while typing, so the size of the number is judged at OK. The
    // page then stays open with the old 4096 still stored.
    OpenLaser("Features").Fill(kMemory, "99999999999").Click("OK");
    console.Answer("too large");
    EXPECT_EQ(network.Value(kLaser, "Memory"), "4096");
    console.Fill(kMemory, "").Click("OK");
    // An empty field removes the value from the printer and does not store 0.
    EXPECT_THAT(network.Values(kLaser, "Memory"), testing::IsEmpty());
}

TEST_F(Features, AUserWhoMayNotWriteThePrinterSeesItReadOnly) {
    network.LogInAs("Carla.Sales.Acme");
    console.Restart();
    OpenLaser("Features");
    EXPECT_TRUE(IsWindowEnabled(console.Find(kMemory)));
    // The field is read-only but enabled.
    EXPECT_NE(GetWindowStyle(console.Find(kMemory)) & ES_READONLY, 0u);
    console.Press("Esc");
}

}  // namespace
