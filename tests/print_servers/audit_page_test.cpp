/*
 * Tests the auditing page of a print server, which switches auditing on, limits the size of the
 * log, and shows or deletes that log. Its settings live in a 40-byte header file beside the log,
 * and the fixture reads and writes that file byte by byte, apart from the page's own code. The
 * tests change the page, click OK and decode the header, or plant a header first and see what the
 * page makes of it. Both files lie in a directory derived from the print server's object id.
 */
#include <filesystem>

#include "network/network.h"
#include "network/print/print_servers.h"
#include "resources/print_servers/print_servers.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace print_server_audit;

constexpr char kPrintHost[] = "PrintHost.Services.Acme";

class AuditPage : public ConsoleTest {
protected:
    std::string Directory() const {
        return "MAIN/SYS:" + network::print::PrintServers::AuditDirectory(network.IdOf(kPrintHost));
    }
    /// The header file as the print server reads it: texts at 0 and 16, the flag at 32, the
    /// limit at 36, little-endian.
    struct Header {
        std::string version;
        std::string date;
        std::uint16_t enabled = 0;
        std::uint16_t reserved = 0;
        std::uint32_t sizeLimit = 0;
    };
    // Puts the numbers together from single bytes, lowest first: 20 D0 14 00 at 36 gives 0x14D020,
    // which is 1,364,000. Each char goes through an unsigned byte first, or one from 80 up would
    // turn negative and fill the upper bits. A file of another length fails the test and yields an
    // empty header, so no byte past its end is read.
    Header ReadHeader() const {
        const std::string bytes = network.files.Read(Directory() + "\\PRTHOST.AUD");
        EXPECT_EQ(bytes.size(), 40u);
        if (bytes.size() != 40) return {};
        const auto word = [&](int at) { return std::uint32_t(std::uint8_t(bytes[at])); };
        return {bytes.substr(0, 16), bytes.substr(16, 16), std::uint16_t(word(32) | word(33) << 8),
                std::uint16_t(word(34) | word(35) << 8),
                word(36) | word(37) << 8 | word(38) << 16 | word(39) << 24};
    }
    Console& Open() { return console.Select(kPrintHost).Press("Enter").Page("Auditing Log"); }
    void WriteHeader(std::uint32_t sizeLimit) {
        // Both texts are 15 characters and a zero byte, which keeps the later fields at 32 and 36.
        // The four zero bytes stand for auditing switched off and the reserved word.
        std::string bytes = std::string("Version=1.00   ") + '\0' + "Jan 1, 1900    " + '\0';
        bytes.append(4, '\0');
        for (int shift = 0; shift < 32; shift += 8) bytes += char(sizeLimit >> shift & 0xFF);
        network.files.Write(Directory() + "\\PRTHOST.AUD", bytes);
    }
};

TEST_F(AuditPage, EnablingWithALimitWritesANewHeaderOnOk) {
    Open();
    EXPECT_EQ(console.Text(kStatus), "Not Enabled");
    EXPECT_EQ(console.Text(kLocation), Directory() + "\\PRTHOST.LOG");
    EXPECT_FALSE(console.IsChecked(kLimit));
    console.Click(kEnable);
    EXPECT_EQ(console.Text(kStatus), "Enabled");
    // The button's access key is B, whichever way auditing is to be switched; the Alt+B further
    // down relies on it.
    EXPECT_EQ(console.Text(kEnable), "Disa&ble Auditing");
    console.Click(kLimit).Click(kLimitKilobytesSpin, {4, 2});
    // One step is 682 KB for 1,000 jobs, and both fields move together: two steps make 1,364 KB
    // and 2,000 jobs.
    EXPECT_EQ(console.Text(kLimitKilobytes), "682");
    EXPECT_EQ(console.Text(kMaximumJobs), "1,000");
    console.Click(kLimitKilobytesSpin, {4, 2});
    EXPECT_EQ(console.Text(kLimitKilobytes), "1,364");
    EXPECT_EQ(console.Text(kMaximumJobs), "2,000");
    console.Screenshot("print_server_audit").Click("OK");

    const Header header = ReadHeader();
    EXPECT_EQ(header.version, std::string("Version=1.00   ") + '\0');
    EXPECT_EQ(header.date, std::string("Jan 1, 1900    ") + '\0');
    EXPECT_EQ(header.enabled, 1);
    EXPECT_EQ(header.reserved, 0);
    // A kilobyte counts as 1,000 bytes here: 1,364 is stored as 1,364,000.
    EXPECT_EQ(header.sizeLimit, 1364000u);

    Open();
    EXPECT_EQ(console.Text(kStatus), "Enabled");
    EXPECT_TRUE(console.IsChecked(kLimit));
    EXPECT_EQ(console.Text(kLimitKilobytes), "1,364");
    EXPECT_EQ(console.Text(kMaximumJobs), "2,000");
    // Without a limit the header says so, and what it kept beside stays. Alt+D stays Delete's.
    console.Click(kLimit).Press("Alt+B");
    EXPECT_EQ(console.Text(kStatus), "Not Enabled");
    console.Click("OK");
    // All bits set mean no limit. Zero would not do, as a stored limit of 0 is a value of its own.
    EXPECT_EQ(ReadHeader().sizeLimit, 0xFFFFFFFFu);
    EXPECT_EQ(ReadHeader().enabled, 0);
}

TEST_F(AuditPage, ALimitThatIsNotWholeKilobytesIsKeptWhenOnlyAuditingIsSwitchedOn) {
    // The page shows the limit in whole KB; the print server may keep any number of bytes.
    const struct {
        std::uint32_t sizeLimit;
        const char* shown;
    } cases[] = {{1'500'321, "1,500"}, {600, "0"}, {0, "0"}};
    for (const auto& [sizeLimit, shown] : cases) {
        WriteHeader(sizeLimit);
        Open();
        // 600 bytes show as 0 KB, yet the box is checked, since there is a limit; only a stored 0
        // leaves it clear.
        EXPECT_EQ(console.IsChecked(kLimit), sizeLimit > 0) << sizeLimit;
        EXPECT_EQ(console.Text(kLimitKilobytes), shown);
        console.Click(kEnable).Click("OK");
        EXPECT_EQ(ReadHeader().enabled, 1);
        // Rebuilding the limit from the page would turn 1,500,321 into 1,500,000 and 600 into 0,
        // so an untouched limit must be written back from the stored bytes.
        EXPECT_EQ(ReadHeader().sizeLimit, sizeLimit);
    }
    // Its box cleared and checked again, or the limit stepped up and down again, the limit is still
    // the one stored; stepped, it is what it shows.
    WriteHeader(1'500'321);
    Open().Click(kLimit).Click(kLimit).Click("OK");
    EXPECT_EQ(ReadHeader().sizeLimit, 1'500'321u);
    Open().Click(kLimitKilobytes).Press("Up Down").Click("OK");
    EXPECT_EQ(ReadHeader().sizeLimit, 1'500'321u);
    Open().Click(kLimitKilobytes).Press("Up");
    // 1,500 shown plus a step of 682 gives 2,182. The limit has now really changed, so the odd 321
    // bytes are dropped.
    EXPECT_EQ(console.Text(kLimitKilobytes), "2,182");
    console.Click("OK");
    EXPECT_EQ(ReadHeader().sizeLimit, 2'182'000u);
}

TEST_F(AuditPage, TheKeyboardStepsTheLimitAsTheArrowsDo) {
    Open().Click(kLimit);
    EXPECT_TRUE(console.HasFocus(kLimitKilobytes));
    // Two steps up and one down from 0 leave a single step, 682.
    console.Press("Up Up Down");
    EXPECT_EQ(console.Text(kLimitKilobytes), "682");
    console.Press("Alt+X Up");
    EXPECT_TRUE(console.HasFocus(kMaximumJobs));
    EXPECT_EQ(console.Text(kLimitKilobytes), "1,364");
    EXPECT_EQ(console.Text(kMaximumJobs), "2,000");
    console.Click("OK");
    EXPECT_EQ(ReadHeader().sizeLimit, 1364000u);
}

TEST_F(AuditPage, TheLogIsViewedAndDeleted) {
    Open().Click(kView);
    EXPECT_THAT(console.Text(kLog), testing::HasSubstr("Printed: Budget, first draft"));
    console.Click(kDelete).Answer("Delete file: " + Directory() + "\\PRTHOST.LOG?", "OK");
    // The log goes as soon as the question is answered, without waiting for OK, and the page
    // empties its size and text to match.
    EXPECT_FALSE(network.files.Exists(Directory() + "\\PRTHOST.LOG"));
    EXPECT_EQ(console.Text(kSize), "0");
    EXPECT_EQ(console.Text(kLog), "");
    console.Press("Esc");
}

TEST_F(AuditPage, WithoutItsDirectoryNothingIsTouchedAndTheFailureIsShown) {
    network.Set(kPrintHost, "Host Device", {});
    console.Select(kPrintHost).Press("Enter");
    console.Page("Auditing Log")
        .Answer("An error occured determining the location of the print server's audit log.");
    EXPECT_EQ(console.Text(kLocation), "");
    EXPECT_FALSE(console.IsEnabled(kView));
    // Without a known location, Delete fails straight away and does not ask for a confirmation
    // first.
    console.Click(kDelete).Answer("Could not delete file.");
    console.Click(kEnable).Click("OK").Answer(
        "Could not create audit header file.\nAuditing is not enabled.");
    // With an empty directory the bare file name would point into the test's own working directory
    // or the root of the real disk, so both are checked for a stray file.
    EXPECT_FALSE(std::filesystem::exists("PRTHOST.AUD"));
    EXPECT_FALSE(std::filesystem::exists("/PRTHOST.AUD"));
}

TEST_F(AuditPage, ANameWithAnEscapedDotIsSplitAfterIt) {
    // The backslash makes the first dot part of the name: the object is "Dot\.Host" in
    // "Services.Acme". Split at the first dot, the name would lead to a container that does not
    // exist.
    constexpr char kDotted[] = "Dot\\.Host.Services.Acme";
    const ObjectId id = network.Add(kDotted, "Print Server", {{"Host Device", {"MAIN.Acme"}}});
    network.Do([&](network::Network& open) { network::print::PrintServers(open).Load(id); });
    console.Select(kDotted).Press("Enter").Page("Auditing Log");
    const std::string directory = "MAIN/SYS:" + network::print::PrintServers::AuditDirectory(id);
    EXPECT_EQ(console.Text(kLocation), directory + "\\PRTHOST.LOG");
    console.Click(kEnable).Click("OK");
    EXPECT_EQ(network.files.Read(directory + "\\PRTHOST.AUD").size(), 40u);

    console.Select(kDotted).Press("Enter").Page("Print Layout");
    // The layout page has to split the same name too; with no printers, its tree is the one row.
    EXPECT_THAT(console.Items(print_layout::kTree), testing::ElementsAre(kDotted));
    console.Press("Esc");
}

}  // namespace
