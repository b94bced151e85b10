#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows/control_messages.h"
#include "platform/windows/controls/block_list.h"

namespace windows {

/// What a list box or a combo box holds, and which of it is selected.
class ListEntries {
public:
    struct Entry {
        std::string text;
        LPARAM data = 0;
        /// Empty in an entry that was not sorted in.
        std::string sortKey;
        /// 0 for the list's usual one.
        int height = 0;
    };

    int Count() const { return rows.Count(); }
    bool Has(int index) const { return index >= 0 && index < Count(); }
    const Entry& operator[](int index) const { return rows[index].entry; }
    Entry& operator[](int index) { return rows[index].entry; }

    void Insert(int index, Entry entry) { rows.Insert(index, {std::move(entry)}); }
    void Erase(int index);

    /// Gives the entry its key and answers where it belongs: behind its equals, and behind the
    /// entries that were put at the top unsorted.
    int SortedPlace(Entry& entry) const;
    /// The same by another order. `precedes` says whether the new entry comes before that one.
    int PlaceBy(const std::function<bool(const Entry&)>& precedes, int first = 0) const;
    /// From behind `after` to the end and then from the top; LB_ERR when none matches.
    int Find(int after, const std::function<bool(const Entry&)>& matches) const;

    bool IsSelected(int index) const { return Has(index) && rows[index].selected; }
    void Select(int index, bool selected);
    /// Both ends included, in either order.
    void SelectRange(int from, int to, bool selected);
    void SelectNone();
    int SelectedCount() const { return selectedCount; }
    std::vector<int> Selection() const;

    /// Answers the messages that read entries, search their texts or set their data.
    std::optional<LRESULT> Answer(unsigned message, int index, LPARAM lParam);

private:
    struct Row {
        Entry entry;
        bool selected = false;
    };

    BlockList<Row> rows;
    int selectedCount = 0;
};

}  // namespace windows
