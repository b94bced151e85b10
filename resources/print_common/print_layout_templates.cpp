#include "platform/resources/define.h"
#include "resources/print_common/print_layout.h"

using namespace res;

namespace print_layout {
namespace {

const Page kLayout{kTemplate, [] {
                       return Column{
                           ListBox{kTree}
                               .With(LBS_OWNERDRAWFIXED | LBS_NOTIFY | WS_HSCROLL)
                               .Chars(64)
                               .Lines(16)
                               .Wide()
                               .Tall(),
                           Buttons{Button{kUpdate, "&Update"}, Button{kStatusButton, "&Status..."}},
                           Text{kUnreadable,
                                "You may not read which printers this print server "
                                "serves, so they cannot be shown."},
                       };
                   }};

}  // namespace
}  // namespace print_layout

namespace layout_peek {
namespace {

Element Peek(Element lines) {
    return Column{lines, Buttons{Default{IDCANCEL, "&Close"}}};
}

const Dialog kPrintServerPeek{
    kPrintServerTemplate, "Print Server", [] {
        return Peek(Form{{"Version:", Value{kVersion}.Chars(40)},
                         {"Status:", Value{kStatus}.Chars(40)},
                         {"Audit Directory:", Value{kDirectory}.Chars(40)},
                         {"Advertising Name:", Value{kAdvertisingName}.Chars(40)}});
    }};

const Dialog kPrinterPeek{kPrinterTemplate, "Printer", [] {
                              return Peek(Form{{"Type:", Value{kType}.Chars(48)},
                                               {"Status:", Value{kStatus}.Chars(48)},
                                               {"Buffer Size:", Value{kBufferSize}.Chars(48)},
                                               {"Current Form:", Value{kCurrentForm}.Chars(48)},
                                               {"Banner Type:", Value{kBannerType}.Chars(48)},
                                               {"Service Mode:", Value{kServiceMode}.Chars(48)}});
                          }};

const Dialog kQueuePeek{
    kQueueTemplate, "Print Queue", [] {
        return Peek(Form{{"Status:", Value{kStatus}.Chars(48)},
                         {"Number of Jobs:", Value{kJobCount}.Chars(48)},
                         // Room too for the label of a queue that stands for an older
                         // server's, which the peek puts in its place.
                         {Label{kVolumeLabel, "Volume:"}.Chars(15), Value{kVolume}.Chars(48)},
                         {"Priority:", Value{kPriority}.Chars(48)},
                         {"ID:", Value{kId}.Chars(48)}});
    }};

}  // namespace
}  // namespace layout_peek

namespace {

const Strings kStrings{
    {str::kPrintLayoutPage, "Print Layout"},
    {str::kInvalidPrintHostName, "Invalid prthost name"},
    {str::kNoMonitoredConnection, "Could not get monitored connection"},
    {str::kNotCurrentlyRunning, "Not currently running."},
    {str::kLayoutOutOfMemory, "Out of memory."},
    {str::kBannerPostscript, "Postscript"},
    {str::kBannerText, "Text"},
    {str::kChangeFormsAsNeeded, "Change forms as needed"},
    {str::kMinimizeAcrossQueues, "Minimize form changes across print queues"},
    {str::kMinimizeWithinQueues, "Minimize form changes within print queues"},
    {str::kMountedFormOnly, "Service only currently mounted form"},
    {str::kQueueNotServiced, "Not Currently Being Serviced."},
    {str::kQueueTemporarilyServiced, "Temporarily Being Serviced."},
    {str::kQueueServiced, "Currently Being Serviced."},
    {str::kPrinterWaitingForJob, "Waiting for job"},
    {str::kPrinterWaitingForForm, "Waiting for form to be mounted"},
    {str::kPrinterPrinting, "Printing"},
    {str::kPrinterPaused, "Paused"},
    {str::kPrinterStopped, "Stopped"},
    {str::kPrinterMarkEject, "Mark\\Eject"},
    {str::kPrinterNotConnected, "Not Connected"},
    {str::kPrinterOffline, "   (Offline)"},
    {str::kPrinterOutOfPaper, "   (Out of paper)"},
    {str::kAutoIrqLpt, "Auto Load (Local) using IRQ%d on LPT%d"},
    {str::kAutoIrqCom, "Auto Load (Local) using IRQ%d on COM%d"},
    {str::kAutoPolledLpt, "Auto Load (Local) in polled mode on LPT%d"},
    {str::kAutoPolledCom, "Auto Load (Local) in polled mode on COM%d"},
    {str::kManualIrqLpt, "Manual Load (Remote) using IRQ%d on LPT%d"},
    {str::kManualIrqCom, "Manual Load (Remote) using IRQ%d on COM%d"},
    {str::kManualPolledLpt, "Manual Load (Remote) in polled mode on LPT%d"},
    {str::kManualPolledCom, "Manual Load (Remote) in polled mode on COM%d"},
    {str::kPrinterTypeAppleTalk, "Appletalk Printer Name: %s  Type: %s"},
    {str::kPrinterTypeUnix, "UNIX Printer Name: %s"},
    {str::kAutoLoadAio, "Auto Load (Local) AIO"},
    {str::kManualLoadAio, "Manual Load (Remote) AIO"},
    {str::kPrinterElsewhere, "Elsewhere"},
    {str::kPrinterTypeUnknown, "Type unknown"},
    {str::kRunningOnServer, "Running on Tessark Server: "},
    {str::kGoingDownAfterJobs, "Going down after current jobs"},
    {str::kLayoutDown, "Down"},
    {str::kLayoutInitializing, "Initializing"},
    {str::kLayoutUnknown, "Unknown"},
    {str::kServerAndQueueLabel2, "Server\\Queue:"},
    {str::kCorruptQueue, "The queue selected is corrupted.\nDelete it from the directory."},
    {str::kNeedsServerConnection, "Not available without a connection to the server."},
    {str::kPrinterTypeZuz, "ZUZ"},
};

}  // namespace
