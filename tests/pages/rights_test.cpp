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
    bool IsReadOnly(const char* field) const {
        return (GetWindowStyle(console.Find(field)) & ES_READONLY) != 0;
    }
};

class Refused : public LaunchTest {
protected:
    bool IsReadOnly(const char* field) const {
        return (GetWindowStyle(console.Find(field)) & ES_READONLY) != 0;
    }
};

INSTANTIATE_TEST_SUITE_P(
    Classes, FewRights,
    Values(ClassCase{.className = "Computer", .sample = "Reception.Acme", .page = "See Also"},
           ClassCase{.className = "Group", .sample = "Staff.Acme", .page = "Members"}),
    [](const auto& info) { return std::string(info.param.className); });

TEST_P(FewRights, ShowReadOnlyFields) {
    Open(GetParam().sample).Screenshot(Shot("read_only"));
    EXPECT_TRUE(IsReadOnly("Other Name"));
    EXPECT_TRUE(IsReadOnly("Location"));
    EXPECT_TRUE(IsReadOnly("Description"));
    console.Page(GetParam().page);
    EXPECT_FALSE(console.IsEnabled("Add..."));
    console.Press("Esc");
}

TEST_F(Refused, ToCreateWithoutTheRight) {
    network.LogInAs("Ann.Sales.Acme");
    console.Launch().Select("Acme").Press("Insert");
    console.Answer("You must have Object Create rights on Acme");
    EXPECT_EQ(console.ActiveWindow(), console.Frame().Handle());
}

TEST_F(Refused, ToWriteAValueThatTheRightsDoNotAllow) {
    // May write its own object, but no other property.
    network.Grant("Reception.Acme", "Ann.Sales.Acme", kEntryBrowse);
    network.Grant("Reception.Acme", "Ann.Sales.Acme", kAttrRead | kAttrWrite, "L");
    network.LogInAs("Ann.Sales.Acme");
    console.Launch().Select("Reception.Acme").Press("Enter");
    EXPECT_FALSE(IsReadOnly("Location"));
    EXPECT_TRUE(IsReadOnly("Department"));
    console.Fill("Location", "Floor 2").Click("OK");
    EXPECT_EQ(network.Value("Reception.Acme", "L"), "Floor 2");
}

}  // namespace
