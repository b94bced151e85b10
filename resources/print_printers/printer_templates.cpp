#include "platform/resources/define.h"
#include "resources/controls/elements.h"
#include "resources/pagectl/elements.h"
#include "resources/print_printers/printers.h"

using namespace res;

namespace {

constexpr char kGridClass[] = "Club";

Element OkCancelHelp(int help) {
    return Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{help, "&Help"}};
}

/// A number that only the arrows change.
Element SpunNumber(int id, int spin, int digits) {
    return Row{Joined{Edit{id}.Chars(digits + 2).Fixed().ReadOnly(), Spin{spin}}, Space{}};
}

Element Short(const Element& field) {
    return Row{field, Space{}};
}

}  // namespace

namespace printer {
namespace {

const Dialog kCreate{
    kCreateTemplate, "Create Printer", [] {
        return CreationLayout({Form{{"Printer &Name:", NewNameEdit()}}}, "Create &Another Printer");
    }};

const Page kIdentify{kIdentifyTemplate, [] { return IdentificationLayout(kIdentification); }};

}  // namespace
}  // namespace printer

namespace printer_configuration {
namespace {

const Page kConfiguration{
    kTemplate, [] {
        return Column{
            Form{
                {"&Printer Type:", Row{DropList{kType}.Chars(18),
                                       Button{kCommunication, "&Communication..."}, Space{}}},
                {"&Banner Type:", Short(DropList{kBanner}.Chars(14).Fixed())},
                {"Service &Interval:", SpunNumber(kInterval, kIntervalSpin, 3)},
                {"Buffer &Size in KB:", SpunNumber(kBufferSize, kBufferSizeSpin, 2)},
                {"Starting &Form:", Short(Edit{kStartForm}.Chars(5).Fixed())},
                {"&Network Address Restriction:",
                 Row{Edit{kRestriction}.Chars(28).ReadOnly(), Button{kSetRestriction, "Se&t..."}}},
                {"Service &Mode for Forms:", DropList{kServiceMode}.Chars(44)},
            },
            Text{kUnreadable,
                 "You may not read this printer's configuration, so "
                 "its values cannot be shown."}};
    }};

}  // namespace
}  // namespace printer_configuration

namespace printer_port {
namespace {

Element Connection() {
    return Group{"Connection Type",
                 Column{Radio{kManualLoad, "&Manual Load (Remote from Print Server)"},
                        Radio{kAutoLoad, "&Auto Load (Local to Print Server)"}},
                 kConnectionGroup};
}

Element Interrupts(const char* useText) {
    return Group{"Interrupts",
                 Column{Radio{kUseInterrupts, useText}, Radio{kPolled, "Po&lled"},
                        Form{{Label{kInterruptLabel, "&Interrupt:"},
                              Short(DropList{kInterrupt}.Chars(5).Fixed())}}},
                 kInterruptGroup};
}

Element LineControl(const char* baudLabel) {
    return Group{"Line Control",
                 Column{Form{{baudLabel, SpunNumber(kBaudRate, kBaudRateSpin, 5)},
                             {"&Data Bits:", SpunNumber(kDataBits, kDataBitsSpin, 2)},
                             {"&Stop Bits:", SpunNumber(kStopBits, kStopBitsSpin, 3)},
                             {"Pa&rity:", SpunNumber(kParity, kParitySpin, 4)}},
                        CheckBox{kXonXoff, "Use &X-On/X-Off"}}};
}

const Dialog kParallel{kParallelTemplate, "Parallel Communication", [] {
                           return Column{Form{{"&Port:", Short(DropList{kPort}.Chars(8).Fixed())}},
                                         Interrupts("&Use Interrupts"), Connection(),
                                         OkCancelHelp(kHelp)};
                       }};

const Dialog kSerial{kSerialTemplate, "Serial Communication", [] {
                         return Column{Form{{"&Port:", Short(DropList{kPort}.Chars(8).Fixed())}},
                                       Row{Column{Interrupts("&Use Interrrupts"), Connection()},
                                           LineControl("&Baud Rate:")},
                                       OkCancelHelp(kHelp)};
                     }};

const Dialog kAio{kAioTemplate, "AIO Communication", [] {
                      return Column{
                          Form{{"&Port:", Short(Edit{kPort}.Chars(6).Fixed())},
                               {"Hardware &Type:", Short(Edit{kHardwareType}.Chars(6).Fixed())},
                               {"&Board Number:", Short(Edit{kBoard}.Chars(6).Fixed())}},
                          Connection(), LineControl("Ba&ud Rate:"), OkCancelHelp(kHelp)};
                  }};

const Dialog kAppleTalk{kAppleTalkTemplate, "AppleTalk Communication", [] {
                            return Column{Form{{"&Name:", Edit{kAppleName}.Chars(34)},
                                               {"&Type:", DropList{kAppleType}.Chars(34)},
                                               {"&Zone:", Edit{kAppleZone}.Chars(34)}},
                                          CheckBox{kPrintErrors, "Print Error &Messages"},
                                          CheckBox{kHidePrinter, "Hide &Printer"},
                                          OkCancelHelp(kHelp)};
                        }};

const Dialog kUnix{kUnixTemplate, "Unix Communication", [] {
                       return Column{Form{{"Host &Name:", Edit{kUnixHost}.Chars(34)},
                                          {"&Printer Name:", Edit{kUnixPrinter}.Chars(34)}},
                                     OkCancelHelp(kHelp)};
                   }};

}  // namespace
}  // namespace printer_port

namespace printer_assignments {
namespace {

const Page kAssignments{
    kTemplate, [] {
        return Column{
            Form{{"Print Server:", LongValue{kPrintServer}}},
            "Print &Queues:",
            Custom{kGridClass, kQueues}.Chars(56).Lines(8).Wide().Tall(),
            Buttons{Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}},
            Form{{"&Priority:", SpunNumber(kPriority, kPrioritySpin, 2)},
                 {"De&fault Print Queue:", DropList{kDefaultQueue}.With(CBS_SORT)}},
            Text{kUnreadable,
                 "You may not read this printer's assignments, so they cannot be shown."},
        };
    }};

const ColumnTitles kTitles{kQueues, {"Queue", "Priority"}};

}  // namespace
}  // namespace printer_assignments

namespace printer_features {
namespace {

const Page kFeatures{kTemplate, [] {
                         return Column{
                             Form{
                                 {kFields[0].label, MultiValuedEdit(kFields[0].editId)},
                                 {"&Memory in KB:", Short(Edit{kMemory}.Chars(12).Fixed())},
                                 {kFields[1].label, MultiValuedEdit(kFields[1].editId)},
                                 {kFields[2].label, MultiValuedEdit(kFields[2].editId)},
                             },
                             UnreadableFieldsNote(),
                         };
                     }};

}  // namespace
}  // namespace printer_features

namespace printer_notify {
namespace {

const Page kNotify{kTemplate, [] {
                       return Column{
                           "&Notification:",
                           Custom{kGridClass, kGrid}.Chars(56).Lines(8).Wide().Tall(),
                           Row{CheckBox{kJobOwner, "N&otify Print Job Owner"}, Space{},
                               Buttons{Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}}},
                           Group{"Notification Settings",
                                 Form{{"&First [in Minutes]:", SpunNumber(kFirst, kFirstSpin, 2)},
                                      {"N&ext [in Minutes]:", SpunNumber(kNext, kNextSpin, 2)}}},
                           Text{kUnreadable,
                                "You may not read this printer's notification list, so it cannot "
                                "be shown."},
                       };
                   }};

const ColumnTitles kTitles{kGrid, {"Notify", "First", "Next"}};

}  // namespace
}  // namespace printer_notify

namespace printer_status {
namespace {

Element Shown(int id, int chars) {
    return Short(Edit{id}.Chars(chars).Fixed().Disabled());
}

const Page kStatusPage{
    kTemplate, [] {
        return Column{
            Form{{"Status:", Edit{kStatus}.Disabled()},
                 {"Mounted Form:", Edit{kMountedForm}.Disabled()},
                 {"Service Mode:", Edit{kServiceMode}.Disabled()}},
            Group{"Current Job Information",
                  Form{{"Print Queue:", Edit{kQueue}.Disabled()},
                       {"Description:", Edit{kDescription}.Disabled()},
                       {"Job Number:", Shown(kJobNumber, 10)},
                       {"Form:", Shown(kForm, 6)},
                       {"Copies Requested:", Shown(kCopiesRequested, 6)},
                       {"Copies Complete:", Shown(kCopiesComplete, 6)},
                       {"Size of 1 Copy:", Shown(kCopySize, 12)},
                       {"Bytes Printed:", Shown(kBytesPrinted, 12)},
                       {"Percent Complete:",
                        Row{Edit{kPercent}.Chars(5).Fixed().Disabled(), "%", Space{}}}}},
            Buttons{Button{kAbortJob, "Abort &Job..."}, Button{kPause, "&Pause"},
                    Button{kStart, "&Start"}, Button{kMountForm, "&Mount Form..."},
                    Button{kEject, "&Eject Page"}},
        };
    }};

}  // namespace
}  // namespace printer_status

namespace mount_form {
namespace {

const Dialog kMountForm{kTemplate, "Mount  Form", [] {
                            return Column{
                                Form{{"&Container Name:", Edit{kContainer}.Chars(32).Disabled()}},
                                "Defined &Forms:", ListBox{kForms}.Chars(32).Lines(8).Tall(),
                                Form{{"Form &Number:", Short(Edit{kNumber}.Chars(6).Fixed())}},
                                OkCancelHelp(kHelp)};
                        }};

}  // namespace
}  // namespace mount_form

namespace {

const Strings kStrings{
    {str::kConfigurationPage, "Configuration"},
    {str::kFeaturesPage, "Features"},
    {str::kPrinterStatusPage, "Printer Status"},
    {str::kJobOwner, "(Print job owner)"},
    {str::kRemoteProgram, "PRTPORT"},
    {str::kBufferSizeTitle, "Print Buffer Size"},
    {str::kIntervalTitle, "Queue Polling Time"},
    {printer_features::kFields[0].options.caption, "Page Description Language"},
    {printer_features::kFields[1].options.caption, "Supported Type Faces"},
    {printer_features::kFields[2].options.caption, "Supported Cartridges"},
    {str::kPortTextTooLong, "The text does not fit in this field. Please enter a shorter one."},

    {str::kPrinterStates + 0, "Waiting for job"},
    {str::kPrinterStates + 1, "Waiting for form"},
    {str::kPrinterStates + 2, "Printing"},
    {str::kPrinterStates + 3, "Paused"},
    {str::kPrinterStates + 4, "Stopped"},
    {str::kPrinterStates + 5, "Mark/Eject"},
    {str::kPrinterStates + 6, "Ready to go down"},
    {str::kPrinterStates + 7, "Not Connected"},
    {str::kPrinterStates + 8, "Private"},
    {str::kPrinterTroubles + 1, "Offline"},
    {str::kPrinterTroubles + 2, "Out of Paper"},

    {str::kAppleTypes + 0, "LaserWriter"},
    {str::kAppleTypes + 1, "ImageWriter"},
    {str::kAppleTypes + 2, "LQ"},
    {str::kAppleTypes + 3, "DeskWriter"},
    {str::kAppleTypes + 4, "PaintWriter XL"},
    {str::kAppleTypes + 5, "PaintJet XL300"},
    {str::kBannerTypes + 0, "Text"},
    {str::kBannerTypes + 1, "Postscript"},
    {str::kPrinterTypes + 0, "Other/Unknown"},
    {str::kPrinterTypes + 1, "Parallel"},
    {str::kPrinterTypes + 2, "Serial"},
    {str::kPrinterTypes + 4, "AppleTalk"},
    {str::kPrinterTypes + 5, "UNIX"},
    {str::kPrinterTypes + 6, "AIO"},
    {str::kServiceModes + 0, "Change forms as needed"},
    {str::kServiceModes + 1, "Minimize form changes within print queues"},
    {str::kServiceModes + 2, "Service only currently mounted form"},
    {str::kServiceModes + 3, "Minimize form changes across print queues"},
    {str::kParallelPorts + 0, "LPT1"},
    {str::kParallelPorts + 1, "LPT2"},
    {str::kParallelPorts + 2, "LPT3"},
    {str::kSerialPorts + 0, "COM1"},
    {str::kSerialPorts + 1, "COM2"},
    {str::kSerialPorts + 2, "COM3"},
    {str::kSerialPorts + 3, "COM4"},
    {str::kBaudRates + 0, "  300"},
    {str::kBaudRates + 1, "  600"},
    {str::kBaudRates + 2, " 1200"},
    {str::kBaudRates + 3, " 2400"},
    {str::kBaudRates + 4, " 4800"},
    {str::kBaudRates + 5, " 9600"},
    {str::kBaudRates + 6, "19200"},
    {str::kBaudRates + 7, "38400"},
    {str::kDataBits + 0, " 5"},
    {str::kDataBits + 1, " 6"},
    {str::kDataBits + 2, " 7"},
    {str::kDataBits + 3, " 8"},
    {str::kStopBits + 0, "  1"},
    {str::kStopBits + 1, "1.5"},
    {str::kStopBits + 2, "  2"},
    {str::kParities + 0, "None"},
    {str::kParities + 1, "Even"},
    {str::kParities + 2, "Odd"},
    {str::kInterrupts + 0, " 3"},
    {str::kInterrupts + 1, " 4"},
    {str::kInterrupts + 2, " 5"},
    {str::kInterrupts + 3, " 6"},
    {str::kInterrupts + 4, " 7"},
    {str::kInterrupts + 5, "10"},
    {str::kInterrupts + 6, "11"},
    {str::kInterrupts + 7, "12"},
    {str::kInterrupts + 8, "14"},

    {str::kFormOutOfRange, "Form numbers must be in the range 0 to 255."},
    {str::kPrintServerNotResponding, "The print server is not responding. Printer status failed."},
    {str::kNotAttachedToPrintServer,
     "No attachment has been made to the print server. Printer status failed."},
    {str::kNotPrintServerOperator,
     "The user is not a print server operator. Printer status failed."},
    {str::kPrinterStatusError, "A printer status error has occurred."},
    {str::kNoPrinterTimer,
     "The system timer cannot be read. The printer status will not be updated."},
    {str::kAddQueueAnyway,
     "Do you want to add this queue to the printer?\n\nAn Error Occured while determining the "
     "queue type."},
    {str::kQueueIsReference,
     "The queue, %s, is a Bindery Queue Reference.  To configure this queue to be serviced by "
     "this printer, you will be required to log in to the server, %s, as a supervisor "
     "equivalent."},
};

}  // namespace
