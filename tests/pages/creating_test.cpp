#include "resources/pagectl/fields.h"
#include "tests/pages/class_test.h"

namespace {

using namespace testing;
using Texts = std::vector<std::string>;

class Creating : public ClassTest {};

INSTANTIATE_CLASS_TESTS_OF(Creating, CreatedByName());

TEST_P(Creating, MakesAsManyAsAskedAndEveryBrowserShowsThem) {
    const std::string className = GetParam().className;
    console.Expand("Sales.Acme").Menu("Tools", "Browse");
    Create("Sales.Acme");
    EXPECT_EQ(console.Title(), "Create " + className);
    console.Screenshot(Shot("create"));
    console.Type("Kiosk").Click(GetParam().createAnother).Click("Create");
    EXPECT_TRUE(console.IsChecked(GetParam().createAnother));
    EXPECT_FALSE(console.IsEnabled("Define Additional Properties"));
    console.Type("Kiosk 2")
        .Click(GetParam().createAnother)
        .Click("Define Additional Properties")
        .Click("Create");
    EXPECT_EQ(console.Title(), className + " : Kiosk 2");
    console.Press("Esc");

    EXPECT_EQ(network.ClassOf("Kiosk.Sales.Acme"), className);
    EXPECT_EQ(network.ClassOf("Kiosk 2.Sales.Acme"), className);
    EXPECT_THAT(console.Rows(), IsSupersetOf({"  Kiosk", "  Kiosk 2"}));
    console.Press("Ctrl+F6");
    EXPECT_THAT(console.Rows(), IsSupersetOf({"    Kiosk", "    Kiosk 2"}));
}

TEST_P(Creating, CancelMakesNothingAndATakenNameKeepsTheDialogOpen) {
    const std::string before = network.Snapshot();
    Create("Sales.Acme").Type("Kiosk").Click("Cancel");
    EXPECT_EQ(network.Snapshot(), before);

    Create("Sales.Acme").Type("Ann").Click("Create").Answer("already");
    EXPECT_EQ(console.Text(create_object::kName), "Ann");
    console.Click("Cancel");
    EXPECT_EQ(network.ClassOf("Ann.Sales.Acme"), "User");
}

}  // namespace
