#include "pagectl/fields/value_list_box.h"

#include <algorithm>
#include <ranges>

#include "platform/system/text.h"
#include "schema/lists/attr_list.h"

std::unordered_set<std::string> ValueListBox::FoldedValues() const {
    std::unordered_set<std::string> folded;
    for (const std::string& value : GetStrings()) folded.insert(FoldCase(value));
    return folded;
}

bool ValueListBox::AddNew(std::vector<std::string> values) {
    const std::unordered_set<std::string> listed = FoldedValues();
    std::erase_if(values, [&listed](const std::string& value) {
        return value.empty() || listed.contains(FoldCase(value));
    });
    Add(values);
    return !values.empty();
}

void ValueListBox::DeleteSelected() const {
    for (const int index : GetSelIndexes() | std::views::reverse) DeleteString(index);
}

void ValueListBox::Store(AttrList& list) const {
    list.DeleteAll();
    for (const std::string& value : GetStrings()) list.Add(value);
}
