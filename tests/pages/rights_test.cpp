/*
 * Opens and creates objects as Ann, who has few rights, and checks that the console holds back
 * what she may not do. Rights are granted and the login is made before the console is launched.
 * The first fixture repeats its test for each class; the second leaves login and launch to its
 * tests, as one of them grants rights first.
 */
#include "client/common/ds_constants.h"
#include "framework/console_window.h"
#include "resources/pagectl/fields.h"
#include "tests/pages/class_test.h"

namespace {

using namespace testing;

class FewRights : public ClassTest {
protected:
    void SetUp() override {
        network.LogInAs("Ann.Sales.Acme");
        console.Launch();
    }
};

class Refused : public LaunchTest {};

INSTANTIATE_CLASS_TESTS(FewRights);

TEST_P(FewRights, ShowReadOnlyFields) {
    Open(GetParam().sample).Screenshot(Shot("read_only"));
    EXPECT_TRUE(IsReadOnly(console, "Other Name"));
    EXPECT_TRUE(IsReadOnly(console, "Location"));
    EXPECT_TRUE(IsReadOnly(console, "Description"));
    // The page that lists names differs from class to class, so it comes with the test's
    // parameter.
    console.Page(GetParam().namesPage);
    EXPECT_FALSE(console.IsEnabled("Add..."));
    console.Press("Esc");
}

TEST_F(Refused, ToCreateWithoutTheRight) {
    network.LogInAs("Ann.Sales.Acme");
    console.Launch().Select("Acme").Press("Insert");
    console.Answer("You must have Object Create rights on Acme");
    // The refusal comes before any dialog for the new object: after the message only the frame is
    // left.
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
}

TEST_F(Refused, ToWriteAValueThatTheRightsDoNotAllow) {
    // May write its own object, but no other property.
    network.Grant("Reception.Acme", "Ann.Sales.Acme", kEntryBrowse);
    // L is the attribute behind the Location field, as the last check shows. The grant names it
    // alone, so Department stays read-only.
    network.Grant("Reception.Acme", "Ann.Sales.Acme", kAttrRead | kAttrWrite, "L");
    network.LogInAs("Ann.Sales.Acme");
    console.Launch().Select("Reception.Acme").Press("Enter");
    EXPECT_FALSE(IsReadOnly(console, "Location"));
    EXPECT_TRUE(IsReadOnly(console, "Department"));
    console.Fill("Location", "Floor 2").Click("OK");
    EXPECT_EQ(network.Value("Reception.Acme", "L"), "Floor 2");
}

}  // namespace
