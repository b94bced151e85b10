#pragma once

#include <map>
#include <vector>

#include "controls/virtual_list/protocol.h"

namespace qxgadget {

/// Kept as runs, so that a range costs the same whatever its length.
class ItemSet {
public:
    bool Contains(VLBItem item) const;
    LPARAM Count() const { return count; }
    /// In ascending order; kNoItem past the end.
    VLBItem At(LPARAM position) const;
    std::vector<VLBItem> First(std::size_t most) const;

    /// The ends are included, and may come in either order.
    void Set(VLBItem from, VLBItem to, bool contained);
    void Clear() { *this = {}; }

private:
    void AddRun(VLBItem first, VLBItem last);

    /// From its first item to its last. They do not overlap.
    std::map<VLBItem, VLBItem> runs;
    LPARAM count = 0;
};

}  // namespace qxgadget
