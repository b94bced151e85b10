/*
 * Drives the file details pages twice, once as a user who may only read a directory and once as
 * one who may change files in it, and checks that the controls follow those rights. Both runs
 * share one fixture, which prepares the rights, logs the user in and then launches the console, in
 * that order. The user who may not change the file must leave the network exactly as it was, and
 * the other one must get an attribute saved.
 */
#include "client/common/ds_constants.h"
#include "resources/pages_files/file_pages.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;

constexpr char kHandbook[] = "MAIN_DATA.Acme:SHARED\\HANDBOOK.TXT";
constexpr char kHandbookPath[] = "MAIN/DATA:SHARED\\HANDBOOK.TXT";
constexpr char kNoTrustees[] =
    "You do not have sufficient rights to read or modify the trustee list of this object.";

struct FileUser {
    const char* name;
    /// Whether the user may change the file: Modify, though never Access Control.
    bool modifies;
};

/// Users with rights to one directory of a volume and no other: Kim may only read it, and Carla,
/// as one of Everyone, may work in it.
class FewFileRights : public LaunchTest, public WithParamInterface<FileUser> {
protected:
    // Kim is added and granted rights in both runs, though Carla's run does not use them. Carla is
    // given nothing here, so what she may do comes from the network as it already stands.
    void SetUp() override {
        network.Add("Kim.Finance.Acme", "User");
        network.files.Grant("MAIN/DATA:SHARED", network.IdOf("Kim.Finance.Acme"),
                            kFileRightRead | kFileRightFileScan);
        network.LogInAs(GetParam().name);
        console.Launch();
    }
};

INSTANTIATE_TEST_SUITE_P(Users, FewFileRights,
                         Values(FileUser{"Kim.Finance.Acme", false},
                                FileUser{"Carla.Sales.Acme", true}),
                         [](const auto& info) { return info.param.modifies ? "May" : "MayNot"; });

TEST_P(FewFileRights, ChangeAFileOnlyAsFarAsTheirRightsGo) {
    const bool modifies = GetParam().modifies;
    // Taken before the pages are opened, so that looking through them counts as well as leaving
    // them with Esc.
    const std::string before = network.Snapshot();
    console.Select(kHandbook).Press("Enter").Page("Facts");
    EXPECT_FALSE(console.IsEnabled(file_facts::kOwnerBrowse)) << "the owner takes Supervisor";
    EXPECT_EQ(console.IsEnabled(file_facts::kArchiverBrowse), modifies);
    console.Page("Trustees of this File").Answer(kNoTrustees);
    console.Page("Attributes")
        .Screenshot(std::string("few_file_rights_") + (modifies ? "may" : "may_not"));
    EXPECT_EQ(console.IsEnabled("Hidden"), modifies);
    if (!modifies) {
        EXPECT_FALSE(console.IsEnabled("OK"));
        console.Press("Esc");
        EXPECT_EQ(network.Snapshot(), before);
        return;
    }
    // The attribute is tested by its own bit, so other attributes that the file may have do not
    // matter.
    console.Click("Hidden").Click("OK");
    EXPECT_NE(network.files.Info(kHandbookPath).attributes & kFileAttrHidden, 0U);
}

}  // namespace
