#pragma once

// The root inherits nothing, and neither does an object that filters the Supervisor right. Such an
// object needs a User with that right of its own, or nobody could ever manage it again.

#include "client/qxnet/context.h"
#include "dircore/rights/acl_info.h"

namespace qxdirkit {

struct Supervision {
    /// Whether the right can come from a container.
    bool inherited = true;
    /// Whether a User is assigned it.
    bool byUser = false;

    bool IsLost() const { return !inherited && !byUser; }
};

/// How it will be once the changes are made to what the directory holds at this moment. Of two
/// changes to one entry the later counts. If the ACL cannot be read, the changes alone decide.
DsResult PredictSupervision(ContextHandle context, std::string_view object, const AclList& changes,
                            Supervision& outcome);

/// Whether the change takes the right from a trustee, or begins to filter it.
bool TakesSupervisor(const ZRTACLInfo& change);

}  // namespace qxdirkit
