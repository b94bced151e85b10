#pragma once

#include "browser/lists/node_list.h"

namespace qxtree {

/// An object and, while it is expanded, its subordinates as the browser's filter lists them.
class NTreeListNode : public NBrwsListNode {
public:
    static constexpr int kDeepestLevel = 31;

    using NBrwsListNode::NBrwsListNode;

    /// Tells the user when it fails.
    bool Expand() override;
    /// The new row is the last of its container, whatever the order of classes and names.
    bool AddObject(std::string_view fullName, std::string_view className) override;

private:
    void AddChild(std::unique_ptr<NModelInit> childRecord);
};

/// The indented tree below one object, with the lines that join its rows.
class NTreeList : public NBrwsList {
public:
    /// Holds only the root, which is not expanded yet.
    NTreeList(NBrowser& browser, std::string_view context, std::string_view rootClass);

    void DrawItem(const DRAWITEMSTRUCT& item) override;
    int Indent(const NBrwsListNode& node) const override;
};

}  // namespace qxtree
