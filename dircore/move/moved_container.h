#pragma once

#include "dircore/contexts.h"
#include "dircore/model_ds.h"

class TWindowsObject;

namespace qxdirkit {

/// Attends the move of a container: it is made before the move, and afterwards leaves the alias.
/// Only up-to-date replicas answer for as long as it lives.
class MovedContainer {
public:
    MovedContainer(NModel& container, bool wantsAlias);

    /// Does nothing if none was wanted. The move stands whatever becomes of the alias.
    void LeaveAlias(TWindowsObject& dialog, std::string_view destination,
                    const std::string& user) const;

private:
    bool WaitForMove(TWindowsObject& dialog, const std::string& newName) const;

    ScopedContextSetting confidence{NModelDS::context, ContextKey::kConfidence, kHighConfidence};
    std::string oldName;
    std::string className;
    AclList trustees;
    bool wantsAlias;
};

}  // namespace qxdirkit
