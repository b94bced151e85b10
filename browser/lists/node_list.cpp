/*
 * Keeps a browser's nodes as a tree of owning vectors, with a flat array of rows derived from it.
 * A change empties the array, and the next call of Rows fills it by walking the tree, so many
 * changes in a row cost one numbering. To carry the selection, caret and top row across changes,
 * KeepMarks is called before them and TakeMarks after.
 */
#include "browser/lists/node_list.h"

#include "browser/browser.h"
#include "platform/windows/control_messages.h"

namespace {

// Single bits, as one node can carry several: a selected row with the caret has 3.
enum Mark : unsigned char { kSelected = 1, kCaret = 2, kTop = 4 };

}  // namespace

NBrwsList::~NBrwsList() = default;

const NXList<NBrwsListNode>& NBrwsList::Rows() {
    if (rows.empty()) Number(nodes);
    return rows;
}

// A node comes directly before its subordinates. If A holds B and C and is followed by D, they get
// 0, 1, 2 and 3.
void NBrwsList::Number(const NBrwsListNode::Nodes& siblings) {
    for (const auto& node : siblings) {
        node->index = static_cast<int>(rows.size());
        rows.push_back(node.get());
        if (node->children) Number(*node->children);
    }
}

NBrwsListNode* NBrwsList::GetIndexNode(int index) {
    return index >= 0 && index < Count() ? rows[index] : nullptr;
}

NBrwsListNode::Nodes& NBrwsList::Below(NBrwsListNode* parent) {
    if (!parent) return nodes;
    // Asking is enough to create the vector, so an existing but empty one does not count as
    // expanded.
    if (!parent->children) parent->children = std::make_unique<NBrwsListNode::Nodes>();
    return *parent->children;
}

void NBrwsList::BeforeChange() {
    // Told first, while the rows still match the nodes.
    browser.BeforeRowsChange();
    rows.clear();
}

NBrwsListNode& NBrwsList::Append(NBrwsListNode* parent, std::unique_ptr<NBrwsListNode> node) {
    BeforeChange();
    node->parent = parent;
    // The reference stays good when the vector grows, because the vector holds pointers and the
    // node itself does not move.
    return *Below(parent).emplace_back(std::move(node));
}

void NBrwsList::KeepMarks(const Marks& marks) {
    const auto put = [this](std::optional<int> row, Mark mark) {
        // A missing mark, or a row that does not exist, is passed over.
        if (NBrwsListNode* node = row ? GetIndexNode(*row) : nullptr) node->marks |= mark;
    };
    for (const int row : marks.selected) put(row, kSelected);
    put(marks.caret, kCaret);
    put(marks.top, kTop);
}

NBrwsList::Marks NBrwsList::TakeMarks() {
    Marks found;
    for (NBrwsListNode* node : Rows()) {
        // Reading clears the marks, so they cannot turn up again in a later round. The selected
        // rows come out in ascending order.
        const unsigned marks = std::exchange(node->marks, 0);
        if (marks & kSelected) found.selected.push_back(node->index);
        if (marks & kCaret) found.caret = node->index;
        if (marks & kTop) found.top = node->index;
    }
    return found;
}

void NBrwsList::DrawItem(const DRAWITEMSTRUCT& item) {
    NBrwsListNode* node = GetIndexNode(static_cast<int>(item.itemData));
    if (NVisIcon* icon = node ? node->GetVis() : nullptr) DrawIcon(*icon, item, item.area);
}

void NBrwsList::DrawIcon(NVisIcon& icon, const DRAWITEMSTRUCT& item, const Rect& area) const {
    if (item.context.IsPrinter()) return icon.Print(item.context, area);
    icon.Draw(item.context, area, item.itemAction, item.itemState, browser.IsActive());
    // Measured from the row's left edge and not the picture's, so that the indent counts: a
    // picture from 34 to 150 in a row starting at 0 needs 150. Printing has returned before this,
    // as it must not change the width on the screen.
    browser.FitRowWidth(icon.Bounds(item.context, area).right - item.area.left);
}
