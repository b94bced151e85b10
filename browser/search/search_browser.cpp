/*
 * Adapts the browser to a flat list of search results. The constructor holds the found objects
 * until MakeList hands them to the list; the other overrides change the menus, the double click,
 * the help topic and the Insert key.
 */
#include "browser/search/search_browser.h"

#include "browser/search/search_list.h"
#include "framework/menus/list_menu.h"
#include "platform/windows/input.h"
#include "resources/browser/commands.h"
#include "resources/browser/search_dialog.h"

namespace qxtree {
namespace {

// Windows sends 1 in the notification part of WM_COMMAND for an accelerator, and 0 for a menu
// choice.
constexpr int kFromAccelerator = 1;

/// None of these suits a flat list.
constexpr int kGrayedCommands[] = {cmd::kExpand, cmd::kCollapse, cmd::kSetContext, cmd::kInclude,
                                   cmd::kSortByClass};

}  // namespace

NSearchBrowser::NSearchBrowser(TessarkConsoleWindow& console, std::string_view title,
                               BRWS_PREFS prefs, std::vector<std::unique_ptr<NModelInit>> found)
    : NBrowser(console, title, std::move(prefs)), found(std::move(found)) {}

std::unique_ptr<NBrwsList> NSearchBrowser::MakeList() {
    // Passes on ownership of the results, so found is empty afterwards and a second list would
    // have none.
    return std::make_unique<NSearchList>(*this, std::move(found));
}

void NSearchBrowser::SelectMenus() {
    // The base goes first, so that whatever it enables is grayed after it.
    NBrowser::SelectMenus();
    for (const int command : kGrayedCommands) GetViewMenu()->Enable(command, false);
}

void NSearchBrowser::DblClick(NBrwsListNode& node) {
    node.GetVis()->Details();
}

HelpContext NSearchBrowser::HelpTopic() const {
    return help::kSearchResults;
}

void NSearchBrowser::WMCommand(TMessage& message) {
    // Insert creates in a tree, where the new object would be seen; here it would not.
    if (message.Id() == cmd::kCreate && message.Notification() == kFromAccelerator) {
        MessageBeep();
        return;
    }
    NBrowser::WMCommand(message);
}

}  // namespace qxtree
