#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "controls/lists/list_box_icon_text.h"

namespace qxtree {

/// A list of object classes, each with its picture and the name under which the user knows it.
class ClassListBox : public NListBoxIconText {
public:
    using NListBoxIconText::NListBoxIconText;

    void AddClass(std::string_view className);
    /// In the order in which they are shown.
    std::vector<std::string> Classes() const;
    /// Moves an entry so that it has the index `to`.
    void MoveClass(int from, int to);
};

}  // namespace qxtree
