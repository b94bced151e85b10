#include "browser/browser.h"
#include "browser/operations.h"
#include "framework/console_window.h"
#include "framework/menus/list_menu.h"
#include "framework/resources.h"
#include "framework/snapins/snapin.h"
#include "platform/windows/input.h"
#include "resources/browser/browser_strings.h"
#include "resources/browser/commands.h"

using namespace qxtree;

namespace {

constexpr int kSeparator = 0;

struct Item {
    int id;
    int hint = 0;
    /// The item that it goes in front of; 0 puts it last.
    int beforeId = 0;
    /// By default the string that has the command's number.
    int text = id;
};

constexpr Item kObjectItems[] = {
    {cmd::kCreate, hint::kCreate, cmd::kAfterCreate},
    {cmd::kDetails, hint::kDetails, cmd::kAfterEdit},
    {cmd::kRightsToOtherObjects, hint::kRightsToOtherObjects, cmd::kAfterEdit},
    {cmd::kTrustees, hint::kTrustees, cmd::kAfterEdit},
    {cmd::kMove, hint::kMove, cmd::kAfterEdit},
    {cmd::kCopy, hint::kCopy, cmd::kAfterEdit},
    {cmd::kRename, hint::kRename, cmd::kAfterEdit},
    {cmd::kDelete, hint::kDelete, cmd::kAfterEdit},
    {cmd::kUserTemplate, hint::kUserTemplate, cmd::kBeforeExit},
    {cmd::kSearch, hint::kSearch, cmd::kBeforeExit},
    {.id = kSeparator, .beforeId = cmd::kBeforeExit},
    {cmd::kPrint, hint::kPrint, cmd::kBeforeExit},
    {cmd::kPrintSetup, hint::kPrintSetup, cmd::kBeforeExit},
};

constexpr Item kViewItems[] = {
    {cmd::kSetContext, hint::kSetContext},   {cmd::kInclude, hint::kInclude},
    {cmd::kSortByClass, hint::kSortByClass}, {kSeparator},
    {cmd::kExpand, hint::kExpand},           {cmd::kCollapse, hint::kCollapse},
};

constexpr Item kLocalItems[] = {
    {.id = cmd::kDetails, .hint = hint::kDetails, .text = str::kLocalDetails},
    {cmd::kRightsToOtherObjects, hint::kRightsToOtherObjects},
    {cmd::kTrustees, hint::kTrustees},
    {.id = cmd::kBrowse, .hint = hint::kBrowse, .text = str::kLocalBrowse},
    {.id = cmd::kCreate, .hint = hint::kCreate, .text = str::kLocalCreate},
    {.id = cmd::kDelete, .hint = hint::kLocalDelete, .text = str::kLocalDelete},
};

constexpr std::pair<int, Operation> kOperationOfCommand[] = {
    {cmd::kCreate, kCreate},     {cmd::kDetails, kDetails},
    {cmd::kTrustees, kTrustees}, {cmd::kRightsToOtherObjects, kTrustees},
    {cmd::kMove, kMove},         {cmd::kCopy, kCopy},
    {cmd::kRename, kRename},     {cmd::kDelete, kDelete},
    {cmd::kSearch, kSearch},     {cmd::kUserTemplate, kUserTemplate},
    {cmd::kExpand, kExpand},     {cmd::kCollapse, kExpand},
};

void AddItems(NListMenu& menu, std::span<const Item> items) {
    for (const Item& item : items) {
        if (item.id == kSeparator) {
            menu.AddSeparator(kSeparator, item.beforeId);
        } else {
            menu.Add({.id = item.id,
                      .text = ResourceString(item.text),
                      .hint = ResourceString(item.hint),
                      .beforeId = item.beforeId});
        }
    }
}

void EnableCommands(NListMenu& menu, std::uint32_t operations) {
    for (const auto& [id, operation] : kOperationOfCommand) menu.Enable(id, operations & operation);
}

}  // namespace

void NBrowser::BuildMenus() {
    AddItems(GetLocalMenu(), kLocalItems);

    auto bar = std::make_unique<NListMenu>(Console().RootMenu());
    AddItems(*bar->GetItem(cmd::kObjectMenu)->SubMenu(), kObjectItems);
    AddItems(*bar->GetItem(cmd::kViewMenu)->SubMenu(), kViewItems);
    bar->AddRegisteredItems(NSnapin::ScanSnapins(MenuType::kBrowser));
    SetViewMenu(std::move(bar));
}

void NBrowser::InitMenuPopup(NListMenu&) {
    SelectMenus();
}

void NBrowser::SelectMenus() {
    EnableCommands(*GetViewMenu(),
                   OperationsFor(SelectedNodes()) | (EnterRestores() ? kDetails : 0u));
}

void NBrowser::LocalMenu() {
    const NXList<NBrwsListNode> selection = SelectedNodes();
    EnableCommands(GetLocalMenu(), OperationsFor(selection));
    GetLocalMenu().Enable(cmd::kBrowse, selection.size() == 1 && selection.front()->IsContainer());
    NView::LocalMenu();
}
