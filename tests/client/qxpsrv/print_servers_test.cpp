/*
 * Checks how print servers are found, attached to, logged in to, queried and unloaded, and what
 * they write to their audit log. Most steps need a connection from Attach, followed by LogIn where
 * rights matter, while Status reads the directory side and so still answers once the print server
 * is down. Printing is driven by moving the clock of MAIN, and a later query shows what has
 * finished by then. The AuditLog fixture builds on the same helpers and adds the header and log
 * files of one print server.
 */
#include "client/qxpsrv/print_servers.h"

#include <clocale>

#include <gmock/gmock.h>

#include "client/qxcalls/queues.h"
#include "client/qxnet/context.h"
#include "network/print/print_servers.h"
#include "tests/support/network/test_network.h"
#include "tests/support/process_locale.h"

namespace {

constexpr auto kMode = PrintConfigMode::kDirectoryObject;
// Starts with a dot for the print server calls. The network helpers take names without it, so they
// are given kPrintHost + 1, which skips that character.
constexpr char kPrintHost[] = ".PrintHost.Services.Acme";
constexpr char kAnnex[] = ".Annex Host.Services.Acme";
constexpr int kHour = 3600;

class PrintServers : public testing::Test {
protected:
    PrintServerConnection Attach(std::string_view printServer = kPrintHost) {
        PrintServerConnection connection = kNoPrintServer;
        EXPECT_EQ(QXPSComAttachToPrintServer(kMode, context, 5, printServer, connection), kSuccess);
        return connection;
    }
    std::uint8_t LogIn(PrintServerConnection connection) {
        // Starts at a value that the tests do not expect, so a call that succeeds without filling
        // it in is noticed.
        std::uint8_t level = 0xFF;
        EXPECT_EQ(QXPSComLoginToPrintServer(kMode, context, connection, level), kSuccess);
        return level;
    }
    std::uint32_t Status(std::string_view printServer = kPrintHost) {
        std::uint32_t status = 0xFF;
        // Asks by name and needs no connection, which lets tests compare it with what an attached
        // connection reports.
        EXPECT_EQ(QXPSCfgGetFirstPrintServerAttr(kMode, context, printServer,
                                                 PrintServerAttribute::kStatus, status),
                  kSuccess);
        return status;
    }
    PrinterStatusReply Printer(PrintServerConnection connection, std::uint8_t number = 0) {
        PrinterStatusReply reply;
        EXPECT_EQ(QXPSComGetPrinterStatus(connection, number, reply), kSuccess);
        return reply;
    }
    void MoveClock(int seconds) { network.SetClock("MAIN", seconds); }

    TestNetwork network;
    DsContext context;
};

TEST_F(PrintServers, OneThatHasRunListensAtItsHostsNetworkAndNode) {
    // Returns the result code and does not check it, because one print server below has an address
    // and the other has none.
    const auto addressOf = [&](std::string_view printServer, Net_Address_T& address) {
        return QXPSCfgGetFirstPrintServerAttr(kMode, context, printServer,
                                              PrintServerAttribute::kNetworkAddress, address);
    };
    Net_Address_T address;
    ASSERT_EQ(addressOf(kPrintHost, address), kSuccess);
    const Net_Address_T host = network.GetServer("MAIN").Address();
    EXPECT_EQ(address.type, host.type);
    // The first ten bytes are the network and node and match the host. The full addresses must
    // still differ, so the difference lies in the bytes after them.
    EXPECT_EQ(address.bytes.substr(0, 10), host.bytes.substr(0, 10));
    EXPECT_NE(address.bytes, host.bytes);
    EXPECT_EQ(addressOf(kAnnex, address), kErrNoSuchAttribute);
}

TEST_F(PrintServers, ARunningOneReportsItsVersionAndWhatItsPrinterPrints) {
    EXPECT_EQ(Status(), kPrintServerRunning);
    const PrintServerConnection connection = Attach();
    // The login that the test network starts with is an operator of this print server. Bob,
    // further down, is a user.
    EXPECT_EQ(LogIn(connection), kPrintServerOperator);
    PrintServerInfoRecord info;
    ASSERT_EQ(QXPSComGetPrintServerInfo(connection, info), kSuccess);
    EXPECT_EQ(info.status, kPrintServerRunning);
    EXPECT_EQ(info.serverType, kPrintServerModule);
    EXPECT_EQ(info.majorVersion, 4);
    EXPECT_EQ(info.minorVersion, 1);

    MoveClock(kHour);
    PrinterStatusReply laser = Printer(connection);
    EXPECT_EQ(laser.status, kPrinterPrinting);
    EXPECT_EQ(laser.queue, ".Laser Queue.Services.Acme");
    // Half of its two hours, and whatever time passed since the sample was made.
    EXPECT_GE(laser.percentDone, 50);
    EXPECT_LT(laser.percentDone, 100);

    // Zero starts the scan and the call advances it. The second call finds nothing more, so one
    // queue serves printer 0.
    std::uint16_t sequence = 0;
    std::string queue;
    std::uint16_t priority = 0;
    EXPECT_EQ(QXPSComGetQueuesServiced(connection, 0, sequence, queue, priority), kSuccess);
    EXPECT_EQ(queue, ".Laser Queue.Services.Acme");
    EXPECT_EQ(QXPSComGetQueuesServiced(connection, 0, sequence, queue, priority), kErrNotFound);
    EXPECT_EQ(QXPSComGetPrinterStatus(connection, 1, laser), kErrNoSuchPrinter);
    EXPECT_EQ(QXPSComDetachFromPrintServer(connection), kSuccess);
}

TEST_F(PrintServers, OneThatIsNotLoadedCannotBeAttachedTo) {
    EXPECT_EQ(Status(kAnnex), kPrintServerDown);
    PrintServerConnection connection = kNoPrintServer;
    EXPECT_EQ(QXPSComAttachToPrintServer(kMode, context, 5, kAnnex, connection),
              kErrPrintServerDown);
    // The name exists but belongs to a queue, which is reported as a missing entry and not as a
    // print server that is down.
    EXPECT_EQ(
        QXPSComAttachToPrintServer(kMode, context, 5, ".Laser Queue.Services.Acme", connection),
        kErrNoSuchEntry);
}

TEST_F(PrintServers, LoginLevelsFollowOperatorsAndUsers) {
    network.LogInAs("Bob.Sales.Acme");
    EXPECT_EQ(LogIn(Attach()), kPrintServerUser);
    // Emptying the list of users takes away Bob's level. The login call itself still succeeds, as
    // LogIn checks, and reports no access as the level.
    network.Set(kPrintHost + 1, "User", {});
    EXPECT_EQ(LogIn(Attach()), kPrintServerNoAccess);
    const PrintServerConnection connection = Attach();
    LogIn(connection);
    // Refused for lack of rights, and the status check after it makes sure that the refusal had no
    // effect.
    EXPECT_EQ(QXPSComDownPrintServer(connection, true), kErrNoPrintServerRights);
    EXPECT_EQ(Status(), kPrintServerRunning);
}

TEST_F(PrintServers, UnloadingAfterTheCurrentJobsWaitsForThemAndStartsNoOther) {
    const PrintServerConnection connection = Attach();
    LogIn(connection);
    // False lets the current job finish, so the print server is going down while its printer still
    // prints. True, used in the next test, stops at once.
    ASSERT_EQ(QXPSComDownPrintServer(connection, false), kSuccess);
    EXPECT_EQ(Status(), kPrintServerGoingDown);
    EXPECT_EQ(Printer(connection).status, kPrinterPrinting);

    // Takes the clock to the end of the two-hour job, after which nothing holds the print server
    // up.
    MoveClock(2 * kHour);
    EXPECT_EQ(Status(), kPrintServerDown);
    PrintServerInfoRecord info;
    EXPECT_EQ(QXPSComGetPrintServerInfo(connection, info), kErrPrintServerDown);
    // BUDGET, next in the queue, waits for a print server.
    const ConnectionHandle main = network.Connect("MAIN");
    QueueJobList list;
    ASSERT_EQ(QXGetQueueJobList2(main, network.IdOf("Laser Queue.Services.Acme"), 0, list),
              kSuccess);
    QXQueueJobStruct first;
    ASSERT_EQ(
        QXReadQueueJobEntry2(main, network.IdOf("Laser Queue.Services.Acme"), list.jobs[0], first),
        kSuccess);
    // Zero means that no server has taken the job. A print server that had gone on to the next job
    // would show here.
    EXPECT_EQ(first.servicingServer, 0u);
}

TEST_F(PrintServers, UnloadingAtOnceLeavesItsJobToWait) {
    const PrintServerConnection connection = Attach();
    LogIn(connection);
    ASSERT_EQ(QXPSComDownPrintServer(connection, true), kSuccess);
    EXPECT_EQ(Status(), kPrintServerDown);
    PrinterStatusReply reply;
    EXPECT_EQ(QXPSComGetPrinterStatus(connection, 0, reply), kErrPrintServerDown);
    const ConnectionHandle main = network.Connect("MAIN");
    QueueJobList list;
    const ObjectId queue = network.IdOf("Laser Queue.Services.Acme");
    ASSERT_EQ(QXGetQueueJobList2(main, queue, 0, list), kSuccess);
    QXQueueJobStruct first;
    ASSERT_EQ(QXReadQueueJobEntry2(main, queue, list.jobs[0], first), kSuccess);
    // The interrupted job is still first in the queue, whereas waiting for it, as in the test
    // before, removed it.
    EXPECT_STREQ(first.client.bannerName.data(), "SALES");
    EXPECT_EQ(first.servicingServer, 0u);
}

}  // namespace

class AuditLog : public PrintServers {
protected:
    std::string Path(std::string_view file) const {
        // The directory is named after the print server's id. The fixture's member called network
        // does not get in the way, because a name before :: is looked up among namespaces and
        // types, not variables.
        return "MAIN/SYS:" +
               network::print::PrintServers::AuditDirectory(network.IdOf(kPrintHost + 1)) + "\\" +
               std::string(file);
    }
    /// The header as the auditing page writes it.
    void WriteHeader(std::uint16_t enabled, std::uint32_t limit, std::size_t size = 40) {
        // Zeros fill what is not set below. The default of 40 bytes ends exactly after the limit,
        // which occupies bytes 36 to 39.
        std::string bytes(size, '\0');
        bytes.replace(0, 15, "Version=1.00   ");
        // Stores the low byte alone, so the byte after it stays zero. That is enough for the value
        // 1 used here.
        bytes[32] = char(enabled);
        for (int shift = 0; shift < 4 && 36 + shift < int(size); ++shift) {
            // Lowest byte first: a limit of 10 becomes 0A 00 00 00.
            bytes[36 + shift] = char(limit >> (8 * shift));
        }
        network.files.Write(Path("PRTHOST.AUD"), bytes);
    }
    /// Asking the queue about its jobs settles those that the clock says are done.
    void PrintTheFirstJob() {
        // One minute past the end of the first job's two hours.
        MoveClock(2 * kHour + 60);
        QueueJobList list;
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(QXGetQueueJobList2(network.Connect("MAIN"),
                                     network.IdOf("Laser Queue.Services.Acme"), 0, list),
                  kSuccess);
    }
    std::string Log() const { return network.files.Read(Path("PRTHOST.LOG")); }
};

TEST_F(AuditLog, EachPrintedJobIsLoggedOnlyWhileTheHeaderEnablesAuditing) {
    // The log may already hold text, so the tests compare what is added after this point.
    const std::string before = Log();
    PrintTheFirstJob();
    EXPECT_EQ(Log(), before) << "no header, no auditing";

    WriteHeader(1, 0xFFFFFFFF);
    // The first job went by unlogged, so the line expected below is for the second one, Budget.
    MoveClock(4 * kHour + 120);
    QueueJobList list;
    ASSERT_EQ(QXGetQueueJobList2(network.Connect("MAIN"), network.IdOf("Laser Queue.Services.Acme"),
                                 0, list),
              kSuccess);
    // Must hold before the substr below, which would throw if the log had become shorter.
    ASSERT_GT(Log().size(), before.size());
    EXPECT_THAT(Log().substr(before.size()),
                testing::StartsWith("Printed: Budget for the next year, Bob, queue Laser Queue, "
                                    "print server PrintHost, "));
    EXPECT_TRUE(Log().ends_with("\r\n"));
}

// Whatever the language of the workstation that happens to write the line: under Japanese the C
// library's month of any date is a number and a character.
TEST_F(AuditLog, ALineGivesItsDateInTheLogsOwnWordsUnderEveryLanguage) {
    WriteHeader(1, 0xFFFFFFFF);
    {
        // The inner block keeps the Japanese locale to the step that writes the line.
        const ProcessLocale japanese(LC_TIME, "ja_JP.UTF-8");
        PrintTheFirstJob();
    }
    EXPECT_THAT(Log(), testing::ContainsRegex(
                           "PrintHost, (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) "
                           "[0-9][0-9], [0-9]{4} [0-9][0-9]:[0-9][0-9]:[0-9][0-9]\r\n$"));
}

TEST_F(AuditLog, TheLogStopsAtItsLimitAndALongerHeaderHasNone) {
    // With the old log gone, the existence of the file tells whether a line was written.
    network.files.Remove(Path("PRTHOST.LOG"));
    WriteHeader(1, 10);
    PrintTheFirstJob();
    EXPECT_FALSE(network.files.Exists(Path("PRTHOST.LOG")))
        << "a record longer than the limit is not written";

    // The same limit of 10 with a header one byte longer: the limit no longer applies and the full
    // line is written.
    WriteHeader(1, 10, 41);
    MoveClock(4 * kHour + 120);
    QueueJobList list;
    ASSERT_EQ(QXGetQueueJobList2(network.Connect("MAIN"), network.IdOf("Laser Queue.Services.Acme"),
                                 0, list),
              kSuccess);
    EXPECT_THAT(Log(), testing::StartsWith("Printed: Budget for the next year"));
}
