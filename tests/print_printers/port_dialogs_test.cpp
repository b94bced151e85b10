/*
 * Checks the dialogs that hold a printer's port settings, one for each type that has a port. They
 * open from the Configuration page, either by its communication button or by choosing another
 * type. A dialog's OK hands its settings to the page, and only the page's own OK stores the
 * record, which is why two clicks on OK often follow each other. Cancel in a dialog also takes
 * back the change of type. The tests then read the codes in the stored record, or check that
 * refused text left it alone.
 */
#include "platform/windows/clipboard.h"
#include "resources/print_printers/printers.h"
#include "tests/print_printers/printer_fixture.h"

namespace {

using namespace printer_port;
using printer_configuration::kCommunication;
using printer_configuration::kType;
using testing::ElementsAre;

class PortDialogs : public PrinterTest {
protected:
    // Returns the console with the port dialog of the new type already open, so calls can be
    // chained. The type must differ from the printer's present one, since it is the change that
    // opens the dialog.
    Console& ChooseType(std::string_view type) {
        return OpenLaser("Configuration").Choose(kType, type);
    }
};

TEST_F(PortDialogs, AParallelPortIsStoredAndShownAgain) {
    // The printer is a parallel one already, so the button is used and not a change of type.
    OpenLaser("Configuration").Click(kCommunication);
    EXPECT_EQ(console.Title(), "Parallel Communication");
    console.Screenshot("parallel_port").Press("F1");
    EXPECT_EQ(console.TakeHelp(), help::kParallelPort.number);
    EXPECT_THAT(console.Items(kPort), ElementsAre("LPT1", "LPT2", "LPT3"));
    // The sample's laser waits for its interrupt.
    EXPECT_TRUE(console.IsChecked(kUseInterrupts));
    EXPECT_EQ(console.Text(kInterrupt), " 7");
    console.Click(kPolled);
    EXPECT_FALSE(console.IsEnabled(kInterrupt));
    // The field is blank while the port is polled, but the interrupt is only hidden and not
    // forgotten.
    EXPECT_EQ(console.Text(kInterrupt), "");
    // Choosing interrupts again shows the one that the record holds.
    console.Click(kUseInterrupts);
    EXPECT_EQ(console.Text(kInterrupt), " 7");
    console.Choose(kInterrupt, "11").Choose(kPort, "LPT3").Click(kManualLoad).Click("OK");
    // The first OK closed the dialog, and this one stores the page.
    console.Click("OK");
    const QXPS_PConfig stored = StoredConfiguration().value();
    // Ports are stored by their place in the list, counted from 0, so LPT3 is 2.
    EXPECT_EQ(stored.port.port, 2);
    EXPECT_EQ(stored.port.useInterrupts, 1);
    EXPECT_EQ(stored.port.interrupt, 11);
    EXPECT_EQ(stored.port.connectionType, 0);
}

TEST_F(PortDialogs, ASerialPortHasItsLineControl) {
    ChooseType("Serial");
    EXPECT_EQ(console.Title(), "Serial Communication");
    console.Screenshot("serial_port");
    EXPECT_THAT(console.Items(kPort), ElementsAre("COM1", "COM2", "COM3", "COM4"));
    // These are the settings offered for a new serial port. The steps below start from them.
    EXPECT_EQ(console.Text(kBaudRate), " 9600");
    EXPECT_EQ(console.Text(kDataBits), " 8");
    EXPECT_EQ(console.Text(kStopBits), "  1");
    EXPECT_EQ(console.Text(kParity), "None");
    Arrow(kBaudRateSpin, true);
    Arrow(kDataBitsSpin, false);
    Arrow(kStopBitsSpin, true);
    Arrow(kParitySpin, true);
    // Two steps from None reach the parity with code 2.
    Arrow(kParitySpin, true);
    console.Click(kXonXoff).Choose(kPort, "COM2").Click("OK").Click("OK");
    const QXPS_PConfig stored = StoredConfiguration().value();
    EXPECT_EQ(stored.printerType, PrinterType::kSerial);
    EXPECT_EQ(stored.port.port, 1);
    EXPECT_EQ(stored.port.baudRate, 6);
    // The data bits are stored as the number itself, whereas the stop bits below are a code: one
    // step on from "1" gives 1.
    EXPECT_EQ(stored.port.dataBits, 7);
    EXPECT_EQ(stored.port.stopBits, 1);
    EXPECT_EQ(stored.port.parity, 2);
    EXPECT_EQ(stored.port.xonXoff, 1);
    // The interrupt was not touched, so this is the one that the dialog offers for a serial port.
    EXPECT_EQ(stored.port.interrupt, 4);
}

TEST_F(PortDialogs, AnAioPortCodesItsNumbersAndRefusesOnesAbove255) {
    ChooseType("AIO");
    EXPECT_EQ(console.Title(), "AIO Communication");
    console.Screenshot("aio_port");
    EXPECT_EQ(console.Text(kBaudRate), " 9600");
    EXPECT_EQ(console.Text(kHardwareType), "1");
    // 25 is still allowed, but the 6 makes it 256, one more than a byte can hold, and the message
    // comes while typing.
    console.Fill(kPort, "25").Type("6").Answer("invalid characters, or the value is too large");
    // The number is still in the field after the message, so OK has to refuse it again.
    console.Click("OK").Answer("invalid characters, or the value is too large");
    EXPECT_EQ(console.Title(), "AIO Communication");
    // Pasted, what is no number is refused, and not taken as 0.
    console.Fill(kPort, "");
    // Pasting gets round the check on single keys. The digit stands first in one text and last in
    // the other, so reading only the leading digits would not be enough.
    for (const std::string_view pasted : {"1a", "b2"}) {
        SetClipboardText(pasted);
        console.Fill(kBoard, "").Press("Ctrl+V").Click("OK").Answer("invalid characters");
        EXPECT_EQ(console.Title(), "AIO Communication");
        // The refused text stays in the field for the user to correct.
        EXPECT_EQ(console.Text(kBoard), pasted);
    }
    console.Fill(kBoard, "12");
    // Odd comes after Even in the list, and is coded 1.
    Arrow(kParitySpin, true);
    Arrow(kParitySpin, true);
    Arrow(kBaudRateSpin, true);
    console.Click("OK").Click("OK");
    const QXPS_PConfig stored = StoredConfiguration().value();
    // The port field was left empty, and that is stored as 0.
    EXPECT_EQ(stored.aio.port, 0);
    EXPECT_EQ(stored.aio.board, 12);
    EXPECT_EQ(stored.aio.parity, 1);
    // The baud rate is a code too: 15 is one step on from 9600.
    EXPECT_EQ(stored.aio.baudCode, 15);
    EXPECT_EQ(stored.aio.dataBits, 3);
    EXPECT_EQ(stored.aio.connectionType, 1);
}

TEST_F(PortDialogs, AppleTalkAndUnixTextsAreStored) {
    ChooseType("AppleTalk").Screenshot("appletalk_port");
    console.Fill(kAppleName, "Front Desk").Choose(kAppleType, "DeskWriter");
    // Printing of errors starts out checked and hiding starts out unchecked, so one click on each
    // reverses both.
    console.Fill(kAppleZone, "Sales").Click(kHidePrinter).Click(kPrintErrors).Click("OK");
    console.Click("OK");
    QXPS_PConfig stored = StoredConfiguration().value();
    EXPECT_EQ(FieldText(stored.apple.name), "Front Desk");
    EXPECT_EQ(FieldText(stored.apple.type), "DeskWriter");
    EXPECT_EQ(FieldText(stored.apple.zone), "Sales");
    EXPECT_EQ(stored.apple.hidePrinter, 1);
    EXPECT_EQ(stored.apple.printErrors, 0);

    // A type that is not among the list's leaves it without a choice.
    std::ranges::copy(std::string_view("Plotter\0", 8), stored.apple.type.begin());
    // The length of 8 takes in the closing zero. Without it the end of the old DeskWriter would
    // follow Plotter directly, and the type would read as "Plotterter".
    SetConfiguration(stored);
    OpenLaser("Configuration").Click(kCommunication);
    EXPECT_EQ(console.Text(kAppleType), "");
    // Leaving by Cancel keeps the blank choice from replacing the stored type.
    console.Click("Cancel");

    console.Choose(kType, "UNIX").Screenshot("unix_port");
    console.Fill(kUnixHost, "lpd.acme.example").Fill(kUnixPrinter, "lp0").Click("OK");
    console.Click("OK");
    stored = StoredConfiguration().value();
    EXPECT_EQ(stored.printerType, PrinterType::kUnix);
    EXPECT_EQ(FieldText(stored.remote.host), "lpd.acme.example");
    EXPECT_EQ(FieldText(stored.remote.printer), "lp0");
}

TEST_F(PortDialogs, AUnixTextThatDoesNotFitItsBytesIsRefused) {
    std::string host;
    // Each pass adds one character of two UTF-8 bytes, so the name has 200 characters but 400
    // bytes.
    for (int count = 0; count < 200; ++count) host += "\xC3\xA9";
    ChooseType("UNIX").Fill(kUnixHost, host).Fill(kUnixPrinter, "lp0").Click("OK");
    console.Answer("does not fit");
    EXPECT_EQ(console.Title(), "Unix Communication");
    console.Click("Cancel");
    // Cancel also undoes the choice of UNIX, so the printer is a parallel one again.
    EXPECT_EQ(console.Text(kType), "Parallel");
    console.Press("Esc");
}

/// A tab or a control character pasted into a port's text is refused at OK, and not stored.
TEST_F(PortDialogs, APastedControlCharacterInAPortTextIsRefused) {
    // One case: the type to choose, the text field to paste into, and the title that shows the
    // dialog is still open.
    struct Text {
        std::string_view type;
        int field;
        std::string_view title;
    };
    const Text texts[] = {
        {"AppleTalk", kAppleName, "AppleTalk Communication"},
        {"AppleTalk", kAppleZone, "AppleTalk Communication"},
        {"UNIX", kUnixHost, "Unix Communication"},
        {"UNIX", kUnixPrinter, "Unix Communication"},
    };
    // Taken once before all the cases, so that a write in any of them would show at the end.
    const std::string unchanged = network.Snapshot();
    for (const Text& text : texts) {
        // Names the field in a failure message, since the cases share the same checks.
        SCOPED_TRACE(text.field);
        ChooseType(text.type);
        // One text has a tab in the middle and the other ends in an escape character, so both
        // places are covered.
        for (const std::string_view pasted : {"Front\tDesk", "lp\x1b"}) {
            SetClipboardText(pasted);
            console.Fill(text.field, "").Press("Ctrl+V").Click("OK").Answer("invalid characters");
            EXPECT_EQ(console.Title(), text.title);
            EXPECT_EQ(console.Text(text.field), pasted);
        }
        // Cancel brings back the old type, so the page has no change left and Esc can close it for
        // the next case.
        console.Click("Cancel").Press("Esc");
    }
    EXPECT_EQ(network.Snapshot(), unchanged);
}

TEST_F(PortDialogs, HelpOpensEachPortsTopic) {
    const std::pair<const char*, HelpContext> ports[] = {
        {"Serial", help::kSerialPort},
        {"AIO", help::kAioPort},
        {"AppleTalk", help::kAppleTalkPort},
        {"UNIX", help::kUnixPort},
    };
    OpenLaser("Configuration");
    for (const auto& [type, context] : ports) {
        console.Choose(kType, type).Press("F1");
        EXPECT_EQ(console.TakeHelp(), context.number) << type;
        // Cancel returns to the parallel type, so the next choice is a change again and opens its
        // dialog.
        console.Click("Cancel");
    }
    console.Press("Esc");
}

}  // namespace
