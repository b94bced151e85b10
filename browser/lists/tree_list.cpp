/*
 * Shows an object and its subordinates as an indented tree with joining lines. Expanding a node
 * reads its subordinates through the browser's filter and appends one row for each. The
 * constructor adds just the root, and deeper rows come from Expand or AddObject. Drawing and
 * Indent share one formula for where a picture begins, so they must go on using it together.
 */
#include "browser/lists/tree_list.h"

#include "browser/browser.h"
#include "framework/messages.h"
#include "framework/spinning_cursor.h"
#include "platform/windows/control_messages.h"
#include "resources/browser/browser_strings.h"

namespace qxtree {
namespace {

constexpr unsigned kSpinDelaySeconds = 3;
constexpr int kMargin = 2;
/// How far the lines' colour lies from the text's towards the background's.
constexpr int kLineFadePercent = 55;

/// Each level is set in by `unit`. A line runs down from a container's picture to its last row.
void DrawLines(DeviceContext& context, const NBrwsListNode& node, const Rect& row, int unit) {
    if (!node.GetParent()) return;
    const Color color = Blend(context.SysColor(COLOR_WINDOWTEXT), context.SysColor(COLOR_WINDOW),
                              context.IsPrinter() ? 0 : kLineFadePercent);
    const int middle = row.Center().y;
    // With a unit of 16 and a row starting at 0, a node at level 2 gets 4 + 16 + 8 = 28. That is
    // below its parent's picture, which begins at 18.
    int x = row.left + 2 * kMargin + (node.GetLevel() - 1) * unit + unit / 2;

    // The last sibling's line stops at half height and forms a corner; the others run on to the
    // next row.
    context.Line({x, row.top}, {x, node.HasNextSibling() ? row.bottom : middle}, color);
    context.Line({x, middle}, {x + unit / 2, middle}, color);
    // Goes up one ancestor and one unit left at a time, from 28 to 12 in the example. A column has
    // a line only if that ancestor has a sibling further down, to which the line leads.
    for (const NBrwsListNode* above = node.GetParent(); above; above = above->GetParent()) {
        x -= unit;
        if (above->HasNextSibling()) context.Line({x, row.top}, {x, row.bottom}, color);
    }
}

/// Where the node's picture begins, with each level set in by `unit`.
int IndentOf(const NBrwsListNode& node, int unit) {
    return node.GetLevel() * unit + kMargin;
}

}  // namespace

bool NTreeListNode::Expand() {
    // Listing again would append the same subordinates a second time.
    if (IsExpanded()) return true;
    NModel* model = GetModel();
    if (!model) return false;

    // A node at level 31 cannot be expanded, so no row lies deeper than that.
    const bool tooDeep = GetLevel() >= kDeepestLevel;
    if (tooDeep) ShowMessage(str::kTooManyLevels, MB_OK, str::kBrowserCaption);
    NList<NModelInit> records;
    // The depth is tested first, so that nothing is read for a node that is too deep. The listing
    // applies the filter itself, and the records need no further test.
    if (tooDeep || model->GetSubords(records, &GetList().GetView().Prefs().filter) != 0) {
        ShowError(str::kCannotListSubordinates, str::kBrowserCaption);
        return false;
    }

    NSpinningCursor cursor(kSpinDelaySeconds);
    for (auto& listed : records) {
        AddChild(std::move(listed));
        cursor.Spin();
    }
    return true;
}

bool NTreeListNode::AddObject(std::string_view fullName, std::string_view className) {
    // A node that is not expanded gets no row, as expanding it reads the listing anew.
    if (!IsExpanded() || GetList().GetView().Prefs().filter.IsExcluded(className)) return false;
    AddChild(MakeRecord(fullName, className));
    return true;
}

void NTreeListNode::AddChild(std::unique_ptr<NModelInit> childRecord) {
    GetList().Append(this, std::make_unique<NTreeListNode>(GetList(), std::move(childRecord)));
}

NTreeList::NTreeList(NBrowser& browser, std::string_view context, std::string_view rootClass)
    : NBrwsList(browser, DrawStyle::kTitle) {
    // Appending notifies the browser, so it must be able to take BeforeRowsChange while this list
    // is still being constructed.
    NBrwsListNode& root = Append(
        nullptr,
        std::make_unique<NTreeListNode>(*this, NBrwsListNode::MakeRecord(context, rootClass)));
    const NModel* model = root.GetModel();
    if (model && model->GetBaseClassType() == 0) root.GetVis()->SetValid(false);
}

void NTreeList::DrawItem(const DRAWITEMSTRUCT& item) {
    NBrwsListNode* node = GetIndexNode(static_cast<int>(item.itemData));
    NVisIcon* icon = node ? node->GetVis() : nullptr;
    if (!icon) return;

    // On paper the text height is the unit, since the screen's picture height is in pixels of
    // another size.
    const int unit =
        item.context.IsPrinter() ? item.context.GetTextMetrics().height : GetView().PictureHeight();
    // When only the selection or focus changes, the lines are still there and just the picture is
    // drawn again.
    if (item.itemAction == ODA_DRAWENTIRE) DrawLines(item.context, *node, item.area, unit);
    Rect area = item.area;
    area.left += IndentOf(*node, unit);
    DrawIcon(*icon, item, area);
}

int NTreeList::Indent(const NBrwsListNode& node) const {
    // The same unit that DrawItem uses on the screen, so that the answer fits what was drawn.
    return IndentOf(node, GetView().PictureHeight());
}

}  // namespace qxtree
