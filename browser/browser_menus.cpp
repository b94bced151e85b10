#include <algorithm>

#include "browser/browser.h"
#include "browser/operations.h"
#include "dircore/classes.h"
#include "dircore/model_ds.h"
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
    // Items that the selection says nothing about keep the states of the last opening.
    const NXList<NBrwsListNode> selection = SelectedNodes();
    NListMenu& menu = GetLocalMenu();
    if (selection.size() == 1) {
        if (NVisIcon* icon = selection.front()->GetVis()) SetLocalItemsFor(*icon);
    } else if (selection.size() > 1) {
        menu.Enable(cmd::kBrowse, false);
        menu.Enable(cmd::kCreate, false);
        menu.Enable(cmd::kDelete, true);
    }
    NView::LocalMenu();
}

Rect NBrowser::KeyboardMenuRow(HWND listBox, int rowHeight, int rowBottom) {
    Rect row = NView::KeyboardMenuRow(listBox, rowHeight, rowBottom);
    if (!list || listBox != box.Handle()) return row;
    const NBrwsListNode* node = list->GetIndexNode(CaretRow());
    const std::optional<Rect> shown = box.GetItemRect(box.GetCaretIndex());
    // A row scrolled sideways out of view opens it at the list's left edge.
    if (node && shown) row.left = std::max(0, shown->left + list->Indent(*node));
    return row;
}

void NBrowser::SetLocalItemsFor(NVisIcon& icon) {
    NModel* model = icon.GetModel();
    if (!model) return;
    NListMenu& menu = GetLocalMenu();
    const auto enableTrustees = [&](bool enabled) {
        menu.Enable(cmd::kTrustees, enabled);
        menu.Enable(cmd::kRightsToOtherObjects, enabled);
    };
    if (model->ModelType() != NModelDS::kModelType) {
        // The trustee commands are the directory's. A file or directory has its details.
        enableTrustees(false);
        menu.Enable(cmd::kDetails, true);
        menu.Enable(cmd::kDelete, icon.IsValid());
    } else if (model->GetBaseClassType() == class_types::kSnapin) {
        EnableCommands(menu, icon.GetValidOperations({}));
    } else {
        enableTrustees(true);
        menu.Enable(cmd::kDetails, model->GetBaseClassType() != class_types::kUnknown);
        menu.Enable(cmd::kDelete, icon.IsValid());
    }
    menu.Enable(cmd::kBrowse, model->Container());
    menu.Enable(cmd::kCreate, model->Container());
}
