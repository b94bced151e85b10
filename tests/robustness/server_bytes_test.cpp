// What servers hand over as bytes, changed by seeded mutations of valid samples: the name space's
// field definitions and values, the entries of a print queue's jobs, and the error log. Whatever
// the bytes, the readers stay inside them (the sanitizers watch) and keep their promises.
// A failure names the seed; TESSARK_SEED=<seed> replays it.

#include <algorithm>
#include <cstring>

#include <gmock/gmock.h>

#include "client/common/print_job_record.h"
#include "client/common/queue_job_record.h"
#include "pages/files/nfs_fields.h"
#include "pages/leaves/error_log_page.h"
#include "tests/robustness/mutations.h"

namespace {

using namespace std::string_literals;

constexpr int kRounds = 4000;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(MutatedNfsReplies, AreReadWithinTheirBuffers) {
    Mutations mutations(2801);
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
        const std::size_t count = 1 + static_cast<std::size_t>(mutations.Below(5));
        qxpagesc::ParseNfsDefinitions(Bytes(bytes), count, true, fields, &total);
        ASSERT_LE(fields.size(), count);
        for (const qxpagesc::NfsField& field : fields) ASSERT_LE(field.name.size(), 31u);

        const std::string reply = mutations.Mutate(values);
        SCOPED_TRACE(mutations.Trace(reply));
        std::vector<qxpagesc::NfsField*> wanted;
        for (qxpagesc::NfsField& field : fields) wanted.push_back(&field);
        const std::size_t read = qxpagesc::ParseNfsValues(Bytes(reply), wanted.size(), wanted);
        ASSERT_LE(read, wanted.size());
        for (const qxpagesc::NfsField& field : fields) {
            if (field.value) {
                ASSERT_LE(field.value->size(), reply.size());
            }
            qxpagesc::NfsFieldText(field);
        }
    }
}

TEST(MutatedQueueJobEntries, ShowOnlyWhatTheirFieldsHold) {
    Mutations mutations(2802);
    QXQueueJobStruct sample;
    sample.targetTime = {26, 12, 29, 5, 30, 0};
    sample.entryTime = {26, 12, 28, 23, 59, 59};
    EXPECT_TRUE(SetFieldText(sample.description, "Quarterly sales report"));
    EXPECT_TRUE(SetFieldText(sample.client.formName, "Letter"));
    EXPECT_TRUE(SetFieldText(sample.client.bannerName, "SALES"));
    SetCopies(sample.client, 2);
    std::string valid(sizeof sample, '\0');
    std::memcpy(valid.data(), &sample, sizeof sample);
    for (int round = 0; round < kRounds; ++round) {
        std::string bytes = mutations.Mutate(valid);
        SCOPED_TRACE(mutations.Trace(bytes));
        // A reply is always as long as an entry: what is missing is zeros, what is more is cut.
        bytes.resize(sizeof(QXQueueJobStruct), '\0');
        QXQueueJobStruct entry;
        std::memcpy(&entry, bytes.data(), sizeof entry);
        ASSERT_LT(FieldText(entry.description).size(), entry.description.size() + 1);
        ASSERT_LE(FieldText(entry.client.formName).size(), entry.client.formName.size());
        ASSERT_LE(FieldText(entry.client.bannerName).size(), entry.client.bannerName.size());
        for (const QueueJobTime& time : {entry.targetTime, entry.entryTime}) {
            const std::optional<std::time_t> when = FromQueueJobTime(time);
            if (!when) continue;
            // A time that is read is one that the fields name, or the same moment normalised.
            const QueueJobTime again = ToQueueJobTime(*when);
            ASSERT_EQ(FromQueueJobTime(again), when);
        }
    }
}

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
        const std::string_view upToZero(text.data(), std::min(text.size(), text.find('\0')));
        ASSERT_LE(shown.size(), upToZero.size());
        ASSERT_EQ(shown.find('\0'), std::string::npos);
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
        for (std::size_t at = tail.size(); at-- > 0;) {
            if (tail[at] == '\n' && (at == 0 || tail[at - 1] != '\r')) tail[at] = ' ';
        }
        ASSERT_EQ(shown, tail);
    }
}

}  // namespace
