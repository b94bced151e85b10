#include "resources/browser/commands.h"

#include "platform/resources/define.h"
#include "resources/framework/commands.h"

namespace {

const res::Accelerators kAccelerators{kBrowserAccelerators,
                                      {
                                          {VK_INSERT, cmd::kCreate},
                                          {VK_RETURN, cmd::kDetails},
                                          {VK_F7, cmd::kMove},
                                          {VK_F8, cmd::kCopy},
                                          {VK_DELETE, cmd::kDelete},
                                          {.key = 'P', .command = cmd::kPrint, .control = true},
                                          {VK_ADD, cmd::kExpand},
                                          {VK_SUBTRACT, cmd::kCollapse},
                                          {.key = VK_F5, .command = cmd::kCascade, .shift = true},
                                          {.key = VK_F4, .command = cmd::kTile, .shift = true},
                                      }};

const MenuEntry kSeparator;

// clang-format off
/// For a view that takes its menu whole. The browser puts its own together at run time.
const res::Menu kMenu{"BROWSER", {
    {"&Object", cmd::kObjectMenu, {
        {"&Create...\tIns", cmd::kCreate},
        kSeparator,
        {"De&tails...\tEnter", cmd::kDetails},
        {"Tr&ustees of this Object...", cmd::kTrustees},
        {"&Rights to Other Objects...", cmd::kRightsToOtherObjects},
        {"Sal&vage...", cmd::kSalvage},
        {"&Move...\tF7", cmd::kMove},
        {"Co&py...\tF8", cmd::kCopy},
        {"Re&name...", cmd::kRename},
        {"&Delete\tDel", cmd::kDelete},
        kSeparator,
        {"U&ser Template...", cmd::kUserTemplate},
        {"Searc&h...", cmd::kSearch},
        kSeparator,
        {"&Print...\tCtrl+P", cmd::kPrint},
        {"Print S&etup...", cmd::kPrintSetup},
        kSeparator,
        {"E&xit", cmd::kExit}}},
    {"&View", cmd::kViewMenu, {
        {"Set C&ontext...", cmd::kSetContext},
        {"I&nclude...", cmd::kInclude},
        {"So&rt by Object Class...", cmd::kSortByClass},
        kSeparator,
        {"E&xpand\t+", cmd::kExpand},
        {"&Collapse\t-", cmd::kCollapse}}},
    {"O&ptions", cmd::kOptionsMenu, {
        {"&Save Settings on Exit", cmd::kSaveSettingsOnExit},
        {"&Get Alias Trustees", cmd::kAliasTrustees},
        {"Show &Hints", cmd::kShowHints},
        {"&Confirm on Delete", cmd::kConfirmOnDelete}}},
    {"&Tools", cmd::kToolsMenu, {
        {"&Partition Manager...", cmd::kPartitionManager},
        {"&Browse", cmd::kBrowse},
        {"&Remote Console...", cmd::kRemoteConsole}}},
    {"&Window", cmd::kWindowMenu, {
        {"&Cascade\tShift+F5", cmd::kCascade},
        {"&Tile\tShift+F4", cmd::kTile},
        {"Close &All", cmd::kCloseAll},
        kSeparator}},
    {"&Help", cmd::kHelpMenu, {
        {"&New Features", cmd::kNewFeatures},
        {"&Contents", cmd::kHelpContents},
        {"&Glossary", cmd::kGlossary},
        {"&Error Messages", cmd::kErrorMessages},
        kSeparator,
        {"&About Tessark Administrator", cmd::kAbout}}},
}};
// clang-format on

}  // namespace
