#pragma once

// What a topic keeps of an object that it does not own, such as the jobs of a queue, goes with the
// object.

#include <cstdint>

#include "client/common/connection_handle.h"
#include "platform/system/export.h"

namespace network {

class Store;

/// Define one at namespace scope, as the topic's tables: `const Removals kJobs(ForgetJobs);`.
class QX_API Removals {
public:
    /// `server` is 0 for an object of the directory, whose ID is that of no bindery's object.
    using Forget = void (*)(Store& store, std::int64_t server, ObjectId object);

    explicit Removals(Forget forget);

    /// In the transaction that removes the object.
    static void Removed(Store& store, std::int64_t server, ObjectId object);
};

}  // namespace network
