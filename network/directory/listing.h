#pragma once

#include <functional>

#include "network/directory/entry.h"

namespace network {

class Directory;
class ObjectRights;

/// Is offered each object in turn, with the caller's rights to it. To answer false is to stop, and
/// to be offered it again next time.
using EntryVisitor = std::function<bool(const Entry&, ObjectRights&)>;

/// Goes through the subordinates of a container that the caller may browse, in the order of their
/// names. It keeps only its place, so it can be continued in a later transaction.
class QX_API Listing {
public:
    /// In `pattern`, "*" stands for any text, in a name or in its type. An empty pattern, and an
    /// empty class or "*", mean all. An alias is also of its target's class.
    explicit Listing(EntryId container, std::string_view className = {},
                     std::string_view pattern = {});

    /// Answers true once all have been visited.
    bool Continue(const Directory& directory, const EntryVisitor& visit);
    /// The folded name from which it continues.
    std::string_view Place() const { return next; }

private:
    bool Selects(const Directory& directory, const Entry& entry, std::string_view foldedName) const;

    EntryId container;
    const ObjectClass* objectClass = nullptr;
    std::string typePattern = "*";
    std::string namePattern = "*";
    /// What every matching name starts with, and the first name not yet visited.
    std::string prefix;
    std::string next;
    /// How many objects it has gone through.
    std::size_t passed = 0;
};

}  // namespace network
