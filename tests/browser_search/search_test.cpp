#include "browser/browser.h"
#include "resources/browser/commands.h"
#include "resources/browser/search_dialog.h"
#include "tests/support/console/console_test.h"

namespace {

using namespace testing;
using namespace search_dialog;
using Texts = std::vector<std::string>;

class Search : public ConsoleTest {
protected:
    /// Opens the dialog below the object, and has it search the whole subtree for the class.
    Console& Ask(std::string_view from, std::string_view className) {
        // As the Object menu does; it offers the command once containers have their models.
        console.Select(from).Start([&] { console.Browser().Send(WM_COMMAND, cmd::kSearch); });
        if (!console.IsChecked(kSubtree)) console.Click(kSubtree);
        return console.Choose(kClass, className);
    }
    Console& Condition(std::string_view property, std::string_view op,
                       std::string_view value = {}) {
        console.Choose(kProperty, property).Choose(kOperator, op);
        if (!value.empty()) console.Fill(kValue, value);
        return console;
    }
    /// Clicks OK, and closes the results.
    Texts Found() {
        console.Click("OK");
        Texts rows = console.Rows();
        console.Start([&] { console.Browser().CloseWindow(); });
        return rows;
    }
};

TEST_F(Search, FindsAClassByEachOperatorOfTheProperty) {
    network.Set("Ann.Sales.Acme", "Login Grace Limit", {6});
    network.Set("Bob.Sales.Acme", "Login Grace Limit", {12});
    const struct {
        const char* property;
        const char* op;
        const char* value;
        Matcher<Texts> found;
    } kCases[] = {
        {"Last Name", "Equal To", "b*", ElementsAre("Bob.Sales.Acme")},
        {"Last Name", "Not Equal To", "b*",
         AllOf(Contains("Ann.Sales.Acme"), Not(Contains("Bob.Sales.Acme")))},
        {"Last Name", "Greater Than Or Equal To", "g",
         ElementsAre("Gus.Finance.Acme", "Hanna.Berlin.Europe.Acme", "USER_TEMPLATE.Finance.Acme")},
        {"Last Name", "Less Than Or Equal To", "b", ElementsAre("Admin.Acme", "Ann.Sales.Acme")},
        {"Grace Logins Allowed", "Equal To", "6", ElementsAre("Ann.Sales.Acme")},
        {"Grace Logins Allowed", "Greater Than Or Equal To", "7", ElementsAre("Bob.Sales.Acme")},
        {"Grace Logins Allowed", "Less Than Or Equal To", " 12",
         ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme")},
        {"Grace Logins Allowed", "Present.", "", ElementsAre("Ann.Sales.Acme", "Bob.Sales.Acme")},
        {"Grace Logins Allowed", "Not Present.", "",
         AllOf(Contains("Carla.Sales.Acme"), Not(Contains("Ann.Sales.Acme")))},
    };
    for (const auto& [property, op, value, found] : kCases) {
        Ask("Acme", "User");
        Condition(property, op, value);
        EXPECT_THAT(Found(), found) << property << " " << op << " " << value;
    }
}

}  // namespace
