/*
 * Checks the print job configuration calls by writing, reading, scanning and deleting
 * configurations on a simulated network and comparing result codes. The fixture gives each test
 * its own network and context, so a test may damage or replace a store without affecting the next
 * one. Visible turns a first, next, end scan into a list of rows, and Record builds the data that
 * the tests write. Some tests go around the calls and set the directory attribute itself, to plant
 * an old, copied or damaged store.
 */
#include "client/qxpsrv/print_jobs.h"

#include <gmock/gmock.h>

#include "client/qxnet/context.h"
#include "network/print/job_store.h"
#include "tests/support/network/test_network.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr auto kMode = PrintConfigMode::kDirectoryObject;
constexpr auto kDirectory = JobDatabase::kDirectory;
// Written without a leading dot, the form that the network helpers take. The job calls get the
// same name with the dot in front.
constexpr char kAnn[] = "Ann.Sales.Acme";
constexpr char kAttribute[] = "Print Job Configuration";

/// "owner|name" for each configuration that the object may use, with "*" after the default.
std::vector<std::string> Visible(ContextHandle context, std::string_view object) {
    std::vector<std::string> rows;
    ScanHandle scan = 0;
    // In and out: it goes in as the object asked about and comes back as the holder of the
    // configuration found, so asking for .Bob.Sales.Acme can yield .Sales.Acme.
    std::string owner(object);
    std::string name;
    std::uint32_t flags = 0;
    int result = QXPSJOBGETFIRSTJOB(kMode, context, kDirectory, scan, owner, name, flags);
    // An error here gives the same empty list as an object without configurations. A test that
    // cares about the code has to make the call itself.
    if (result) return rows;
    for (; result == kSuccess; result = QXPSJOBGETNEXTJOB(scan, owner, name, flags)) {
        rows.push_back(owner + "|" + name + (flags ? "*" : ""));
    }
    // The loop stops at whatever is not success, so this tells a finished scan from one that broke
    // off.
    EXPECT_EQ(result, kErrNotFound);
    EXPECT_EQ(QXPSJOBENDNEXTJOB(scan), kSuccess);
    return rows;
}

PrintJobRecord Record(std::uint16_t copies, std::string_view destination) {
    PrintJobRecord record;
    // Has to come before the fields are set, because it resets copies to 1.
    QXPSJOBINIT(record);
    record.copies = copies;
    EXPECT_TRUE(SetFieldText(record.destination, destination));
    return record;
}

class PrintJobs : public testing::Test {
protected:
    TestNetwork network;
    DsContext context;
};

TEST_F(PrintJobs, AnObjectUsesItsOwnConfigurationsAndThoseOfTheContainersAbove) {
    // The object's own configurations come first, then those of the nearest container, then those
    // further up.
    EXPECT_THAT(Visible(context, "." + std::string(kAnn)),
                ElementsAre(".Ann.Sales.Acme|Drafts*", ".Ann.Sales.Acme|Labels",
                            ".Sales.Acme|Sales Laser", ".Acme|Standard"));
    // The star belongs to the object asked about, not to the configuration: Sales Laser is the
    // default here but carries no star in Ann's list above.
    EXPECT_THAT(Visible(context, ".Sales.Acme"),
                ElementsAre(".Sales.Acme|Sales Laser*", ".Acme|Standard"));
    EXPECT_THAT(Visible(context, ".Bob.Sales.Acme"),
                ElementsAre(".Sales.Acme|Sales Laser", ".Acme|Standard"));
    ScanHandle scan = 0;
    std::string owner = ".Nobody.Acme", name;
    std::uint32_t flags = 0;
    EXPECT_EQ(QXPSJOBGETFIRSTJOB(kMode, context, kDirectory, scan, owner, name, flags),
              kErrNoSuchEntry);
}

TEST_F(PrintJobs, WritingAddsOrReplacesAndDeletingTakesTheDefaultAlong) {
    const std::string ann = ".Ann.Sales.Acme";
    ASSERT_EQ(QXPSJOBWRITE(kMode, context, ann, "Reports", Record(3, ".Laser.Services.Acme")),
              kSuccess);
    // Differs from the first write in letter case and copies alone. Reading back 4 and not 3 shows
    // that it replaced the record.
    ASSERT_EQ(QXPSJOBWRITE(kMode, context, ann, "REPORTS", Record(4, ".Laser.Services.Acme")),
              kSuccess);
    PrintJobRecord read;
    ASSERT_EQ(QXPSJOBREAD(kMode, context, ann, "reports", read), kSuccess);
    EXPECT_EQ(read.copies, 4);
    EXPECT_EQ(FieldText(read.destination), ".Laser.Services.Acme");

    // Drafts is Ann's default at the start, as its star in the first test shows, so deleting it
    // must also leave her without a default.
    ASSERT_EQ(QXPSJOBDELETE(kMode, context, ann, "Drafts"), kSuccess);
    std::string name;
    EXPECT_EQ(QXPSJOBGETDEFAULT(kMode, context, kDirectory, ann, name, read), kErrNoSuchProperty);
    EXPECT_EQ(QXPSJOBREAD(kMode, context, ann, "Drafts", read), kErrNoSuchProperty);
    EXPECT_EQ(QXPSJOBDELETE(kMode, context, ann, "Drafts"), kErrNoSuchProperty);
    // One row remains for the two writes, and it keeps the spelling of the first, Reports.
    EXPECT_THAT(Visible(context, ann),
                ElementsAre(".Ann.Sales.Acme|Labels", ".Ann.Sales.Acme|Reports",
                            ".Sales.Acme|Sales Laser", ".Acme|Standard"));
}

TEST_F(PrintJobs, ANameHasOneToThirtyTwoCharacters) {
    const std::string ann = ".Ann.Sales.Acme";
    const PrintJobRecord record = Record(1, ".Laser.Services.Acme");
    EXPECT_EQ(QXPSJOBWRITE(kMode, context, ann, "", record), kErrInvalidParameter);
    EXPECT_EQ(QXPSJOBWRITE(kMode, context, ann, std::string(33, 'x'), record),
              kErrInvalidParameter);
    // 16 + 16 = 32 characters, the longest name accepted.
    EXPECT_EQ(
        QXPSJOBWRITE(kMode, context, ann, std::string(16, 'x') + std::string(16, 'y'), record),
        kSuccess);
    // Thirty-two characters of two bytes each.
    std::string wide;
    // The name comes to 64 bytes but 32 characters, so a limit counted in bytes would refuse it.
    for (int i = 0; i < 32; ++i) wide += "\xC3\xA9";
    EXPECT_EQ(QXPSJOBWRITE(kMode, context, ann, wide, record), kSuccess);
}

TEST_F(PrintJobs, TheDefaultIsANameAndAnOwnerThatTheStreamKeepsWithoutTheHoldersName) {
    const std::string ann = ".Ann.Sales.Acme";
    ASSERT_EQ(QXPSJOBSETDEFAULT(kMode, context, ann, "Standard", ".Acme"), kSuccess);
    std::string name;
    PrintJobRecord record;
    ASSERT_EQ(QXPSJOBGETDEFAULT(kMode, context, kDirectory, ann, name, record), kSuccess);
    EXPECT_EQ(name, "Standard");
    // The record comes from the container's Standard, so the default is followed to its owner and
    // not looked up on Ann.
    EXPECT_EQ(FieldText(record.destination), ".Laser Queue.Services.Acme");
    EXPECT_THAT(Visible(context, ann), Contains(".Acme|Standard*"));

    EXPECT_EQ(QXPSJOBSETDEFAULT(kMode, context, ann, "Missing", ".Acme"), kErrNoSuchProperty);
    // Drafts exists, but on Ann. The pair of name and owner must match, and Bob holds no such
    // configuration.
    EXPECT_EQ(QXPSJOBSETDEFAULT(kMode, context, ann, "Drafts", ".Bob.Sales.Acme"),
              kErrNoSuchProperty);
    // The default now points at its own holder, the case in which the stream could end up
    // containing the holder's name.
    ASSERT_EQ(QXPSJOBSETDEFAULT(kMode, context, ann, "Drafts", ann), kSuccess);

    // Copied to another user as it is, the stream gives that user the same configurations.
    const std::vector<DsValue> stream = network.RawValues(kAnn, kAttribute);
    EXPECT_THAT(std::get<Octet_String_T>(stream.front()).bytes, Not(HasSubstr("Ann")));
    network.Set("Carla.Sales.Acme", kAttribute, stream);
    ASSERT_EQ(QXPSJOBGETDEFAULT(kMode, context, kDirectory, ".Carla.Sales.Acme", name, record),
              kSuccess);
    EXPECT_EQ(name, "Drafts");
    EXPECT_EQ(record.copies, 2);

    // An empty name with an empty owner clears the default.
    ASSERT_EQ(QXPSJOBSETDEFAULT(kMode, context, ann, "", ""), kSuccess);
    EXPECT_EQ(QXPSJOBGETDEFAULT(kMode, context, kDirectory, ann, name, record), kErrNoSuchProperty);
}

TEST_F(PrintJobs, WritingNeedsTheRightToWriteTheOwnersConfigurations) {
    network.LogInAs("Bob.Sales.Acme");
    const PrintJobRecord record = Record(1, ".Laser.Services.Acme");
    EXPECT_EQ(QXPSJOBWRITE(kMode, context, ".Ann.Sales.Acme", "Mine", record), kErrNoAccess);
    EXPECT_EQ(QXPSJOBWRITE(kMode, context, ".Sales.Acme", "Mine", record), kErrNoAccess);
    EXPECT_EQ(QXPSJOBWRITE(kMode, context, ".Bob.Sales.Acme", "Mine", record), kSuccess);
    // Bob may not write to .Sales.Acme, yet may choose its configuration, since the choice is kept
    // with his own object.
    EXPECT_EQ(QXPSJOBSETDEFAULT(kMode, context, ".Bob.Sales.Acme", "Sales Laser", ".Sales.Acme"),
              kSuccess);
    EXPECT_THAT(Visible(context, ".Bob.Sales.Acme"),
                ElementsAre(".Bob.Sales.Acme|Mine", ".Sales.Acme|Sales Laser*", ".Acme|Standard"));
}

TEST_F(PrintJobs, AStoreOfAnEarlierVersionIsReadAndBroughtUpToDateWhenWritten) {
    network::print::JobStore old;
    // Encoded by hand as 4.0 and planted directly, because a write through the calls would store
    // 4.1.
    old.version = {4, 0};
    old.jobs.push_back({"Old", Record(1, ".Laser Queue.Services.Acme")});
    network.Set(kAnn, kAttribute, {Octet_String_T{old.Encode()}});

    std::uint8_t major = 0, minor = 0;
    const std::string ann = ".Ann.Sales.Acme";
    ASSERT_EQ(QXPSJOBGETDATABASEVERSION(kMode, context, kDirectory, ann, major, minor), kSuccess);
    // Joins both parts into one number: 4 and 0 give 400, and after the write below 4 and 1 give
    // 401.
    EXPECT_EQ(major * 100 + minor, 400);
    EXPECT_THAT(Visible(context, ann), Contains(".Ann.Sales.Acme|Old"));

    ASSERT_EQ(QXPSJOBWRITE(kMode, context, ann, "New", Record(1, ".Laser.Services.Acme")),
              kSuccess);
    ASSERT_EQ(QXPSJOBGETDATABASEVERSION(kMode, context, kDirectory, ann, major, minor), kSuccess);
    EXPECT_EQ(major * 100 + minor, 401);
}

TEST_F(PrintJobs, ADamagedStoreIsReportedAndLeftAsItIs) {
    network.Set(kAnn, kAttribute, {Octet_String_T{"\x04\x01\x05"}});
    PrintJobRecord record;
    EXPECT_EQ(QXPSJOBREAD(kMode, context, ".Ann.Sales.Acme", "Drafts", record),
              kErrDamagedDatabase);
    // A write must take in the existing store first. It fails instead of replacing what it cannot
    // read, and the next check finds the bytes unchanged.
    EXPECT_EQ(QXPSJOBWRITE(kMode, context, ".Ann.Sales.Acme", "New", record), kErrDamagedDatabase);
    EXPECT_THAT(network.Values(kAnn, kAttribute), ElementsAre("\x04\x01\x05"));
}

TEST_F(PrintJobs, ANewRecordPrintsOneCopyToTheFirstLocalPrinter) {
    PrintJobRecord record;
    // A value other than the expected 1 proves that the call resets a used record.
    record.copies = 9;
    QXPSJOBINIT(record);
    EXPECT_EQ(record.copies, 1);
    EXPECT_EQ(record.localPrinter, 1);
    EXPECT_EQ(record.tabSize, 8);
    EXPECT_EQ(FieldText(record.device), "(NONE)");
    EXPECT_THAT(FieldText(record.destination), IsEmpty());
}

}  // namespace
