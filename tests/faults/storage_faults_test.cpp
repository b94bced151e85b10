// Creating and deleting a storage directory and writing a volume's migration settings, while each
// client call that the step makes fails in turn: the service and the volume agree on every
// directory afterwards, and nothing is reported done that is not.

#include "platform/system/format.h"
#include "platform/system/profile.h"
#include "tests/storage/storage_fixture.h"
#include "tests/support/console/under_faults.h"

namespace {

using namespace testing;
using namespace vktr;

class StorageUnderFaults : public UnderFaultsOf<StorageTest> {
protected:
    bool Registered(const std::string& path) {
        const std::vector<std::string> directories = Directories();
        return std::ranges::find(directories, path) != directories.end();
    }
    /// The service keeps the directory exactly when the volume has it.
    void ExpectAgreed(const std::string& name) {
        EXPECT_EQ(Registered("OPTICAL:" + name), network.files.Exists("VAULT/OPTICAL:" + name))
            << name;
    }
    /// DRAWINGS, with the sides of its media, is never touched.
    void ExpectDrawingsKept() {
        EXPECT_TRUE(Registered("OPTICAL:DRAWINGS"));
        EXPECT_TRUE(network.files.Exists("VAULT/OPTICAL:DRAWINGS/ARC95A"));
    }
};

TEST_F(StorageUnderFaults, CreatingADirectoryMakesItOnBothSidesOrTells) {
    FailEachCallOf(
        [&](int round) {
            console.Select(kOpticalVolume).Menu("Tools", "Create Storage Directory...");
            console.Fill(ctl::kDirectoryName, Format("NEW%d", round));
        },
        [&] { console.Click("Create"); },
        [&](const Outcome& outcome) {
            const std::string name = Format("NEW%d", outcome.call);
            if (outcome.reportedDone) {
                EXPECT_TRUE(Registered("OPTICAL:" + name));
            }
            ExpectAgreed(name);
            ExpectDrawingsKept();
        });
}

TEST_F(StorageUnderFaults, DeletingADirectoryTakesItFromBothSidesOrTells) {
    FailEachCallOf(
        [&](int round) {
            const std::string name = Format("OLD%d", round);
            WithService(
                [&](network::StorageService& service) { service.AddDirectory("OPTICAL:" + name); });
            console.Select(kOpticalVolume).Press("Num-");
            console.Select(std::string(kOpticalVolume) + ":" + name)
                .Menu("Tools", "Delete Storage Directory...");
        },
        [&] { console.Click("Delete"); },
        [&](const Outcome& outcome) {
            const std::string name = Format("OLD%d", outcome.call);
            if (!outcome.told) {
                EXPECT_FALSE(Registered("OPTICAL:" + name));
            }
            ExpectAgreed(name);
            ExpectDrawingsKept();
        });
}

TEST_F(StorageUnderFaults, MigrationSettingsAreStoredWholeOrTold) {
    FailEachCallOf(
        [&](int round) {
            console.Select(kOpticalVolume).Menu("Tools", "Migration Settings...");
            console.Fill(ctl::kValue1, std::to_string(100 + round));
            console.Fill(ctl::kValue2, std::to_string(200 + round));
        },
        [&] { console.Click("OK"); },
        [&](const Outcome& outcome) {
            const std::map<int, std::uint32_t> stored = Stored();
            if (outcome.reportedDone) {
                ASSERT_TRUE(stored.contains(48));
                EXPECT_EQ(stored.at(48), 100u + outcome.call);
            }
            // The service never refuses here: whatever the console tells of is a failure.
            if (outcome.told && stored.contains(48)) {
                EXPECT_NE(stored.at(48), 100u + outcome.call) << "written, and told of a failure";
            }
            // The fields are stored together: both of one round.
            if (stored.contains(48)) {
                EXPECT_EQ(stored.at(48) - 100, stored.at(52) - 200);
            }
        });
}

}  // namespace
