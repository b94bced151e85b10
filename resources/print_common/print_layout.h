#pragma once

// The print layout of a container or of a print server, and the small windows that show one of
// its rows.

#include "resources/help_context.h"

namespace print_layout {

inline constexpr char kTemplate[] = "PS_LAYOUT";
inline constexpr int kTree = 2372;
inline constexpr int kUpdate = 2389;
inline constexpr int kStatusButton = 2390;
/// Shown below a print server's layout when the user may not read which printers it serves.
inline constexpr int kUnreadable = 2391;

// The pictures of a row.
inline constexpr char kBlank[] = "InvisibleSmall";
inline constexpr char kPrinter[] = "PrinterSmall";
inline constexpr char kRedPrinter[] = "RedPrinterSmall";
inline constexpr char kPrintServer[] = "Print_ServerSmall";
inline constexpr char kRedPrintServer[] = "RedPrint_ServerSmall";
inline constexpr char kQueue[] = "QueueSmall";
inline constexpr char kRedQueue[] = "RedQueueSmall";
inline constexpr char kJob[] = "FileSmall";
inline constexpr char kLine[] = "Alt179Small";
inline constexpr char kCorner[] = "Alt192Small";
inline constexpr char kDottedCorner[] = "DottedAlt192Small";
inline constexpr char kTee[] = "Alt195Small";
inline constexpr char kDottedTee[] = "DottedAlt195Small";

}  // namespace print_layout

namespace layout_peek {

inline constexpr char kPrintServerTemplate[] = "PS_PEEK";
inline constexpr char kPrinterTemplate[] = "PRINTER_PEEK";
inline constexpr char kQueueTemplate[] = "QUEUE_PEEK";

inline constexpr int kVersion = 2374;
inline constexpr int kStatus = 2375;
inline constexpr int kDirectory = 2377;
inline constexpr int kAdvertisingName = 2378;
inline constexpr int kType = 2379;
inline constexpr int kBufferSize = 2380;
inline constexpr int kCurrentForm = 2381;
inline constexpr int kBannerType = 2382;
inline constexpr int kServiceMode = 2383;
inline constexpr int kJobCount = 2384;
inline constexpr int kVolume = 2385;
inline constexpr int kVolumeLabel = 2386;
inline constexpr int kPriority = 2387;
inline constexpr int kId = 2388;

}  // namespace layout_peek

namespace str {

inline constexpr int kPrintLayoutPage = 252;

inline constexpr int kInvalidPrintHostName = 845;
inline constexpr int kNoMonitoredConnection = 846;
inline constexpr int kNotCurrentlyRunning = 847;
inline constexpr int kLayoutOutOfMemory = 848;
inline constexpr int kBannerPostscript = 850;
inline constexpr int kBannerText = 851;
inline constexpr int kChangeFormsAsNeeded = 852;
inline constexpr int kMinimizeAcrossQueues = 853;
inline constexpr int kMinimizeWithinQueues = 854;
inline constexpr int kMountedFormOnly = 855;
inline constexpr int kQueueNotServiced = 856;
inline constexpr int kQueueTemporarilyServiced = 857;
inline constexpr int kQueueServiced = 858;
inline constexpr int kPrinterWaitingForJob = 859;
inline constexpr int kPrinterWaitingForForm = 860;
inline constexpr int kPrinterPrinting = 861;
inline constexpr int kPrinterPaused = 862;
inline constexpr int kPrinterStopped = 863;
inline constexpr int kPrinterMarkEject = 864;
inline constexpr int kPrinterNotConnected = 865;
inline constexpr int kPrinterOffline = 867;
inline constexpr int kPrinterOutOfPaper = 868;
// A printer's kind: 877 "Other" is the mail pages' string.
inline constexpr int kAutoIrqLpt = 869;
inline constexpr int kAutoIrqCom = 870;
inline constexpr int kAutoPolledLpt = 871;
inline constexpr int kAutoPolledCom = 872;
inline constexpr int kManualIrqLpt = 873;
inline constexpr int kManualIrqCom = 874;
inline constexpr int kManualPolledLpt = 875;
inline constexpr int kManualPolledCom = 876;
inline constexpr int kPrinterTypeOther = 877;
inline constexpr int kPrinterTypeAppleTalk = 879;
inline constexpr int kPrinterTypeUnix = 880;
inline constexpr int kAutoLoadAio = 881;
inline constexpr int kManualLoadAio = 882;
inline constexpr int kPrinterElsewhere = 883;
inline constexpr int kPrinterTypeUnknown = 884;
inline constexpr int kRunningOnServer = 885;
inline constexpr int kGoingDownAfterJobs = 886;
inline constexpr int kLayoutDown = 887;
inline constexpr int kLayoutInitializing = 888;
inline constexpr int kLayoutUnknown = 889;
inline constexpr int kServerAndQueueLabel2 = 890;
inline constexpr int kCorruptQueue = 891;
inline constexpr int kNeedsServerConnection = 892;
inline constexpr int kPrinterTypeZuz = 2103;

}  // namespace str

namespace help {

inline constexpr HelpContext kPrintLayout{14030};
inline constexpr HelpContext kPrintServerPeek{14035};
inline constexpr HelpContext kPrinterPeek{14036};
inline constexpr HelpContext kQueuePeek{14037};

}  // namespace help
