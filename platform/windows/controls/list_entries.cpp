/*
 * Keeps the entries of a list, their selection and a running count of the selected ones. Selection
 * changes go through one method that keeps that count exact, and the loops that clear or collect
 * the selection rely on it to end. Sorting in takes two steps: the caller asks for a place, which
 * also gives the entry its key, and then inserts there.
 */
#include "platform/windows/controls/list_entries.h"

#include <utility>

#include "platform/system/text.h"

namespace windows {

void ListEntries::Erase(int index) {
    // Must come first: it takes a selected row out of the count while the row still exists.
    Select(index, false);
    rows.Erase(index);
}

// With two keyless entries on top, then b, b and d, a new b starts the search at 2 and lands at 4,
// behind its equals.
int ListEntries::SortedPlace(Entry& entry) const {
    entry.sortKey = SortKey(entry.text);
    int first = 0;
    while (first < Count() && (*this)[first].sortKey.empty()) ++first;
    const auto precedes = [&](const Entry& other) {
        // A keyless entry further down is compared by a key made for the moment and not stored.
        return other.sortKey.empty() ? entry.sortKey < SortKey(other.text)
                                     : entry.sortKey < other.sortKey;
    };
    return PlaceBy(precedes, first);
}

int ListEntries::PlaceBy(const std::function<bool(const Entry&)>& precedes, int first) const {
    // The count is asked anew each time, since a comparison may be a message to the program.
    for (int end = Count(); first < (end = std::min(end, Count()));) {
        const int middle = first + (end - first) / 2;
        if (precedes((*this)[middle])) {
            end = middle;
        } else {
            first = middle + 1;
        }
    }
    // The last comparison may itself have shortened the list.
    return std::min(first, Count());
}

// With four entries and `after` 2 the order is 3, 0, 1, 2, so the entry at `after` is tried last.
// An index outside the list starts at 0.
int ListEntries::Find(int after, const std::function<bool(const Entry&)>& matches) const {
    const int start = Has(after) ? after + 1 : 0;
    for (int step = 0; step < Count(); ++step) {
        const int index = (start + step) % Count();
        if (matches((*this)[index])) return index;
    }
    return LB_ERR;
}

void ListEntries::Select(int index, bool selected) {
    // The difference of the two flags is 1, 0 or -1, so selecting an entry twice counts it once.
    if (Has(index)) selectedCount += selected - std::exchange(rows[index].selected, selected);
}

void ListEntries::SelectRange(int from, int to, bool selected) {
    for (int index = std::min(from, to); index <= std::max(from, to); ++index) {
        Select(index, selected);
    }
}

void ListEntries::SelectNone() {
    for (int index = 0; selectedCount > 0; ++index) Select(index, false);
}

std::vector<int> ListEntries::Selection() const {
    std::vector<int> selection;
    for (int index = 0; std::ssize(selection) < selectedCount; ++index) {
        if (rows[index].selected) selection.push_back(index);
    }
    return selection;
}

std::optional<LRESULT> ListEntries::Answer(unsigned message, int index, LPARAM lParam) {
    switch (message) {
    case LB_GETCOUNT: return Count();
    case LB_GETTEXT:
        // The parameter points to a std::string, not to a character buffer; the fall through then
        // answers the length.
        if (Has(index)) *FromParam<std::string>(lParam) = (*this)[index].text;
        [[fallthrough]];
    case LB_GETTEXTLEN: return Has(index) ? std::ssize((*this)[index].text) : LB_ERR;
    case LB_GETITEMDATA: return Has(index) ? (*this)[index].data : LB_ERR;
    case LB_SETITEMDATA:
        if (!Has(index)) return LB_ERR;
        (*this)[index].data = lParam;
        return 0;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
        const std::string wanted = FoldCase(lParam ? FromParam<const char>(lParam) : "");
        const bool exact = message == LB_FINDSTRINGEXACT;
        // An empty prefix would match every entry. An exact search for empty text goes on and
        // finds an entry without text.
        if (wanted.empty() && !exact) return LB_ERR;
        return Find(index, [&](const Entry& entry) {
            const std::string text = FoldCase(entry.text);
            return exact ? text == wanted : text.starts_with(wanted);
        });
    }
    default: return std::nullopt;
    }
}

}  // namespace windows
