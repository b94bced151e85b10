#pragma once

#include <optional>
#include <vector>

#include "browser/lists/list_node.h"

class NBrowser;
struct DRAWITEMSTRUCT;

/// The nodes of a browser. Adding one takes constant time, and removing one a pass over the
/// siblings behind it: the rows are numbered anew, in one pass, when one is next asked for.
class QX_API NBrwsList {
public:
    /// Where the user is, as rows.
    struct Marks {
        std::vector<int> selected;
        std::optional<int> caret;
        std::optional<int> top;
    };

    NBrwsList(NBrowser& browser, DrawStyle drawStyle) : browser(browser), drawStyle(drawStyle) {}
    virtual ~NBrwsList();
    NBrwsList(const NBrwsList&) = delete;
    NBrwsList& operator=(const NBrwsList&) = delete;

    NBrowser& GetView() const { return browser; }
    DrawStyle GetDrawStyle() const { return drawStyle; }

    /// The node of the first row; null when the list is empty.
    NBrwsListNode* GetRoot() const { return nodes.empty() ? nullptr : nodes.front().get(); }
    /// In the order in which they are shown. Valid until a node comes or goes.
    const NXList<NBrwsListNode>& Rows();
    int Count() { return static_cast<int>(Rows().size()); }
    /// Null when there is no such row.
    NBrwsListNode* GetIndexNode(int index);

    /// Makes the node the last one below `parent`, or with null the last one of the list.
    NBrwsListNode& Append(NBrwsListNode* parent, std::unique_ptr<NBrwsListNode> node);

    /// Ties the marks to their nodes, so that they move with them.
    void KeepMarks(const Marks& marks);
    /// The rows that those nodes have now. A mark whose node is gone is missing.
    Marks TakeMarks();

    /// Draws the row `item.itemData`, on the screen or on a printer.
    virtual void DrawItem(const DRAWITEMSTRUCT& item);
    /// How far the node's picture is set in from the row's left edge on the screen.
    virtual int Indent(const NBrwsListNode&) const { return 0; }

protected:
    void DrawIcon(NVisIcon& icon, const DRAWITEMSTRUCT& item, const Rect& area) const;

private:
    friend class NBrwsListNode;

    NBrwsListNode::Nodes& Below(NBrwsListNode* parent);
    void BeforeChange();
    void Number(const NBrwsListNode::Nodes& siblings);

    NBrowser& browser;
    DrawStyle drawStyle;
    NBrwsListNode::Nodes nodes;
    /// Empty while the rows have to be numbered.
    NXList<NBrwsListNode> rows;
};
