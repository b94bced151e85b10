#pragma once

#include <string>

#include "client/common/connection_handle.h"
#include "client/qxnet/context.h"

/// The object that a name stood for when it was read, so that a step that later writes by the name
/// can tell whether another station has since removed that object or given its name to another.
/// An ID is that of one server, so only IDs from the same server are compared.
class QX_API NamedObject {
public:
    /// Notes the object that has the name now, if any has.
    NamedObject(ContextHandle context, std::string name);

    const std::string& Name() const { return name; }
    /// Whether the name stands for no object now, or for another one. False where that cannot be
    /// told: nothing was noted, another server answers now, or none does, which the step that
    /// follows tells.
    bool IsReplaced(ContextHandle context) const;

private:
    std::string name;
    ConnectionHandle connection = kNoConnection;
    /// None was found where 0.
    ObjectId id = 0;
};
