#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kKim[] = "Kim.Finance.Acme";

/// Kim may browse the tree and read her own object, and nothing more.
class BrowsingUser : public LaunchTest {
protected:
    void SetUp() override {
        network.Add(kKim, "User");
        network.LogInAs(kKim);
        console.Launch();
    }
};

TEST_F(BrowsingUser, ChangesNothingThatSheMayOnlyBrowse) {
    const std::string before = network.DirectorySnapshot();
    console.Select("Bob.Sales.Acme")
        .Menu("Object", "Rename...")
        .Answer("You must have Object Rename rights to rename Bob.Sales.Acme.");
    console.Select("Bob.Sales.Acme")
        .Menu("Object", "Move...")
        .Answer("You must have the Delete object right on\n Bob.Sales.Acme\n to move it.")
        .Answer("No valid objects were found to move.");
    console.Press("Delete")
        .Answer("delete the object?", "Yes")
        .Answer("You do not have sufficient rights to delete Bob.Sales.Acme.");
    console.Select("Sales.Acme")
        .Press("Insert")
        .Answer(
            "You must have Object Create rights on Sales.Acme to be able to create objects in this "
            "context.");
    EXPECT_EQ(network.DirectorySnapshot(), before);
}

}  // namespace
