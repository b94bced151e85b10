/*
 * Drives the storage console as Ann, first without rights on the server and then as one of its
 * operators. The first test takes three changes through their dialogs to a refusal and compares
 * the network's snapshot before and after; the second gives her the role and checks that a new
 * directory and a new setting are stored.
 */
#include "tests/storage/storage_fixture.h"

namespace {

using testing::ElementsAre;

constexpr char kAnn[] = "Ann.Sales.Acme";

/// The console of Ann, whom VAULT does not trust to manage it, until she is made one of its
/// console operators.
class StorageOfAnOrdinaryUser : public StorageTest {
protected:
    void SetUp() override {
        // The log-in has to come before the base SetUp, which launches the console, so that it
        // starts as Ann.
        network.LogInAs(kAnn);
        StorageTest::SetUp();
    }

    void Create(std::string_view name) {
        console.Select(kOpticalVolume)
            .Menu("Tools", "Create Storage Directory...")
            .Fill(vktr::ctl::kDirectoryName, name)
            .Click("Create");
    }
};

TEST_F(StorageOfAnOrdinaryUser, IsRefusedEveryChangeAndNothingIsStored) {
    const std::string before = network.Snapshot();
    Create("PLANS");
    console.Answer("VKTR-4.10-16386: The storage directory could not be created.");
    console.Click("Cancel");

    console.Select(kOpticalVolume).Menu("Tools", "Storage Media", "Load Medium...").Click("Load");
    console.Answer("VKTR-4.10-16400: The jukebox did not load the medium.");

    console.Select(kOpticalVolume).Menu("Tools", "Migration Settings...");
    console.Fill(vktr::ctl::kValue1, "25").Click("OK");
    console.Answer("The server did not take these settings:");
    EXPECT_EQ(network.Snapshot(), before);
}

TEST_F(StorageOfAnOrdinaryUser, ChangesTheStorageOnceSheIsAConsoleOperator) {
    // The console is already running, so the new role has to count without another log-in.
    network.Set("VAULT.Engineering.Acme", "Operator", {std::string(kAnn)});
    Create("PLANS");
    EXPECT_THAT(Directories(), ElementsAre("OPTICAL:DRAWINGS", "OPTICAL:PLANS"));
    console.Select(kOpticalVolume).Menu("Tools", "Migration Settings...");
    console.Fill(vktr::ctl::kValue1, "25").Click("OK");
    EXPECT_EQ(Stored().at(48), 25u);
}

}  // namespace
