#include "controls/virtual_list/item_set.h"

namespace qxgadget {

bool ItemSet::Contains(VLBItem item) const {
    const auto after = runs.upper_bound(item);
    return after != runs.begin() && item <= std::prev(after)->second;
}

VLBItem ItemSet::At(LPARAM position) const {
    if (position < 0) return kNoItem;
    for (const auto& [first, last] : runs) {
        if (position <= last - first) return first + position;
        position -= last - first + 1;
    }
    return kNoItem;
}

std::vector<VLBItem> ItemSet::First(std::size_t most) const {
    std::vector<VLBItem> items;
    for (const auto& [first, last] : runs) {
        for (VLBItem item = first; item <= last && items.size() < most; ++item) {
            items.push_back(item);
        }
    }
    return items;
}

void ItemSet::Set(VLBItem from, VLBItem to, bool contained) {
    if (from > to) std::swap(from, to);
    // Cuts the range out of the runs that it touches, the last of them first.
    for (auto after = runs.upper_bound(to); after != runs.begin(); after = runs.upper_bound(to)) {
        const auto [first, last] = *std::prev(after);
        if (last < from) break;
        runs.erase(first);
        count -= last - first + 1;
        if (first < from) AddRun(first, from - 1);
        if (last > to) AddRun(to + 1, last);
    }
    if (contained) AddRun(from, to);
}

void ItemSet::AddRun(VLBItem first, VLBItem last) {
    const auto after = runs.upper_bound(first);
    const bool continuesOne = after != runs.begin() && std::prev(after)->second == first - 1;
    runs[continuesOne ? std::prev(after)->first : first] = last;
    count += last - first + 1;
}

}  // namespace qxgadget
