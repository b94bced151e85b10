/*
 * Keeps duplicates out of a list box by comparing case-folded texts as values are added, and can
 * write the entries back to an attribute's list.
 */
#include "pagectl/fields/value_list_box.h"

#include <algorithm>
#include <ranges>
#include <unordered_set>

#include "platform/system/text.h"
#include "schema/lists/attr_list.h"

std::vector<std::string> ValueListBox::Unlisted(std::vector<std::string> values) const {
    std::unordered_set<std::string> listed;
    for (const std::string& value : GetStrings()) listed.insert(FoldCase(value));
    // The insert fails for listed values and for repeats within `values`: with "a" listed, "A",
    // "b", "B" leave only "b".
    std::erase_if(values, [&listed](const std::string& value) {
        return value.empty() || !listed.insert(FoldCase(value)).second;
    });
    return values;
}

bool ValueListBox::AddNew(std::vector<std::string> values) {
    const std::vector<std::string> added = Unlisted(std::move(values));
    Add(added);
    return !added.empty();
}

void ValueListBox::DeleteSelected() const {
    // Goes from the last, since each deletion moves the later entries down.
    for (const int index : GetSelIndexes() | std::views::reverse) DeleteString(index);
}

void ValueListBox::Store(AttrList& list) const {
    list.DeleteAll();
    for (const std::string& value : GetStrings()) list.Add(value);
}
