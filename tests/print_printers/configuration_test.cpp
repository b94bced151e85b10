/*
 * Checks how a printer's Configuration page turns a stored QXPS_PConfig record into fields and
 * back again. Tests put a record in place with SetConfiguration, or remove it to get the defaults,
 * then work the page and read the outcome with StoredConfiguration. Some choices depend on others:
 * a new printer type may open a port dialog first, and a type without a port blanks and disables
 * what belongs to one. The last tests cover missing rights and the keyboard.
 */
#include <cstring>

#include "platform/windows/input.h"
#include "resources/print_printers/printers.h"
#include "tests/print_printers/printer_fixture.h"

namespace {

using namespace printer_configuration;
using testing::ElementsAre;

class ConfigurationPage : public PrinterTest {
protected:
    // Builds a serial record whose values differ from the parallel defaults, such as a buffer of
    // 10 instead of 3, so a field that fell back to its default would show.
    static QXPS_PConfig Serial() {
        QXPS_PConfig record;
        // The whole record is cleared first, because it is later compared byte by byte and unset
        // bytes must have a known value.
        std::memset(&record, 0, sizeof record);
        record.printerType = PrinterType::kSerial;
        record.startForm = 7;
        record.bufferSize = 10;
        record.serviceMode = 2;
        record.pollInterval = 30;
        record.bannerType = 1;
        // Port members that are not named here become zero.
        record.port = {.port = 1,
                       .connectionType = 1,
                       .interrupt = 4,
                       .baudRate = 6,
                       .dataBits = 7,
                       .parity = 2};
        return record;
    }
};

TEST_F(ConfigurationPage, APrinterWithoutOneShowsTheParallelDefaultsAndWritesNothingUnchanged) {
    network.Set(kLaser, "Printer Configuration", {});
    // Taken after the record is removed and before the page opens, so that it would reveal any
    // write by the page itself.
    const std::string before = network.Snapshot();
    OpenLaser("Configuration").Screenshot("printer_configuration");
    EXPECT_EQ(console.Text(kType), "Parallel");
    EXPECT_EQ(console.Text(kBufferSize), "3");
    EXPECT_EQ(console.Text(kInterval), "15");
    EXPECT_EQ(console.Text(kStartForm), "0");
    EXPECT_EQ(console.Text(kServiceMode), "Change forms as needed");
    EXPECT_EQ(console.Text(kBanner), "Text");
    EXPECT_TRUE(console.IsEnabled(kCommunication));
    // Showing defaults does not count as a change, so there is nothing for OK to store.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Press("Esc");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(ConfigurationPage, AStoredRecordIsReadAndWrittenBackByteForByte) {
    QXPS_PConfig record = Serial();
    // Bytes that no field names, and those beyond the type's fields, stay as they were.
    record.reserved1 = {1, 2, 3, 4};
    // These two bytes lie outside the fields of a serial record. They must survive, so the page
    // has to edit the record it read and not build a new one.
    record.bytes[500] = 0x5A;
    record.bytes[1023] = 0xA5;
    SetConfiguration(record);
    OpenLaser("Configuration");
    EXPECT_EQ(console.Text(kType), "Serial");
    EXPECT_EQ(console.Text(kBufferSize), "10");
    EXPECT_EQ(console.Text(kInterval), "30");
    EXPECT_EQ(console.Text(kStartForm), "7");
    // The banner and the service mode are stored as numbers: 1 reads Postscript here, and 2 is the
    // mode for the mounted form.
    EXPECT_EQ(console.Text(kBanner), "Postscript");
    EXPECT_EQ(console.Text(kServiceMode), "Service only currently mounted form");
    // The buffer's arrows go from 20 down to 3.
    Arrow(kBufferSizeSpin, false);
    // One step and the step back touch the field yet leave 10, so what OK stores must equal what
    // was read.
    Arrow(kBufferSizeSpin, true);
    console.Click("OK");
    const QXPS_PConfig stored = StoredConfiguration().value();
    // Comparing the whole memory also covers the reserved bytes and the two marked ones, which no
    // field shows.
    EXPECT_EQ(std::memcmp(&stored, &record, sizeof record), 0);
}

TEST_F(ConfigurationPage, TheSettingsAreStoredAsShown) {
    network.Set(kLaser, "Printer Configuration", {});
    OpenLaser("Configuration");
    // Twenty steps from 3 would reach 23, but the field stops at its upper limit of 20.
    for (int step = 0; step < 20; ++step) Arrow(kBufferSizeSpin, false);
    EXPECT_EQ(console.Text(kBufferSize), "20");
    // The same direction flag that lowers the buffer size lowers the interval, from 15 to 14.
    Arrow(kIntervalSpin, true);
    console.Choose(kBanner, "Postscript").Choose(kServiceMode, "Minimize form changes across");
    const int beeps = BeepCount();
    console.Fill(kStartForm, "300");
    // After 30 a second zero would make 300, above the limit of 255, so that key is refused with a
    // beep.
    EXPECT_EQ(console.Text(kStartForm), "30");
    EXPECT_GT(BeepCount(), beeps);
    // 255 is the largest number that is accepted, and it is taken without being cut.
    console.Fill(kStartForm, "255");
    console.Click("OK");
    const QXPS_PConfig stored = StoredConfiguration().value();
    EXPECT_EQ(stored.printerType, PrinterType::kParallel);
    EXPECT_EQ(stored.bufferSize, 20);
    EXPECT_EQ(stored.pollInterval, 14);
    EXPECT_EQ(stored.bannerType, 1);
    EXPECT_EQ(stored.serviceMode, 3);
    EXPECT_EQ(stored.startForm, 255);
    // Neither the program name nor interrupt 7 was entered. A printer without a record gets them
    // from the parallel defaults when the page is first stored.
    EXPECT_EQ(FieldText(stored.remoteProgram), "PRTPORT");
    EXPECT_EQ(stored.port.interrupt, 7);
}

TEST_F(ConfigurationPage, ATypeChangeAsksForThePortAndCancelKeepsTheOldRecord) {
    SetConfiguration(Serial());
    // Choosing another type opens its port dialog at once, without a click on the communication
    // button.
    OpenLaser("Configuration").Choose(kType, "AppleTalk");
    EXPECT_EQ(console.Title(), "AppleTalk Communication");
    // The name offered is the printer's own, without its context.
    EXPECT_EQ(console.Text(printer_port::kAppleName), "Laser");
    EXPECT_EQ(console.Text(printer_port::kAppleType), "LaserWriter");
    EXPECT_EQ(console.Text(printer_port::kAppleZone), "*");
    EXPECT_TRUE(console.IsChecked(printer_port::kPrintErrors));
    EXPECT_FALSE(console.IsChecked(printer_port::kHidePrinter));
    console.Click("Cancel");
    // The type goes back together with the port, so the record cannot end up with a new type and
    // an old port.
    EXPECT_EQ(console.Text(kType), "Serial");
    // Nothing has changed, and the Serial port is offered again.
    EXPECT_FALSE(console.IsEnabled("OK"));
    console.Click(kCommunication);
    EXPECT_EQ(console.Title(), "Serial Communication");
    console.Click("Cancel").Press("Esc");
}

TEST_F(ConfigurationPage, ATypeWithoutAPortKeepsWhatTheOtherFieldsShow) {
    // The address is ten bytes with zeros among them. The length is given because a string made
    // from the bare literal would end at the first zero.
    network.Set(kLaser, "Network Address Restriction",
                {Net_Address_T{0, std::string("\x01\x02\x03\x04\0\0\0\0\0\x07", 10)}});
    SetConfiguration(Serial());
    OpenLaser("Configuration");
    EXPECT_FALSE(console.Text(kRestriction).empty());
    console.Choose(kType, "ZUZ");
    // The title is still the page's own: this type has no port, so no dialog opens.
    EXPECT_EQ(console.Title(), "Printer : Laser");
    EXPECT_FALSE(console.IsEnabled(kCommunication));
    EXPECT_FALSE(console.IsEnabled(kSetRestriction));
    EXPECT_EQ(console.Text(kRestriction), "");
    console.Click("OK");
    const QXPS_PConfig stored = StoredConfiguration().value();
    EXPECT_EQ(stored.printerType, PrinterType::kZuz);
    // The serial record had connection type 1 and baud rate code 6. Both are cleared, so no part
    // of the old port remains.
    EXPECT_EQ(stored.port.connectionType, 0);
    EXPECT_EQ(stored.port.baudRate, 0);
    // As the page showed them.
    EXPECT_EQ(stored.startForm, 7);
    EXPECT_EQ(stored.bufferSize, 10);
    EXPECT_EQ(stored.serviceMode, 2);
    EXPECT_EQ(stored.pollInterval, 30);
    EXPECT_EQ(stored.bannerType, 1);
}

TEST_F(ConfigurationPage, TheRestrictionStartsAsAnyAddressAndReplacesTheStoredOne) {
    // Two addresses are stored at first, so the test can tell replacing the list from adding to
    // it.
    network.Set(kLaser, "Network Address Restriction",
                {Net_Address_T{0, std::string("\x01\x02\x03\x04\0\0\0\0\0\x07", 10)},
                 Net_Address_T{0, std::string("\x05\x06\x07\x08\0\0\0\0\0\x09", 10)}});
    OpenLaser("Configuration").Click(kSetRestriction);
    EXPECT_EQ(console.Title(), "IPX/SPX");
    console.Screenshot("printer_restriction").Click("OK");
    EXPECT_THAT(console.Text(kRestriction), testing::HasSubstr("FFFFFFFF"));
    console.Click("OK");
    // Exactly one value may remain. Its 20 hexadecimal digits are ten bytes of 0xFF, which stand
    // for any address.
    EXPECT_THAT(network.Values(kLaser, "Network Address Restriction"),
                ElementsAre(testing::StartsWith("0:FFFFFFFFFFFFFFFFFFFF")));
}

TEST_F(ConfigurationPage, WithoutTheRightToModifyItEveryControlIsDisabled) {
    network.LogInAs("Carla.Sales.Acme");
    console.Restart();
    OpenLaser("Configuration");
    for (const int id : {kType, kCommunication, kBanner, kInterval, kIntervalSpin, kBufferSize,
                         kBufferSizeSpin, kStartForm, kSetRestriction, kServiceMode}) {
        EXPECT_FALSE(console.IsEnabled(id)) << id;
    }
    EXPECT_EQ(console.Text(kRestriction), "");
    console.Press("Esc");
}

TEST_F(ConfigurationPage, AConfigurationThatMayNotBeReadShowsNoValues) {
    SetConfiguration(Serial());
    // A grant of 0 on this one attribute leaves Carla without the right to read it.
    network.Grant(kLaser, "Carla.Sales.Acme", 0, "Printer Configuration");
    network.LogInAs("Carla.Sales.Acme");
    console.Restart();
    OpenLaser("Configuration").Screenshot("printer_configuration_unreadable");
    EXPECT_NE(console.TryFind(kUnreadable), HWND{});
    for (const int id : {kType, kBanner, kInterval, kBufferSize, kStartForm, kServiceMode}) {
        // The fields are blank and do not show the defaults. Those would look like a printer that
        // has no record yet.
        EXPECT_EQ(console.Text(id), "") << id;
        EXPECT_FALSE(console.IsEnabled(id)) << id;
    }
    console.Press("Esc");

    network.LogInAs("Admin.Acme");
    console.Restart();
    OpenLaser("Configuration");
    EXPECT_EQ(console.TryFind(kUnreadable), HWND{});
    // The record was there all along: a user who may read it sees the buffer of 10.
    EXPECT_EQ(console.Text(kBufferSize), "10");
}

TEST_F(ConfigurationPage, TheKeyboardReachesTheSpunFieldsAndStepsThem) {
    network.Set(kLaser, "Printer Configuration", {});
    // With the list of pages in the focus, as after turning to the page.
    OpenLaser("Configuration").Press("Alt+S");
    EXPECT_TRUE(console.HasFocus(kBufferSize));
    console.Press("Up Up Down");
    // From the default of 3 the keys go to 4, 5 and back to 4.
    EXPECT_EQ(console.Text(kBufferSize), "4");
    // Clicking the type opens its list, and Esc closes only that list. The page stays open for
    // Alt+I, and Down then lowers the interval from 15 to 14.
    console.Click(kType).Press("Esc Alt+I Down");
    EXPECT_TRUE(console.HasFocus(kInterval));
    EXPECT_EQ(console.Text(kInterval), "14");
    // End and BackSpace remove the 0 that is shown, so that typing gives 100.
    console.Press("Alt+F End BackSpace").Type("100");
    EXPECT_EQ(console.Text(kStartForm), "100");
    console.Click("OK");
    const QXPS_PConfig stored = StoredConfiguration().value();
    EXPECT_EQ(stored.bufferSize, 4);
    EXPECT_EQ(stored.pollInterval, 14);
    EXPECT_EQ(stored.startForm, 100);
}

}  // namespace
