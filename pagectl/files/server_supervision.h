#pragma once

#include "dircore/servers/connection_id.h"

/// Whether the user who is logged in supervises the server: may write all attributes of its
/// object. A server outside the directory has no such object, and is supervised by nobody here.
struct ServerSupervision {
    enum class Step { kNone, kServerName, kUserName, kRights };

    bool supervisor = false;
    /// The step that failed, and why; kErrNoSuchEntry at kUserName after the user was told.
    Step failed = Step::kNone;
    DsResult error = kSuccess;

    static ServerSupervision Of(const NConnectionID& connection);
};
