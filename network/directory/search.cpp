#include "network/directory/search.h"

#include <algorithm>

#include "network/directory/directory.h"
#include "network/directory/rights.h"

namespace network {
namespace {

/// For an object that was not reached through its container.
bool VisitIfMatching(const Directory& directory, const Entry& entry, Matcher& matcher,
                     const Search::Visitor& visit) {
    ObjectRights rights(directory, entry.id);
    if (!(rights.Get().ToEntry() & kEntryBrowse) || !matcher.Matches(entry, rights)) return true;
    return visit(entry, directory.NameOf(entry.id), rights.Get());
}

}  // namespace

Search::Search(EntryId base, SearchScope scope, Aliases aliases, Filter filter)
    : base(base),
      scope(scope),
      aliases(aliases),
      filter(std::move(filter)),
      baseIsDue(scope != SearchScope::kSubordinates) {
    if (scope != SearchScope::kEntry) containers.push_back(base);
}

bool Search::Continue(const Directory& directory, const Visitor& visit) {
    Matcher matcher(directory, filter);
    if (baseIsDue && !VisitIfMatching(directory, directory.Get(base), matcher, visit)) return false;
    baseIsDue = false;

    for (; !containers.empty(); containers.pop_front(), listing.reset()) {
        const bool stillExists = directory.Find(containers.front()).has_value();
        if (stillExists && !VisitSubordinates(directory, matcher, visit)) return false;
    }
    return true;
}

bool Search::VisitSubordinates(const Directory& directory, Matcher& matcher, const Visitor& visit) {
    const EntryId container = containers.front();
    const Name containerName = directory.NameOf(container);
    if (!listing) listing.emplace(container);
    matcher.ReadAlong(container, listing->Place());

    return listing->Continue(directory, [&](const Entry& entry, ObjectRights& rights) {
        if (entry.IsAlias() && aliases == Aliases::kFollow) {
            return VisitTarget(directory, entry, matcher, visit);
        }
        if (matcher.Matches(entry, rights) &&
            !visit(entry, containerName.Child(entry.name), rights.Get())) {
            return false;
        }
        if (scope == SearchScope::kSubtree && entry.subordinates > 0) {
            containers.push_back(entry.id);
        }
        return true;
    });
}

bool Search::VisitTarget(const Directory& directory, const Entry& alias, Matcher& matcher,
                         const Visitor& visit) {
    const Entry target = directory.Target(alias);
    const bool isInScope = scope == SearchScope::kSubtree
                               ? std::ranges::count(directory.Lineage(target.id), base) > 0
                               : target.parent == base;
    if (isInScope || visitedTargets.contains(target.id)) return true;
    if (!VisitIfMatching(directory, target, matcher, visit)) return false;
    visitedTargets.insert(target.id);
    return true;
}

}  // namespace network
