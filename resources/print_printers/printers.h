#pragma once

// The printer's creation dialog, its details window's pages and the dialogs that they open.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace printer {

inline constexpr char kCreateTemplate[] = "DIALOGPRINTER";
inline constexpr char kIdentifyTemplate[] = "PRT_IDENTIFY";

inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description :", "Description", 207, {.maxLength = 255}),
    SteppedValues("Network &Address:", "Network Address", 208),
    MultiValued("&Location:", "L", 210, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 213),
    MultiValued("&Organization:", "O", 216),
};

}  // namespace printer

namespace printer_configuration {

inline constexpr char kTemplate[] = "CONFIGURATION";
inline constexpr int kType = 2610;
inline constexpr int kCommunication = 2611;
inline constexpr int kBufferSize = 2612;
inline constexpr int kBufferSizeSpin = 2613;
inline constexpr int kStartForm = 2614;
inline constexpr int kServiceMode = 2615;
inline constexpr int kInterval = 2616;
inline constexpr int kIntervalSpin = 2617;
inline constexpr int kBanner = 2618;
inline constexpr int kRestriction = 2552;
inline constexpr int kSetRestriction = 2553;
/// Shown instead of the values when the user may not read them.
inline constexpr int kUnreadable = 2619;

}  // namespace printer_configuration

/// The dialogs of the printer's port: each has those of these controls that its kind needs.
namespace printer_port {

inline constexpr char kParallelTemplate[] = "PRT_PARCOMM";
inline constexpr char kSerialTemplate[] = "PRT_SERCOMM";
inline constexpr char kAioTemplate[] = "PRT_AIOCOMM";
inline constexpr char kAppleTalkTemplate[] = "PRT_APLCOMM";
inline constexpr char kUnixTemplate[] = "PRT_UNXCOMM";

/// A list of ports, or the AIO board's port number.
inline constexpr int kPort = 2620;
inline constexpr int kUseInterrupts = 2621;
inline constexpr int kInterruptLabel = 2622;
inline constexpr int kInterrupt = 2623;
inline constexpr int kPolled = 2648;
inline constexpr int kInterruptGroup = 2639;
inline constexpr int kConnectionGroup = 2647;
inline constexpr int kAutoLoad = 2649;
inline constexpr int kManualLoad = 2638;
inline constexpr int kBaudRate = 2626;
inline constexpr int kBaudRateSpin = 2627;
inline constexpr int kDataBits = 2629;
inline constexpr int kDataBitsSpin = 2630;
inline constexpr int kStopBits = 2632;
inline constexpr int kStopBitsSpin = 2633;
inline constexpr int kParity = 2635;
inline constexpr int kParitySpin = 2636;
inline constexpr int kXonXoff = 2637;
inline constexpr int kHardwareType = 2550;
inline constexpr int kBoard = 2551;
inline constexpr int kAppleName = 2640;
inline constexpr int kAppleType = 2641;
inline constexpr int kAppleZone = 2642;
inline constexpr int kHidePrinter = 2643;
inline constexpr int kPrintErrors = 2644;
inline constexpr int kUnixHost = 2645;
inline constexpr int kUnixPrinter = 2646;
inline constexpr int kHelp = 271;

}  // namespace printer_port

namespace printer_assignments {

inline constexpr char kTemplate[] = "PRT_CONNECTION";
inline constexpr int kPrintServer = 2408;
/// Also the column titles.
inline constexpr int kQueues = 2409;
inline constexpr int kPriority = 2411;
inline constexpr int kPrioritySpin = 2413;
inline constexpr int kDefaultQueue = 2412;
inline constexpr int kAdd = 273;
inline constexpr int kDelete = 275;
/// Shown beside the empty list when the user may not read the assignments.
inline constexpr int kUnreadable = 2414;

}  // namespace printer_assignments

namespace printer_features {

inline constexpr char kTemplate[] = "PFEATURES";

inline constexpr Field kFields[] = {
    MultiValued("&Page Description Language:", "Page Description Language", 2650, {.caption = 730}),
    MultiValued("&Supported Type Faces:", "Supported Typefaces", 2654, {.caption = 732}),
    MultiValued("Supported &Cartridges:", "Cartridge", 2657, {.caption = 731}),
};
inline constexpr int kMemory = 2653;

}  // namespace printer_features

namespace printer_notify {

inline constexpr char kTemplate[] = "NOTIFY";
/// Also the column titles.
inline constexpr int kGrid = 2510;
inline constexpr int kFirst = 2514;
inline constexpr int kNext = 2515;
inline constexpr int kFirstSpin = 2516;
inline constexpr int kNextSpin = 2517;
inline constexpr int kJobOwner = 2519;
inline constexpr int kAdd = 273;
inline constexpr int kDelete = 275;
/// Shown beside the empty list when the user may not read it.
inline constexpr int kUnreadable = 2518;

}  // namespace printer_notify

namespace printer_status {

inline constexpr char kTemplate[] = "PSTATUS";
inline constexpr int kStatus = 2300;
inline constexpr int kMountedForm = 2301;
inline constexpr int kServiceMode = 2302;
inline constexpr int kQueue = 2303;
inline constexpr int kDescription = 2304;
inline constexpr int kJobNumber = 2305;
inline constexpr int kForm = 2306;
inline constexpr int kCopiesRequested = 2307;
inline constexpr int kCopiesComplete = 2308;
inline constexpr int kCopySize = 2309;
inline constexpr int kBytesPrinted = 2310;
inline constexpr int kPercent = 2311;
inline constexpr int kPause = 2312;
inline constexpr int kStart = 2313;
inline constexpr int kAbortJob = 2314;
inline constexpr int kMountForm = 2315;
inline constexpr int kEject = 2316;

}  // namespace printer_status

namespace mount_form {

inline constexpr char kTemplate[] = "MOUNT_FORM";
inline constexpr int kContainer = 2330;
inline constexpr int kForms = 2332;
inline constexpr int kNumber = 2333;
inline constexpr int kHelp = 271;

}  // namespace mount_form

namespace str {

inline constexpr int kConfigurationPage = 655;
/// The name of the attribute defines it.
inline constexpr int kNotificationPage = 190;
inline constexpr int kFeaturesPage = 2193;
inline constexpr int kPrinterStatusPage = 2196;
/// The queues' library defines it, as the title of their page of the same name.
inline constexpr int kPrinterAssignmentsPage = 2192;

inline constexpr int kJobOwner = 62;
inline constexpr int kRemoteProgram = 745;
inline constexpr int kBufferSizeTitle = 2194;
inline constexpr int kIntervalTitle = 2195;
inline constexpr int kPortTextTooLong = 2735;

// The first of each list's texts, which follow each other in their order.
inline constexpr int kPrinterStates = 2060;
inline constexpr int kPrinterTroubles = 2070;
inline constexpr int kAppleTypes = 2080;
inline constexpr int kAppleTypeCount = 6;
inline constexpr int kBannerTypes = 2090;
/// The print layout defines the text of ZUZ printers among them.
inline constexpr int kPrinterTypes = 2100;
inline constexpr int kServiceModes = 2110;
inline constexpr int kParallelPorts = 2120;
inline constexpr int kSerialPorts = 2123;
inline constexpr int kBaudRates = 2130;
inline constexpr int kDataBits = 2140;
inline constexpr int kStopBits = 2150;
inline constexpr int kParities = 2160;
inline constexpr int kInterrupts = 2163;

inline constexpr int kFormOutOfRange = 747;
inline constexpr int kPrintServerNotResponding = 748;
inline constexpr int kNotAttachedToPrintServer = 749;
inline constexpr int kNotPrintServerOperator = 750;
inline constexpr int kPrinterStatusError = 751;
inline constexpr int kNoPrinterTimer = 752;

inline constexpr int kAddQueueAnyway = 2714;
inline constexpr int kQueueIsReference = 2715;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreatePrinter{14003};
inline constexpr HelpContext kPrinterIdentification{14006};
inline constexpr HelpContext kPrinterAssignments{14007};
inline constexpr HelpContext kPrinterNotification{14008};
inline constexpr HelpContext kPrinterFeatures{14009};
inline constexpr HelpContext kPrinterConfiguration{14010};
inline constexpr HelpContext kAioPort{14011};
inline constexpr HelpContext kUnixPort{14012};
inline constexpr HelpContext kAppleTalkPort{14013};
inline constexpr HelpContext kSerialPort{14014};
inline constexpr HelpContext kParallelPort{14015};
inline constexpr HelpContext kPrinterStatus{14016};
inline constexpr HelpContext kMountForm{14017};

}  // namespace help
