#pragma once

#include "framework/list_box.h"

/// A list of texts, each with a value of the caller's: see GetItemData and SetItemData.
class QX_API NListBoxItemData : public NListBox {
public:
    using NListBox::NListBox;

    /// Adds the other list's texts, from its last to its first.
    void AddStringsOf(const TListBox& other) const {
        for (int index = other.GetCount(); index-- > 0;) AddString(other.GetString(index));
    }
};
