#pragma once

#include <deque>
#include <unordered_set>

#include "network/directory/filter.h"
#include "network/directory/listing.h"

namespace network {

enum class Aliases;

/// Goes through the objects that match a filter and that the caller may browse. Like a Listing, it
/// can be continued in a later transaction.
class QX_API Search {
public:
    /// Is offered each object with its full name and the caller's rights to it, on the terms of an
    /// EntryVisitor.
    using Visitor = std::function<bool(const Entry&, const Name&, const Rights&)>;

    /// An alias that is followed stands for its target, which is visited only once.
    Search(EntryId base, SearchScope scope, Aliases aliases, Filter filter);

    /// Answers true once all have been visited.
    bool Continue(const Directory& directory, const Visitor& visit);

private:
    bool VisitSubordinates(const Directory& directory, Matcher& matcher, const Visitor& visit);
    bool VisitTarget(const Directory& directory, const Entry& alias, Matcher& matcher,
                     const Visitor& visit);

    EntryId base;
    SearchScope scope;
    Aliases aliases;
    Filter filter;
    bool baseIsDue;
    /// The containers still to go through, and the place in the first.
    std::deque<EntryId> containers;
    std::optional<Listing> listing;
    std::unordered_set<EntryId> visitedTargets;
};

}  // namespace network
