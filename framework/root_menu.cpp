/*
 * Builds the frame's menu bar: MakeRootMenu makes six popups, fills Window and Help in every case,
 * and the others only when snap-ins are loaded, apart from Exit. The table of option commands
 * serves both the Options menu here and, through OptionCommands, whoever carries the commands out.
 * Snap-ins must have registered their console items before MakeRootMenu runs, since it takes what
 * the registry holds at that moment.
 */
#include "framework/root_menu.h"

#include "framework/console_window.h"
#include "framework/menus/list_menu.h"
#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "resources/framework/commands.h"

namespace qxframe {
namespace {

// The first three rows have no value and so toggle their option. The last two share one option
// with opposite values, so exactly one of them is checked: while dereferenceAliasACL is true,
// kAliasTrustees compares true with true and is marked, and kAliasedObjectTrustees compares true
// with false and is not. Applying the latter stores false and moves the mark.
constexpr OptionCommand kOptionCommands[] = {
    {cmd::kSaveSettingsOnExit, hint::kSaveSettingsOnExit, &ConsoleOptions::saveSettingsOnExit},
    {cmd::kShowHints, hint::kShowHints, &ConsoleOptions::showHints},
    {cmd::kConfirmOnDelete, hint::kConfirmOnDelete, &ConsoleOptions::confirmOnDelete},
    {cmd::kAliasTrustees, hint::kAliasTrustees, &ConsoleOptions::dereferenceAliasACL, true},
    {cmd::kAliasedObjectTrustees, hint::kAliasedObjectTrustees,
     &ConsoleOptions::dereferenceAliasACL, false},
};

NSInitMenu Item(int id, int hint) {
    return {.id = id, .text = ResourceString(id), .hint = ResourceString(hint)};
}

NListMenu& AddPopup(NListMenu& bar, int id, int hint) {
    NSInitMenu popup = Item(id, hint);
    // Set before the item is added, because the submenu is fetched from the added item at once.
    popup.flags = MF_POPUP;
    return *bar.Add(std::move(popup)).SubMenu();
}

void AddProtected(NListMenu& menu, int id, int hint) {
    NSInitMenu item = Item(id, hint);
    item.isProtected = true;
    menu.Add(std::move(item));
}

/// The marks are set as the menu opens, so they are right in every view's copy of it too.
void FillOptionsMenu(NListMenu& menu) {
    for (const OptionCommand& command : kOptionCommands) {
        NSInitMenu item = Item(command.id, command.hint);
        // Capturing by reference is sound because the row lies in a static table, which outlives
        // the menu and its copies.
        item.actionValid = [&command](TessarkConsoleWindow& console, const NSelection&,
                                      unsigned& flags) {
            flags = command.IsChecked(console.Options()) ? MF_CHECKED : MF_ENABLED;
        };
        menu.Add(std::move(item));
    }
    // Follows the loop, so that the kAliasTrustees item it names is already in the menu.
    menu.AddSeparator(cmd::kBeforeAliasOptions, cmd::kAliasTrustees);
}

void FillWindowMenu(NListMenu& menu) {
    AddProtected(menu, cmd::kCascade, hint::kCascade);
    AddProtected(menu, cmd::kTile, hint::kTile);
    AddProtected(menu, cmd::kArrangeIcons, hint::kArrangeIcons);
    AddProtected(menu, cmd::kCloseAll, hint::kCloseAll);
}

void FillHelpMenu(NListMenu& menu) {
    AddProtected(menu, cmd::kNewFeatures, hint::kNewFeatures);
    AddProtected(menu, cmd::kHelpContents, hint::kHelpContents);
    AddProtected(menu, cmd::kGlossary, hint::kGlossary);
    AddProtected(menu, cmd::kErrorMessages, hint::kErrorMessages);
    menu.AddSeparator();
    AddProtected(menu, cmd::kAbout, hint::kAbout);
}

}  // namespace

std::span<const OptionCommand> OptionCommands() {
    return kOptionCommands;
}

std::unique_ptr<NListMenu> MakeRootMenu(bool snapinsLoaded) {
    auto bar = std::make_unique<NListMenu>();
    NListMenu& object = AddPopup(*bar, cmd::kObjectMenu, hint::kObjectMenu);
    AddPopup(*bar, cmd::kViewMenu, hint::kViewMenu);
    NListMenu& options = AddPopup(*bar, cmd::kOptionsMenu, hint::kOptionsMenu);
    AddPopup(*bar, cmd::kToolsMenu, hint::kToolsMenu);
    FillWindowMenu(AddPopup(*bar, cmd::kWindowMenu, hint::kWindowMenu));
    FillHelpMenu(AddPopup(*bar, cmd::kHelpMenu, hint::kHelpMenu));

    if (snapinsLoaded) {
        FillOptionsMenu(options);
        for (const int id : {cmd::kAfterCreate, cmd::kAfterEdit, cmd::kBeforeExit}) {
            object.AddSeparator(id);
        }
        bar->AddRegisteredItems(NSnapin::ScanSnapins(MenuType::kConsole));
    }
    // Added after the registered items, and without snap-ins too, when it is all that the Object
    // menu holds. BuildMenu has to wait until every item is in.
    object.Add(Item(cmd::kExit, hint::kExit));
    bar->BuildMenu();
    return bar;
}

}  // namespace qxframe
