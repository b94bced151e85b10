#pragma once

// The print servers that run, and what their printers do. A connection to one is made by
// attaching; a login then says how far its user may go: 2 for an operator, 1 for a user, else 0.
// A print server that goes down takes its connections with it: later calls on them give
// kErrPrintServerDown.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/qxnet/context.h"
#include "client/qxpsrv/print_config.h"

using PrintServerConnection = std::uint16_t;
inline constexpr PrintServerConnection kNoPrintServer = 0;

enum PrintServerState : std::uint8_t {
    kPrintServerRunning = 0,
    kPrintServerGoingDown = 1,
    kPrintServerDown = 2,
    kPrintServerInitializing = 3,
};

enum PrintServerAccessLevel : std::uint8_t {
    kPrintServerNoAccess = 0,
    kPrintServerUser = 1,
    kPrintServerOperator = 2,
};

/// A loadable module on a server of the tree, which is what the network's print servers are.
inline constexpr std::uint8_t kPrintServerModule = 2;

#pragma pack(push, 1)
struct PrintServerInfoRecord {
    std::uint8_t status = kPrintServerDown;
    std::uint8_t reserved1[2]{};
    std::uint8_t majorVersion = 0;
    std::uint8_t minorVersion = 0;
    std::uint8_t revision = 0;
    std::uint8_t reserved2[4]{};
    std::uint8_t serverType = 0;
    std::uint8_t reserved3[9]{};
};
#pragma pack(pop)
static_assert(sizeof(PrintServerInfoRecord) == 20);

/// What a printer does. Its trouble: 0 none, 1 off line, 2 out of paper.
enum PrinterStatusCode : std::uint8_t {
    kPrinterWaitingForJob = 0,
    kPrinterWaitingForForm = 1,
    kPrinterPrinting = 2,
    kPrinterPaused = 3,
    kPrinterStopped = 4,
    kPrinterMarkEject = 5,
    kPrinterNotConnected = 7,
};

/// How the printer is doing besides.
enum PrinterTrouble : std::uint8_t {
    kPrinterNoTrouble = 0,
    kPrinterOffline = 1,
    kPrinterOutOfPaper = 2,
};

struct PrinterStatusReply {
    std::uint8_t status = kPrinterNotConnected;
    std::uint8_t trouble = 0;
    std::uint16_t mountedForm = 0;
    /// The queue of the job being printed, as a full name after a "."; empty when none is.
    std::string queue;
    std::uint32_t job = 0;
    std::uint8_t percentDone = 0;
    /// Of the mounted form, if its container defines it.
    std::string formName;
    /// How the printer chooses among jobs that need other forms: 0 to 3.
    std::uint16_t serviceMode = 0;
};

/// The job that a printer prints, all its copies together.
struct PrintJobStatusReply {
    /// A full name after a ".".
    std::string queue;
    std::uint32_t job = 0;
    std::string description;
    std::uint16_t form = 0;
    std::uint16_t copies = 0;
    std::uint32_t copySize = 0;
    std::uint16_t copiesComplete = 0;
    /// Of the copy being printed.
    std::uint32_t bytesPrinted = 0;
};

/// The print server must run; `timeout` is the seconds to wait for it, which it never needs.
QX_API int QXPSComAttachToPrintServer(PrintConfigMode mode, ContextHandle context,
                                      std::uint16_t timeout, std::string_view printServer,
                                      PrintServerConnection& connection);
QX_API int QXPSComDetachFromPrintServer(PrintServerConnection connection);
/// As whoever the workstation is logged in as.
QX_API int QXPSComLoginToPrintServer(PrintConfigMode mode, ContextHandle context,
                                     PrintServerConnection connection, std::uint8_t& level);
QX_API int QXPSComGetPrintServerInfo(PrintServerConnection connection, PrintServerInfoRecord& info);
/// Only for an operator's login; kErrNoPrintServerRights otherwise. After the current jobs it is
/// going down until they are done, and starts no other.
QX_API int QXPSComDownPrintServer(PrintServerConnection connection, bool immediately);
/// Needs a login; kErrNoSuchPrinter for a number that the print server has not.
QX_API int QXPSComGetPrinterStatus(PrintServerConnection connection, std::uint8_t printer,
                                   PrinterStatusReply& status);
/// The queues that the printer serves, one a call from `sequence` 0 on; kErrNotFound after the
/// last. `queue` is a full name after a ".".
QX_API int QXPSComGetQueuesServiced(PrintServerConnection connection, std::uint8_t printer,
                                    std::uint16_t& sequence, std::string& queue,
                                    std::uint16_t& priority);

/// What a print server's attributes are asked by.
enum class PrintServerAttribute : int {
    /// The full name of the server that it runs on.
    kHostServer = 7,
    /// Where it listens once it has run: its host's network and node.
    kNetworkAddress = 12,
    kAdvertisingName = 28,
    /// As a PrintServerState.
    kStatus = 32,
};

/// kErrNoSuchAttribute when it has none.
QX_API int QXPSCfgGetFirstPrintServerAttr(PrintConfigMode mode, ContextHandle context,
                                          std::string_view printServer,
                                          PrintServerAttribute attribute, std::string& value);
QX_API int QXPSCfgGetFirstPrintServerAttr(PrintConfigMode mode, ContextHandle context,
                                          std::string_view printServer,
                                          PrintServerAttribute attribute, std::uint32_t& value);
QX_API int QXPSCfgGetFirstPrintServerAttr(PrintConfigMode mode, ContextHandle context,
                                          std::string_view printServer,
                                          PrintServerAttribute attribute, Net_Address_T& value);

/// The print servers of the container that the user may see, as full names, in the order of their
/// names.
QX_API int QXPSCfgGetPrintServers(PrintConfigMode mode, ContextHandle context,
                                  std::string_view container, std::vector<std::string>& names);

// What a print server's operator does to one of its printers. Each needs an operator's login, and
// refuses anybody else with kErrNotPrintServerOperator.

/// kErrNotFound while the printer prints nothing.
QX_API int QXPSComGetPrintJobStatus(PrintServerConnection connection, std::uint8_t printer,
                                    PrintJobStatusReply& job);
/// Stops the printer where it is, until it is started again.
QX_API int QXPSComPausePrinter(PrintServerConnection connection, std::uint8_t printer);
QX_API int QXPSComStartPrinter(PrintServerConnection connection, std::uint8_t printer);
/// Ends the job that the printer prints.
QX_API int QXPSComAbortPrintJob(PrintServerConnection connection, std::uint8_t printer);
QX_API int QXPSComMountForm(PrintServerConnection connection, std::uint8_t printer,
                            std::uint16_t form);
QX_API int QXPSComEjectPage(PrintServerConnection connection, std::uint8_t printer);
