/*
 * Drives the console as a user would and compares what it shows with the text of the help files.
 * The first test walks a table of windows: a function opens the window, F1 and in many rows the
 * Help button must give the expected topic, and names the topic sets in bold are looked up in the
 * window before Esc closes it. The second test reads whole help files and looks up their bold menu
 * paths in the menu bar. The rows of the table share one console, so each must leave it as it
 * found it.
 */
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "platform/system/folders.h"
#include "resources/browser/dialogs.h"
#include "resources/browser/help_contexts.h"
#include "resources/dircore/help_contexts.h"
#include "resources/dircore/rights/help_contexts.h"
#include "resources/pagectl/addresses.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/files.h"
#include "resources/pagectl/mail.h"
#include "resources/pagectl/time_grid.h"
#include "resources/pages_accounts/container.h"
#include "resources/pages_accounts/distribution_list.h"
#include "resources/pages_accounts/external_entity.h"
#include "resources/pages_accounts/group.h"
#include "resources/pages_accounts/intruder.h"
#include "resources/pages_accounts/print_definitions.h"
#include "resources/pages_accounts/print_jobs.h"
#include "resources/pages_accounts/routing_group.h"
#include "resources/pages_accounts/user_resources.h"
#include "resources/pages_files/file_entries.h"
#include "resources/pages_files/file_pages.h"
#include "resources/pages_files/salvage.h"
#include "resources/pages_files/trustees.h"
#include "resources/pages_files/volume.h"
#include "resources/pages_leaves/afp_server.h"
#include "resources/pages_leaves/alias.h"
#include "resources/pages_leaves/computer.h"
#include "resources/pages_leaves/country.h"
#include "resources/pages_leaves/directory_map.h"
#include "resources/pages_leaves/error_log.h"
#include "resources/pages_leaves/file_server.h"
#include "resources/pages_leaves/messaging_server.h"
#include "resources/pages_leaves/profile.h"
#include "resources/pages_leaves/role.h"
#include "resources/pages_leaves/servers.h"
#include "resources/print_common/print_layout.h"
#include "resources/print_printers/printers.h"
#include "resources/print_queues/queues.h"
#include "resources/print_servers/print_servers.h"
#include "storage/resources/help_contexts.h"
#include "tests/support/console/console_test.h"

namespace {

// GoogleTest makes a new fixture object for each TEST_F, so the two tests pass no state to each
// other through its members.
class WindowsHelp : public ConsoleTest {};

/// The lines of the help topic, heading and all.
std::vector<std::string> TopicLines(HelpContext topic) {
    // A heading may carry several numbers, as in "# Copy {#12 #13}", and then serves each of them.
    // Text under a "## " heading stays with its topic, since the pattern asks for a space after
    // the first "#".
    const std::regex heading(R"(^# .* \{(#\d+ ?)+\}$)");
    const std::string number = "#" + std::to_string(topic.number);
    // If the file can't be opened or holds no such topic, the result is an empty vector, not an
    // error.
    std::ifstream stream(InstallationFolder() / topic.file);
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(stream, line);) {
        if (std::regex_match(line, heading)) {
            // Every heading sets the flag anew, so the topic ends at the next heading without its
            // number. The lookahead keeps #12 from matching #123: after the digits must come a
            // space or the closing brace.
            inside = std::regex_search(line, std::regex(number + R"((?=[ }]))"));
        }
        if (inside) lines.push_back(line);
    }
    return lines;
}

/// The names that a topic sets in bold: buttons, fields, boxes, menu commands and keys. A name
/// may run on to the next line.
std::vector<std::string> BoldNames(const std::vector<std::string>& lines) {
    std::string text;
    // A pattern applied line by line would miss a name broken over two lines. The added space
    // stands for the line break: "**Change" and "Context**" become "**Change Context**".
    for (const std::string& line : lines) text += line + ' ';
    // If the second line is indented, the join leaves several spaces. Squeezed to one, the name
    // can equal a menu's item, which is looked up as an exact string.
    text = std::regex_replace(text, std::regex(" +"), " ");
    // No star may stand inside a name, so a match ends at the nearest closing pair and two bold
    // names in one sentence stay two.
    const std::regex bold(R"(\*\*([^*]+)\*\*)");
    std::vector<std::string> names;
    // The iterator points into text, so text must not change during the loop. The names are copied
    // out in order of appearance, repeats included.
    for (std::sregex_iterator match(text.begin(), text.end(), bold), end; match != end; ++match)
        names.push_back((*match)[1]);
    return names;
}

// True if the whole name is a key, with or without modifiers: "F7", "Ctrl+Shift+Ins" and a bare
// "Alt" pass, "Delete Storage Directory" does not. A word that could be a key or a button, such as
// "Delete", counts as a key, so the first test doesn't look for it in the window.
bool IsKey(const std::string& name) {
    static const std::regex key(
        R"(((Ctrl|Shift|Alt)\+)*(Ctrl|Shift|Alt|Enter|Esc|Ins|Insert|Del|Delete|Tab|Space|Home|)"
        R"(End|Page Up|Page Down|Left|Right|Up|Down|F\d+|\+|-))");
    return std::regex_match(name, key);
}

/// The menus of the console's bar, each with its items, without "&", "...", shortcut and state.
std::map<std::string, std::set<std::string>> Menus(Console& console) {
    std::map<std::string, std::set<std::string>> menus;
    // A menu that isn't in this list is missing from the result, and a topic that names one of its
    // commands then fails the second test. A new menu of the bar has to be added here.
    for (const char* menu : {"Object", "View", "Options", "Tools", "Window", "Help"}) {
        for (std::string item : console.ItemsOfMenu(menu)) {
            // The marks come off from the outside in: "(*Name...)" loses its brackets, then the
            // star, then the dots. In another order the brackets would still hide the star and the
            // dots. The length less two drops both brackets: "(Paste)" has 7 characters, and the 5
            // from position 1 are "Paste".
            if (item.starts_with('(')) item = item.substr(1, item.size() - 2);
            if (item.starts_with('*')) item.erase(0, 1);
            if (item.ends_with("...")) item.resize(item.size() - 3);
            menus[menu].insert(item);
        }
    }
    return menus;
}

// Each window answers F1 and its Help button with a topic of its own, never the contents or
// another window's. A window that is added without a topic belongs in this table.
TEST_F(WindowsHelp, EveryWindowOpensItsOwnTopic) {
    using Open = std::function<void(Console&)>;
    // Opens the object's details with Enter and turns to the page. The inner lambda copies the
    // pointers, not the text, so strings given to these three helpers must outlive the table, as
    // literals do.
    const auto details = [](const char* object, const char* page) -> Open {
        return [=](Console& ui) { ui.Select(object).Press("Enter").Page(page); };
    };
    // Goes by way of the New Object window, where it chooses the class and confirms with OK. The
    // rows that use it count one window to close, the create window, since OK ends the first.
    const auto create = [](const char* container, const char* className) -> Open {
        return [=](Console& ui) {
            ui.Expand(container).Press("Insert").Choose(add_dialog::kClasses, className);
            ui.Click("OK");
        };
    };
    // For commands that stand directly in a menu of the bar. One in a submenu needs a lambda of
    // its own, because Menu then takes three names.
    const auto menu = [](const char* object, const char* menu, const char* item) -> Open {
        return [=](Console& ui) { ui.Select(object).Menu(menu, item); };
    };
    // These arrays are local to the test, and the menu helper keeps just a pointer to them. They
    // live until the test ends, after the last row has run.
    constexpr char kOptical[] = "VAULT_OPTICAL.Engineering.Acme";
    constexpr char kDrawings[] = "VAULT_OPTICAL.Engineering.Acme:DRAWINGS";
    // The fields are filled by position and the last three have defaults, so a row that sets
    // elsewhere must spell out the two before it, as Search does with true, 1, {"Top"}. A single
    // window with a Help button and no excused names needs just the first three values.
    const struct {
        // Goes into the failure trace and the name of the screenshot, so it should differ from row
        // to row.
        const char* window;
        // Brings up the window from the browser, with nothing else open. It is a std::function
        // because each lambda has a type of its own, and the rows mix lambdas written in place
        // with those the helpers return.
        Open open;
        HelpContext help;
        // Whether the Help button is tried after F1. It is false for the browser, for Go To and
        // for nearly all pages of the details, where F1 is the one way checked.
        bool hasHelpButton = true;
        /// How many windows the test opened to reach this one.
        int depth = 1;
        /// What the topic names that is no control of the window as it opens: the title of a
        /// column, an item of a list, a control of another state or of another window.
        std::set<std::string> elsewhere = {};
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
             // The trustees window stays open beneath the one its button opens, so the row sets a
             // depth of 2 and ends with two Esc. With 1, the next row would start with the
             // trustees window still open.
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
             // The command first asks for a search context, which OK accepts as it stands. That
             // window has its own topic and its own row below; OK ends it, so the depth stays 1.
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
        {"Create Organizational Unit", create("Sales.Acme", "Organizational Unit"),
         help::kCreateUnit},
        {"Create Directory Map", create("Sales.Acme", "Directory Map"), help::kCreateDirectoryMap},
        {"Create Alias", create("Sales.Acme", "Alias"), help::kCreateAlias},
        {"Create Profile", create("Sales.Acme", "Profile"), help::kCreateProfile},
        {"Create Organizational Role", create("Sales.Acme", "Organizational Role"),
         help::kCreateRole},
        {"Create Printer", create("Sales.Acme", "Printer"), help::kCreatePrinter},
        {"Create Print Queue",
         create("Sales.Acme", "Print Queue"),
         help::kCreateQueue,
         true,
         1,
         {"Server\\Queue"}},
        {"Create Print Server", create("Sales.Acme", "Print Server"), help::kCreatePrintServer},
        {"Intruder Detection",
         details("Sales.Acme", "Intruder Detection"),
         help::kIntruderDetection,
         false,
         1,
         {"Intruder Lockout"}},
        {"Container Login Script", details("Sales.Acme", "Login Script"),
         help::kContainerLoginScript, false},
        {"Directory Facts", details("MAIN_DATA.Acme:SALES", "Facts"), help::kDirectoryFacts, false},
        {"File Facts", details("MAIN_SYS.Acme:PUBLIC\\MAP.EXE", "Facts"), help::kFileFacts, false},
        {"Volume Dates and Times", details("MAIN_DATA.Acme", "Dates and Times"), help::kVolumeDates,
         false},
        {"Volume Statistics", details("MAIN_DATA.Acme", "Statistics"), help::kVolumeStatistics,
         false},
        {"Directory Attributes", details("MAIN_DATA.Acme:SALES", "Attributes"),
         help::kNewDirectoryAttributes, false},
        {"File Attributes", details("MAIN_DATA.Acme:SALES\\PRICES.CSV", "Attributes"),
         help::kNewFileAttributes, false},
        {"Login Time Restrictions", details("Ann.Sales.Acme", "Login Time Restrictions"),
         help::kLoginTimes, false},
        {"Network Address Restriction", details("Ann.Sales.Acme", "Network Address Restriction"),
         help::kAddressRestriction, false},
        {"Mailbox", details("Ann.Sales.Acme", "Mailbox"), help::kMailbox, false},
        {"Postal Address", details("Ann.Sales.Acme", "Postal Address"), help::kPostalAddress,
         false},
        {"See Also", details("Ann.Sales.Acme", "See Also"), help::kSeeAlso, false},
        {"Rights to Files and Directories",
         details("Ann.Sales.Acme", "Rights to Files and Directories"), help::kRightsToFiles, false},
        {"Printer Configuration", details("Laser.Services.Acme", "Configuration"),
         help::kPrinterConfiguration, false},
        {"Printer Features", details("Laser.Services.Acme", "Features"), help::kPrinterFeatures,
         false},
        {"Printer Assignments", details("Laser.Services.Acme", "Assignments"),
         help::kPrinterAssignments, false},
        {"Printer Notification",
         details("Laser.Services.Acme", "Notification"),
         help::kPrinterNotification,
         false,
         1,
         {"First", "Next"}},
        {"Job List",
         details("Laser Queue.Services.Acme", "Job List"),
         help::kJobList,
         false,
         1,
         {"Status"}},
        {"Print Queue Assignments", details("Laser Queue.Services.Acme", "Assignments"),
         help::kQueueAssignments, false},
        {"Print Server Assignments",
         details("PrintHost.Services.Acme", "Assignments"),
         help::kPrintServerAssignments,
         false,
         1,
         {"Number"}},
        {"Print Layout", details("PrintHost.Services.Acme", "Print Layout"), help::kPrintLayout,
         false},
        {"Print Server Auditing Log",
         details("PrintHost.Services.Acme", "Auditing Log"),
         help::kPrintServerAudit,
         false,
         1,
         {"Disable Auditing"}},
        {"Printer Forms", details("Acme", "Printer Forms"), help::kPrinterForms, false},
        {"Print Devices", details("Acme", "Print Devices"), help::kPrintDevices, false},
        {"Print Job Configurations",
         details("Acme", "Print Job Configuration"),
         help::kPrintJobs,
         false,
         1,
         {"Owner"}},
        {"Server Identification", details("MAIN.Acme", "Identification"),
         help::kFileServerIdentification, false},
        {"Error Log", details("MAIN.Acme", "Error Log"), help::kErrorLog, false},
        {"Supported Services", details("MAIN.Acme", "Supported Services"), help::kSupportedServices,
         false},
        {"Users of a Server", details("MAIN.Acme", "Users"), help::kFileServerUsers, false},
        {"Operator", details("MAIN.Acme", "Operator"), help::kOperator, false},
        {"Resource", details("MAIN.Acme", "Resource"), help::kResource, false},
        {"Volume Identification", details("MAIN_DATA.Acme", "Identification"),
         help::kVolumeIdentification, false},
        {"User Space Limits", details("MAIN_DATA.Acme", "User Space Limits"),
         help::kVolumeSpaceDirectory, false},
        {"Trustees of this Directory",
         details("MAIN_DATA.Acme:SALES", "Trustees of this Directory"), help::kFileTrusteesPage,
         false},
        {"Directory Identification", details("MAIN_DATA.Acme:SALES", "Identification"),
         help::kDirectoryIdentification, false},
        {"File Identification", details("MAIN_DATA.Acme:SALES\\PRICES.CSV", "Identification"),
         help::kFileIdentification, false},
        {"Messaging Server Identification", details("MAIN_MSG.Acme", "Identification"),
         help::kMessagingServerIdentification, false},
        {"Postmasters", details("MAIN_MSG.Acme", "Postmasters"), help::kPostmasters, false},
        {"Supported Gateways", details("MAIN_MSG.Acme", "Supported Gateways"),
         help::kSupportedGateways, false},
        {"Distribution List Members", details("Newsletter.Services.Acme", "Members"),
         help::kListMembers, false},
        {"Distribution List Identification", details("Newsletter.Services.Acme", "Identification"),
         help::kListIdentification, false},
        {"Role Identification", details("Helpdesk.Acme", "Identification"),
         help::kRoleIdentification, false},
        {"Profile Identification", details("Standard.Acme", "Identification"),
         help::kProfileIdentification, false},
        {"Directory Map Identification", details("Programs.Acme", "Identification"),
         help::kDirectoryMapIdentification, false},
        {"Organization Identification", details("Acme", "Identification"),
         help::kOrganizationIdentification, false},
        {"Unit Identification", details("Sales.Acme", "Identification"), help::kUnitIdentification,
         false},
        {"Print Queue Identification",
         details("Laser Queue.Services.Acme", "Identification"),
         help::kQueueIdentification,
         false,
         1,
         {"Server\\Queue"}},
        {"Print Queue Operators", details("Laser Queue.Services.Acme", "Operator"),
         help::kQueueOperators, false},
        {"Print Queue Users", details("Laser Queue.Services.Acme", "Users"), help::kQueueUsers,
         false},
        {"Printer Identification", details("Laser.Services.Acme", "Identification"),
         help::kPrinterIdentification, false},
        {"Printer Status", details("Laser.Services.Acme", "Printer Status"), help::kPrinterStatus,
         false},
        {"Print Server Identification",
         details("PrintHost.Services.Acme", "Identification"),
         help::kPrintServerIdentification,
         false,
         1,
         {"Running", "Going Down", "Down"}},
        {"Print Server Operators", details("PrintHost.Services.Acme", "Operator"),
         help::kPrintServerOperators, false},
        {"Print Server Users", details("PrintHost.Services.Acme", "Users"), help::kPrintServerUsers,
         false},
        {"Create Distribution List", create("Sales.Acme", "Distribution List"), help::kCreateList},
        {"Create External Entity", create("Sales.Acme", "External Entity"),
         help::kCreateExternalEntity},
        {"Create Message Routing Group", create("Sales.Acme", "Message Routing Group"),
         help::kCreateRoutingGroup},
        {"Create AFP Server", create("Sales.Acme", "AFP Server"), help::kCreateAfpServer},
        {"Create Volume", create("Sales.Acme", "Volume"), help::kCreateVolume},
        {"Rename an object", menu("Ann.Sales.Acme", "Object", "Rename..."), help::kRename},
        {"Rename a file", menu("MAIN_DATA.Acme:SALES\\PRICES.CSV", "Object", "Rename..."),
         help::kRenameEntry},
        {"Effective Rights to a container",
         [](Console& ui) {
             // A container's trustees window has the same two buttons as a user's, but the windows
             // behind them answer with other topics, so both are tried again for Sales.Acme.
             ui.Select("Sales.Acme").Menu("Object", "Trustees of this Object...");
             ui.Click("Effective Rights...");
         },
         help::kEffectiveRightsToContainer, true, 2},
        {"Inherited Rights Filter of a container",
         [](Console& ui) {
             ui.Select("Sales.Acme").Menu("Object", "Trustees of this Object...");
             ui.Click("Inherited Rights Filter...");
         },
         help::kRightsFilterOfContainer, true, 2},
        {"Select Object of a trustee",
         [](Console& ui) {
             ui.Select("Ann.Sales.Acme").Menu("Object", "Trustees of this Object...");
             ui.Click("Add Trustee...");
         },
         help::kSelectObjects,
         true,
         2,
         {".."}},
        {"Change Context",
         [](Console& ui) {
             // Three windows lie on top of each other here: the trustees, the selection of an
             // object and the change of context. Hence the depth of 3.
             ui.Select("Ann.Sales.Acme").Menu("Object", "Trustees of this Object...");
             ui.Click("Add Trustee...").Click("Change Context...");
         },
         help::kChangeContext, true, 3},
        {"Change Password",
         [](Console& ui) {
             // The details and the password window make a depth of 2. The row leaves both with Esc
             // and enters no new password.
             ui.Select("Ann.Sales.Acme").Press("Enter").Page("Password Restrictions");
             ui.Click("Change Password...");
         },
         help::kChangePassword, true, 2},
        {"Create Organization", create("[Root]", "Organization"), help::kCreateOrganization},
        {"Create Country", create("[Root]", "Country"), help::kCreateCountry},
        {"Load Medium",
         [=](Console& ui) { ui.Select(kOptical).Menu("Tools", "Storage Media", "Load Medium..."); },
         vktr::help::kLoad},
        {"Unload Medium",
         [=](Console& ui) {
             // A command in a submenu, so the path has three names and the menu helper doesn't
             // fit. The capture is needed because the lambda uses a local array, which it copies
             // into the closure.
             ui.Select(kDrawings).Menu("Tools", "Storage Media", "Unload Medium...");
         },
         vktr::help::kUnload},
        {"Create Storage Directory", menu(kOptical, "Tools", "Create Storage Directory..."),
         vktr::help::kCreate},
        {"Delete Storage Directory", menu(kDrawings, "Tools", "Delete Storage Directory..."),
         vktr::help::kDelete},
        {"Migration Settings", menu(kOptical, "Tools", "Migration Settings..."),
         vktr::help::kDecider},
        {"Salvage",
         menu("MAIN_DATA.Acme:SALES", "Tools", "Salvage..."),
         help::kSalvage,
         true,
         1,
         {"Found"}},
        {"Search", menu("Sales.Acme", "Object", "Search..."), help::kSearch, true, 1, {"Top"}},
    };
    // The bindings follow the order of the fields. A field added to the struct needs a name here
    // too, or the loop doesn't compile.
    for (const auto& [window, open, help, hasHelpButton, depth, elsewhere] : kWindows) {
        // The checks below are EXPECTs, which don't end the test, so the remaining rows still run
        // after a failure; the trace tells which row it came from.
        SCOPED_TRACE(window);
        open(console);
        console.Press("F1").Screenshot(std::string("help_") + window);
        // The number is taken before the Help button is clicked, so that each of the two ways is
        // checked by itself.
        EXPECT_EQ(console.TakeHelp(), help.number);
        // What the topic tells the user to choose is there to be chosen. The browser's topic
        // also tells of the windows that its commands open.
        if (help.number != help::kBrowser.number)
            for (const std::string& name : BoldNames(TopicLines(help))) {
                // Three kinds of names are passed over: keys, menu paths, which the second test
                // compares with the bar, and those that the row excuses.
                if (IsKey(name) || name.find(" > ") != name.npos || elsewhere.contains(name))
                    continue;
                // A topic may leave out the dots of a button: for "Change Password" the plain name
                // is tried first, then "Change Password...".
                EXPECT_TRUE(console.TryFind(name) || console.TryFind(name + "..."))
                    << "The topic names " << name << ", which the window lacks";
            }
        if (hasHelpButton) {
            console.Click("Help");
            EXPECT_EQ(console.TakeHelp(), help.number);
        }
        // One Esc for each window the row opened. The browser's row opened none, and its depth of
        // 0 presses no key. Inside this loop the counter hides the row's name, which is also
        // called window.
        for (int window = 0; window < depth; ++window) console.Press("Esc");
    }
}

// A topic that sends the user to "Menu > Command" names a command of that menu of the bar, in
// the console's help as in that of its storage commands, also where the name runs on to the next
// line.
TEST_F(WindowsHelp, EveryMenuCommandThatATopicNamesIsInItsMenu) {
    // The marks of state are stripped, so an item shown in brackets or with a star at this moment
    // still counts as present.
    const std::map<std::string, std::set<std::string>> menus = Menus(console);
    // Group 1 is the menu and group 2 the item directly in it; what follows a second " > " is
    // matched but not kept. "Tools > Storage Media > Load Medium" gives "Tools" and "Storage
    // Media", so the commands of a submenu aren't looked up themselves.
    const std::regex path(R"((\w[\w ]*) > ([^>]+?)(?: > .+)?)");
    int count = 0;
    for (const char* file : {kConsoleHelpFile, "VKTR.HLP"}) {
        std::ifstream stream(InstallationFolder() / file);
        std::vector<std::string> lines;
        // The whole file is taken, without regard to topics, so that BoldNames can join a name
        // across a line end.
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        for (const std::string& name : BoldNames(lines)) {
            std::smatch match;
            // The whole name has to fit the pattern, so buttons and keys such as "OK" or "F1" drop
            // out here and aren't counted.
            if (!std::regex_match(name, match, path)) continue;
            ++count;
            const std::string menu = match[1], item = match[2];
            // The menu is looked up first because at throws for a key that isn't in the map; a
            // wrong menu name is thus reported as a failure with its file and path. The item must
            // be written as Menus stores it, without dots.
            EXPECT_TRUE(menus.contains(menu) && menus.at(menu).contains(item))
                << file << " names " << menu << " > " << item << ", which the bar lacks";
        }
    }
    // Keeps the test from passing without a single path checked, as it would if neither file could
    // be opened or the pattern no longer fitted the text.
    EXPECT_GT(count, 0);
}

}  // namespace
