#include <functional>
#include <string>

#include <gmock/gmock.h>

#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"
#include "resources/dircore/help_contexts.h"
#include "resources/dircore/rights/help_contexts.h"
#include "resources/pages_accounts/group.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/pages_files/file_entries.h"
#include "resources/pages_files/file_pages.h"
#include "resources/pages_files/trustees.h"
#include "resources/pages_leaves/computer.h"
#include "tests/support/console/console_test.h"

namespace {

class WindowsHelp : public ConsoleTest {};

// Each window answers F1 and its Help button with a topic of its own, never the contents or
// another window's. A window that is added without a topic belongs in this table.
TEST_F(WindowsHelp, EveryWindowOpensItsOwnTopic) {
    using Open = std::function<void(Console&)>;
    const auto details = [](const char* object, const char* page) -> Open {
        return [=](Console& ui) { ui.Select(object).Press("Enter").Page(page); };
    };
    const auto create = [](const char* container, const char* className) -> Open {
        return [=](Console& ui) {
            ui.Expand(container).Press("Insert").Choose(add_dialog::kClasses, className);
            ui.Click("OK");
        };
    };
    const auto menu = [](const char* object, const char* menu, const char* item) -> Open {
        return [=](Console& ui) { ui.Select(object).Menu(menu, item); };
    };
    const struct {
        const char* window;
        Open open;
        HelpContext help;
        bool hasHelpButton = true;
        /// How many windows the test opened to reach this one.
        int depth = 1;
    } kWindows[] = {
        {"Browser", [](Console& ui) { ui.Select("Sales.Acme"); }, help::kBrowser, false, 0},
        {"Go To", [](Console& ui) { ui.Select("Acme").Type("Sal"); }, help::kBrowser, false},
        {"New Object", [](Console& ui) { ui.Expand("Sales.Acme").Press("Insert"); },
         help::kNewObject},
        {"Set Context", menu("Sales.Acme", "View", "Set Context..."), help::kSetCurrentContext},
        {"Include", menu("Sales.Acme", "View", "Include..."), help::kInclude},
        {"Sort by Object Class", menu("Sales.Acme", "View", "Sort by Object Class..."),
         help::kSortByClass},
        {"Create User", create("Sales.Acme", "User"), help::kCreateUser},
        {"Create Group", create("Sales.Acme", "Group"), help::kCreateGroup},
        {"Create Computer", create("Sales.Acme", "Computer"), help::kCreateComputer},
        {"Create Directory",
         [](Console& ui) { ui.Select("MAIN_DATA.Acme:SHARED").Press("Insert"); },
         help::kCreateDirectory},
        {"Move", [](Console& ui) { ui.Select("Ann.Sales.Acme").Press("F7"); }, help::kMoveObjects},
        {"Copy", [](Console& ui) { ui.Select("MAIN_DATA.Acme:SALES\\PRICES.CSV").Press("F8"); },
         help::kCopyEntries},
        {"Trustees of a user", menu("Ann.Sales.Acme", "Object", "Trustees of this Object..."),
         help::kTrusteesOfLeaf},
        {"Trustees of a container", menu("Sales.Acme", "Object", "Trustees of this Object..."),
         help::kTrusteesOfContainer},
        {"Effective Rights of a user",
         [](Console& ui) {
             ui.Select("Ann.Sales.Acme").Menu("Object", "Trustees of this Object...");
             ui.Click("Effective Rights...");
         },
         help::kEffectiveRightsToLeaf, true, 2},
        {"Inherited Rights Filter of a user",
         [](Console& ui) {
             ui.Select("Ann.Sales.Acme").Menu("Object", "Trustees of this Object...");
             ui.Click("Inherited Rights Filter...");
         },
         help::kRightsFilterOfLeaf, true, 2},
        {"Rights to Other Objects",
         [](Console& ui) {
             ui.Select("Ann.Sales.Acme").Menu("Object", "Rights to Other Objects...");
             ui.Click("OK");
         },
         help::kRightsToOtherObjects},
        {"Search Context of rights", menu("Ann.Sales.Acme", "Object", "Rights to Other Objects..."),
         help::kTrusteeSearchContext},
        {"User Identification", details("Ann.Sales.Acme", "Identification"),
         help::kUserIdentification, false},
        {"Password Restrictions", details("Ann.Sales.Acme", "Password Restrictions"),
         help::kPasswordRestrictions, false},
        {"Login Restrictions", details("Ann.Sales.Acme", "Login Restrictions"),
         help::kLoginRestrictions, false},
        {"Account Balance", details("Ann.Sales.Acme", "Account Balance"), help::kAccountBalance,
         false},
        {"Intruder Lockout", details("Ann.Sales.Acme", "Intruder Lockout"), help::kIntruderLockout,
         false},
        {"Group Membership", details("Ann.Sales.Acme", "Group Membership"), help::kGroupMembership,
         false},
        {"User Login Script", details("Ann.Sales.Acme", "Login Script"), help::kUserLoginScript,
         false},
        {"Security Equal To", details("Ann.Sales.Acme", "Security Equal To"), help::kSecurityEquals,
         false},
        {"Environment", details("Ann.Sales.Acme", "Environment"), help::kEnvironment, false},
        {"Group Identification", details("Staff.Acme", "Identification"),
         help::kGroupIdentification, false},
        {"Group Members", details("Staff.Acme", "Members"), help::kGroupMembers, false},
        {"Computer Identification", details("Reception.Acme", "Identification"),
         help::kComputerIdentification},
    };
    for (const auto& [window, open, help, hasHelpButton, depth] : kWindows) {
        SCOPED_TRACE(window);
        open(console);
        console.Press("F1").Screenshot(std::string("help_") + window);
        EXPECT_EQ(console.TakeHelp(), help.number);
        if (hasHelpButton) {
            console.Click("Help");
            EXPECT_EQ(console.TakeHelp(), help.number);
        }
        for (int window = 0; window < depth; ++window) console.Press("Esc");
    }
}

}  // namespace
