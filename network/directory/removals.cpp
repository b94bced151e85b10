/*
 * Keeps one list of callbacks and runs them, in the order they were registered, when an object is
 * removed.
 */
#include "network/directory/removals.h"

#include <vector>

namespace network {
namespace {

std::vector<Removals::Forget>& All() {
    // Built on first use, since registrations at namespace scope may run before this file's own
    // statics.
    static std::vector<Removals::Forget> all;
    return all;
}

}  // namespace

Removals::Removals(Forget forget) {
    All().push_back(forget);
}

void Removals::Removed(Store& store, std::int64_t server, ObjectId object) {
    for (const Forget forget : All()) forget(store, server, object);
}

}  // namespace network
