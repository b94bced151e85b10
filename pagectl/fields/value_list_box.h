#pragma once

#include "framework/list_box.h"

class AttrList;

/// A list of an attribute's values as texts, which scrolls sideways when one is too wide.
class QX_API ValueListBox : public NListBox {
public:
    using NListBox::NListBox;

    /// Adds those that are not listed yet, in any case, and answers whether there were any.
    bool AddNew(std::vector<std::string> values);
    /// Those of the values that are neither empty nor listed, in any case, each once and in their
    /// order. The listed ones are folded once, not searched for each value.
    std::vector<std::string> Unlisted(std::vector<std::string> values) const;
    void DeleteSelected() const;
    /// Replaces the list's values with the entries, in their order.
    void Store(AttrList& list) const;
};
