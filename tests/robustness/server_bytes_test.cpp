// What servers and files hand over as bytes, changed by seeded mutations of valid samples: the name
// space's field definitions and values, the entries of a print queue's jobs, the error log, a
// container's print definitions, a print device's file, a device's control sequences as text, the
// header of a print server's auditing log, and a printer's configuration record. Whatever
// the bytes, the readers stay inside them (the sanitizers watch) and keep their promises.
// A failure names the seed; TESSARK_SEED=<seed> replays it.

#include <algorithm>
#include <cstring>

#include <gmock/gmock.h>

#include "client/common/print_job_record.h"
#include "client/common/printer_config_record.h"
#include "client/common/queue_job_record.h"
#include "client/common/results.h"
#include "network/print/definitions.h"
#include "network/print/print_servers.h"
#include "network/store/refusal.h"
#include "pages/accounts/control_sequence.h"
#include "pages/files/nfs_fields.h"
#include "pages/leaves/error_log_page.h"
#include "resources/print_servers/print_servers.h"
#include "tests/robustness/mutations.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace std::string_literals;

// For the tests that call a reader directly. The two that drive the console run 40 rounds of their
// own, since each of those rounds opens a page and leaves it again.
constexpr int kRounds = 4000;

// Zeros inside the text are kept, because the view carries its length. The copy lives only until
// the end of the calling statement, so whatever a parser hands back must own its data.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The two samples are changed independently: the fields read from the damaged definitions decide
// how the damaged values are then taken apart.
TEST(MutatedNfsReplies, AreReadWithinTheirBuffers) {
    Mutations mutations(2801);
    // The s suffix gives the string its full length. Without it the literal would be read as a C
    // string and end at its first zero, which is already the second byte.
    const std::string definitions =
        "\x03\x00"
        "\x05\x00\x00\x00\x01\x04\x00Mode\0"
        "\x01\x00\x00\x00\x04\x20\x00UID Name\0"
        "\x07\x00\x00\x00\x05\xFF\x00Name\0"s;
    const std::string values = "\xED\x41\x00\x00root\0\x03run"s;
    for (int round = 0; round < kRounds; ++round) {
        const std::string bytes = mutations.Mutate(definitions);
        SCOPED_TRACE(mutations.Trace(bytes));
        std::vector<qxpagesc::NfsField> fields;
        std::size_t total = 0;
        // Between one and five definitions are asked for, whatever the bytes announce, so the
        // parser meets both a count below the three of the sample and one above it.
        const std::size_t count = 1 + static_cast<std::size_t>(mutations.Below(5));
        qxpagesc::ParseNfsDefinitions(Bytes(bytes), count, true, fields, &total);
        ASSERT_LE(fields.size(), count);
        for (const qxpagesc::NfsField& field : fields) ASSERT_LE(field.name.size(), 31u);

        const std::string reply = mutations.Mutate(values);
        SCOPED_TRACE(mutations.Trace(reply));
        // The pointers lead into the vector itself. It must not grow after this line, or they
        // would dangle; ParseNfsValues fills through them the same fields that are checked below.
        // If no definition was read, the list is empty and the result must be 0.
        std::vector<qxpagesc::NfsField*> wanted;
        for (qxpagesc::NfsField& field : fields) wanted.push_back(&field);
        const std::size_t read = qxpagesc::ParseNfsValues(Bytes(reply), wanted.size(), wanted);
        ASSERT_LE(read, wanted.size());
        for (const qxpagesc::NfsField& field : fields) {
            // A value longer than the whole reply could only have come from outside it. A field
            // that the shortened reply did not reach may have no value at all.
            if (field.value) {
                ASSERT_LE(field.value->size(), reply.size());
            }
            // The text is thrown away: the call is made so that the sanitizers see the formatting
            // of odd values and of missing ones.
            qxpagesc::NfsFieldText(field);
        }
    }
}

// A job's entry is a plain struct filled straight from bytes, so nothing has checked its texts and
// times before the accessors see them.
TEST(MutatedQueueJobEntries, ShowOnlyWhatTheirFieldsHold) {
    Mutations mutations(2802);
    QXQueueJobStruct sample;
    sample.targetTime = {26, 12, 29, 5, 30, 0};
    sample.entryTime = {26, 12, 28, 23, 59, 59};
    EXPECT_TRUE(SetFieldText(sample.description, "Quarterly sales report"));
    EXPECT_TRUE(SetFieldText(sample.client.formName, "Letter"));
    EXPECT_TRUE(SetFieldText(sample.client.bannerName, "SALES"));
    SetCopies(sample.client, 2);
    // Mutations work on the entry as it lies in memory. Copying with memcpy in both directions is
    // allowed only while QXQueueJobStruct stays trivially copyable.
    std::string valid(sizeof sample, '\0');
    std::memcpy(valid.data(), &sample, sizeof sample);
    for (int round = 0; round < kRounds; ++round) {
        std::string bytes = mutations.Mutate(valid);
        SCOPED_TRACE(mutations.Trace(bytes));
        // A reply is always as long as an entry: what is missing is zeros, what is more is cut.
        bytes.resize(sizeof(QXQueueJobStruct), '\0');
        QXQueueJobStruct entry;
        std::memcpy(&entry, bytes.data(), sizeof entry);
        // A field without a closing zero is text up to its last byte, so a size equal to the
        // array's is right and a greater one would mean reading on into the next field. Less than
        // size plus one is the same bound as in the two lines below.
        ASSERT_LT(FieldText(entry.description).size(), entry.description.size() + 1);
        ASSERT_LE(FieldText(entry.client.formName).size(), entry.client.formName.size());
        ASSERT_LE(FieldText(entry.client.bannerName).size(), entry.client.bannerName.size());
        for (const QueueJobTime& time : {entry.targetTime, entry.entryTime}) {
            // Damaged fields need not name a time. Then there is nothing to compare, and the round
            // goes on with the other time.
            const std::optional<std::time_t> when = FromQueueJobTime(time);
            if (!when) continue;
            // A time that is read is one that the fields name, or the same moment normalised.
            const QueueJobTime again = ToQueueJobTime(*when);
            // Moments are compared and not fields, because normalised fields may differ from the
            // ones read. The comparison also fails if the rewritten fields cannot be read at all.
            ASSERT_EQ(FromQueueJobTime(again), when);
        }
    }
}

// Converted is checked against a second, simpler computation of the same result: cut at the first
// zero, keep the end, replace bare line feeds.
TEST(MutatedErrorLogs, ShowEveryLineEndedByCarriageReturnAndLineFeed) {
    Mutations mutations(2803);
    const std::string log =
        "2026-12-08 09:14:02  MAIN\r\n     Volume SYS was mounted.\r\n\r\n"
        "2026-12-20 17:40:51  MAIN\r\n     The connection of station 14 was cleared.\r\n\r\n";
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutations.Mutate(log);
        SCOPED_TRACE(mutations.Trace(text));
        const bool fromStart = mutations.OneIn(2);
        const std::string shown = qxpagesa::NErrorLog::Converted(text, fromStart);
        // Without a zero, find returns npos, the largest size there is, and min falls back to the
        // whole text. For "ab\0cd" the view is the two characters before the zero.
        const std::string_view upToZero(text.data(), std::min(text.size(), text.find('\0')));
        ASSERT_LE(shown.size(), upToZero.size());
        ASSERT_EQ(shown.find('\0'), std::string::npos);
        // From the start nothing may be dropped, and since a bare line feed is replaced by one
        // blank, the length stays the same. Otherwise the beginning may be missing.
        if (fromStart) {
            ASSERT_EQ(shown.size(), upToZero.size());
        }
        for (std::size_t at = 0; at < shown.size(); ++at) {
            if (shown[at] == '\n') {
                ASSERT_TRUE(at > 0 && shown[at - 1] == '\r') << at;
            }
        }
        // What is shown is the end of the text, with its bare line feeds made blanks.
        std::string tail(upToZero.substr(upToZero.size() - shown.size()));
        // Counting down with at-- > 0 ends properly for an unsigned index and does nothing for an
        // empty tail. A line feed at the very front becomes a blank even if the cut took its
        // carriage return away: "A\r\nB" cut to "\nB" is expected as " B".
        for (std::size_t at = tail.size(); at-- > 0;) {
            if (tail[at] == '\n' && (at == 0 || tail[at - 1] != '\r')) tail[at] = ' ';
        }
        ASSERT_EQ(shown, tail);
    }
}

// One device has functions and a mode that is given the same function twice; the other has
// neither. The reference to the first is last used before the second is added, so it does not
// matter here whether adding moves the devices.
network::print::PrintDefinitions SampleDefinitions() {
    network::print::PrintDefinitions definitions;
    definitions.AddForm({.name = "Letter", .number = 0, .length = 66, .width = 80});
    definitions.AddForm({.name = "Labels", .number = 1, .length = 12, .width = 40});
    definitions.AddDevice("Laser PS");
    network::print::PrintDevice& laser = definitions.Device("Laser PS");
    // The literal is split because a hex escape takes as many hex digits as follow: in one piece,
    // E would become part of the number. The next sequence needs no split, as & is not a hex
    // digit.
    laser.AddFunction("Reset",
                      "\x1B"
                      "E");
    laser.AddFunction("Landscape", "\x1B&l1O");
    laser.AddMode("Wide");
    laser.AddModeFunction("Wide", "Reset", -1);
    laser.AddModeFunction("Wide", "Landscape", -1);
    laser.AddModeFunction("Wide", "Reset", -1);
    definitions.AddDevice("Dot Matrix");
    return definitions;
}

// Decode has two ways out: a Refusal with the code for a damaged database, or definitions that can
// be encoded again. An exception of another type is not caught here and fails the test.
TEST(MutatedPrintDefinitions, AreRefusedAsDamagedOrReadBackTheSame) {
    Mutations mutations(2804);
    const std::string valid = SampleDefinitions().Encode();
    for (int round = 0; round < kRounds; ++round) {
        const std::string bytes = mutations.Mutate(valid);
        SCOPED_TRACE(mutations.Trace(bytes));
        network::print::PrintDefinitions read;
        try {
            read = network::print::PrintDefinitions::Decode(bytes);
        } catch (const network::Refusal& refusal) {
            ASSERT_EQ(refusal.Code(), kErrDamagedDatabase);
            continue;
        }
        // The result is not compared with the mutated bytes, since different bytes may decode to
        // the same definitions. What must hold is that one pass settles the form: encoding,
        // decoding and encoding again gives the same bytes.
        const std::string again = read.Encode();
        ASSERT_EQ(network::print::PrintDefinitions::Decode(again).Encode(), again);
    }
}

TEST(MutatedDeviceFiles, AreRefusedOrImportedWhole) {
    Mutations mutations(2805);
    // The definitions are a temporary that lives to the end of this statement, long enough for the
    // device that FindDevice points to; the bytes are a copy.
    const std::string valid = SampleDefinitions().FindDevice("Laser PS")->FileBytes();
    for (int round = 0; round < kRounds; ++round) {
        const std::string bytes = mutations.Mutate(valid);
        SCOPED_TRACE(mutations.Trace(bytes));
        network::print::PrintDevice device;
        try {
            device = network::print::PrintDevice::ReadFile(bytes);
        } catch (const network::Refusal& refusal) {
            ASSERT_EQ(refusal.Code(), kErrBadDeviceFile);
            continue;
        }
        // What is read keeps to the limits that a container's definitions keep to.
        ASSERT_FALSE(device.name.empty());
        ASSERT_LE(device.name.size(), network::print::kLongestDefinitionName);
        for (const auto& function : device.functions) {
            ASSERT_LE(function.sequence.size(), network::print::kLongestSequence);
        }
        // Modes refer to functions by name. A file that names a function it does not bring along
        // must be refused, or a mode would be left with a step that leads nowhere.
        for (const auto& mode : device.modes) {
            for (const std::string& step : mode.functions) ASSERT_TRUE(device.FindFunction(step));
        }
        ASSERT_EQ(network::print::PrintDevice::ReadFile(device.FileBytes()).FileBytes(),
                  device.FileBytes());
    }
}

TEST(MutatedControlSequences, ReadBackAsTheSameBytes) {
    Mutations mutations(2806);
    // In the third sample, <60> read as the character 60 is itself a '<', and with the text behind
    // it the bytes spell <27>. Shown as they stand, they would read back as a single byte, so the
    // '<' has to be written in another way.
    const std::vector<std::string> samples = {"<ESC>(s3B<esc>e", "<27><033><0x1B><x1B>A",
                                              "<60>27><NUL>",    "<SP><CR><LF><FF>",
                                              "plain text <",    "<255><0xFF><377>"};
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = mutations.Mutate(mutations.Pick(samples));
        SCOPED_TRACE(mutations.Trace(text));
        const std::string bytes = qxpagesb::StringToBytes(text);
        ASSERT_LE(bytes.size(), qxpagesb::kMostSequenceBytes);
        const std::string shown = qxpagesb::ConvertASCIIToEscSeqString(bytes);
        // The longest spelling of one byte has five characters, as in <ESC> or <255>.
        ASSERT_LE(shown.size(), 5 * bytes.size());
        ASSERT_EQ(qxpagesb::StringToBytes(shown), bytes) << "shown as " << shown;
        // A long number wraps as it is read, under the sanitizers' eyes.
        const std::size_t open = text.find('<');
        // A '<' at the very end leaves an empty token, since substr may start at the size of the
        // text. Without a '>' the token is the rest of the text.
        if (open != std::string::npos) {
            const std::string_view token = std::string_view(text).substr(open + 1);
            qxpagesb::TranslateStuff(token.substr(0, token.find('>')));
        }
    }
}

TEST_F(ConsoleTest, MutatedAuditingHeadersShowWhatTheyHold) {
    using namespace print_server_audit;
    constexpr char kPrintHost[] = "PrintHost.Services.Acme";
    Mutations mutations(2807);
    // The version and the date, the flag at 32 and the limit at 36, little-endian.
    const std::string valid =
        "Version=1.00   \0Jan 1, 1900    \0"
        "\x01\0\0\0\x20\xD0\x14\0"s;
    // The directory is named after the server's ID, so the path is asked for and not written out;
    // the page has to find the header under the same name.
    const std::string file =
        "MAIN/SYS:" + network::print::PrintServers::AuditDirectory(network.IdOf(kPrintHost)) +
        "\\PRTHOST.AUD";
    for (int round = 0; round < 40; ++round) {
        const std::string bytes = mutations.Mutate(valid);
        SCOPED_TRACE(mutations.Trace(bytes));
        network.files.Write(file, bytes);
        console.Select(kPrintHost).Press("Enter").Page("Auditing Log");
        // Past the end a byte counts as zero, so a shortened header can be computed like a whole
        // one. Going through uint8_t matters for 0xD0, which as a negative char would widen to
        // 0xFFFFFFD0 and spoil the limit.
        const auto byte = [&](std::size_t at) {
            return at < bytes.size() ? std::uint32_t(std::uint8_t(bytes[at])) : 0u;
        };
        const bool enabled = bytes.size() >= 40 && (byte(32) | byte(33));
        // In the unchanged sample the bytes 20 D0 14 00 give 0x0014D020, a limit of 1364000.
        const std::uint32_t limit = byte(36) | byte(37) << 8 | byte(38) << 16 | byte(39) << 24;
        EXPECT_EQ(console.Text(kStatus), enabled ? "Enabled" : "Not Enabled");
        // Only a header of its own length has a limit.
        const bool limited = bytes.size() == 40 && limit != 0 && limit != 0xFFFFFFFF;
        // A header grown to 41 bytes may thus be shown as enabled and still without a limit, while
        // one cut below 40 has neither. Zero and all bits set also mean no limit.
        EXPECT_EQ(console.IsChecked(kLimit), limited);
        console.Press("Esc");
        if (console.BoxText()) console.Answer("", "Yes");
        ASSERT_EQ(network.files.Read(file), bytes) << "only OK writes the header";
    }
}

TEST_F(ConsoleTest, MutatedPrinterConfigurationsAreShownAndNotWrittenUnchanged) {
    constexpr char kPrinter[] = "Laser.Services.Acme";
    Mutations mutations(2808);
    // Members not set below, and padding, would otherwise hold whatever was in memory; the sample
    // would differ between runs and a seed would not replay the same bytes.
    QXPS_PConfig sample;
    std::memset(&sample, 0, sizeof sample);
    sample.printerType = PrinterType::kSerial;
    sample.startForm = 7;
    sample.bufferSize = 10;
    sample.pollInterval = 30;
    sample.port = {.port = 1, .connectionType = 1, .interrupt = 4, .baudRate = 6, .dataBits = 7};
    std::string valid(sizeof sample, '\0');
    std::memcpy(valid.data(), &sample, sizeof sample);
    for (int round = 0; round < 40; ++round) {
        // The record's fields lie at its start: that is where most of the changes go.
        std::string bytes = mutations.Mutate(valid.substr(0, 64)) + valid.substr(64);
        // About one record in four gets a length from 0 to 79, the empty one included, so the page
        // also meets records that end in the middle of a field.
        if (mutations.OneIn(4)) bytes.resize(static_cast<std::size_t>(mutations.Below(80)));
        SCOPED_TRACE(mutations.Trace(bytes.substr(0, 80)));
        network.Set(kPrinter, "Printer Configuration", {Octet_String_T{bytes}});
        // Taken after the damaged record is in place and before the page opens. Comparing the
        // whole snapshot also catches a write to some other attribute or object.
        const std::string before = network.Snapshot();
        // Whatever the record holds, the page shows it under the sanitizers' eyes.
        console.Select(kPrinter).Press("Enter").Page("Configuration");
        // Leaving may raise more than one question, and the next round can only select an object
        // once none is left open.
        console.Press("Esc");
        while (console.BoxText()) console.Answer("", "Yes");
        ASSERT_EQ(network.Snapshot(), before) << "a record that was only shown stays as it was";
    }
}

}  // namespace
