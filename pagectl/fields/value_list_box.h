#pragma once

#include <unordered_set>

#include "framework/list_box.h"

class AttrList;

/// A list of an attribute's values as texts, which scrolls sideways when one is too wide.
class QX_API ValueListBox : public NListBox {
public:
    using NListBox::NListBox;

    /// Adds those that are not listed yet, in any case, and answers whether there were any.
    bool AddNew(std::vector<std::string> values);
    /// Each value listed, case folded: to tell whether many are listed, where a search of the
    /// list for each would fold every entry again.
    std::unordered_set<std::string> FoldedValues() const;
    void DeleteSelected() const;
    /// Replaces the list's values with the entries, in their order.
    void Store(AttrList& list) const;
};
