#pragma once

#include "dircore/zrt_init.h"

namespace qxtree {

/// An object that a search has found.
class NSearchResultInit : public NZRTInit {
public:
    /// The rank is the place of the class in the browser's order, counted from the end: the
    /// higher, the earlier the object is shown.
    NSearchResultInit(std::string_view name, std::string_view className, const DsObjectInfo& info,
                      unsigned rank)
        : NZRTInit(name, className), rank(rank) {
        SetAlias(info.IsAlias());
        SetContainer(info.IsContainer());
    }

    unsigned Rank() const { return rank; }

private:
    unsigned rank;
};

}  // namespace qxtree
