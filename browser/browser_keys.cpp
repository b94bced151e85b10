#include "browser/browser.h"
#include "browser/dialogs/find_dialog.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"

// The keys of the commands are accelerators, and never get as far as the list box.

void NBrowser::WMCharToItem(TMessage& message) {
    const auto character = static_cast<char32_t>(message.wParam);
    message.result = kListKeyDefault;
    // The space bar selects, and no name starts with a blank.
    if (character <= U' ' || character == U'\x7F') return;

    message.result = kListKeyHandled;
    if (!findDialog || !findDialog->Handle()) {
        findDialog = std::make_unique<qxtree::NBrowserFindDialog>(*this);
        if (!findDialog->Create()) return;
    }
    findDialog->Type(character);
}

std::optional<int> NBrowser::FindNode(std::string_view prefix, bool afterCaret) {
    const int start = CaretRow() + afterCaret;
    const NXList<NBrwsListNode>& rows = list->Rows();
    for (std::size_t step = 0; step < rows.size(); ++step) {
        const std::size_t row = (start + step) % rows.size();
        if (StartsWithIgnoringCase(rows[row]->GetTitle(), prefix)) return static_cast<int>(row);
    }
    return std::nullopt;
}

bool NBrowser::EnterRestores() const {
    return IsIconic(Handle()) && IsKeyDown(VK_RETURN);
}

void NBrowser::VLB_DoubleClick() {
    const WaitCursor wait;
    if (NBrwsListNode* node = OnlyValidNode()) DblClick(*node);
}

void NBrowser::DblClick(NBrwsListNode& node) {
    if (!node.IsContainer()) return node.GetVis()->Details();
    if (node.IsExpanded()) {
        node.Collapse();
    } else {
        node.Expand();
    }
    VLB_UpDatePage();
}
