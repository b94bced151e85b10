#pragma once

#include "platform/system/descriptor.h"
#include "platform/system/export.h"

/// Marks the workstation as having a console running, until the object or its process ends.
class QX_API InstanceLock {
public:
    InstanceLock();

    /// Whether another console held the mark already; this one then holds nothing.
    bool HasPreviousInstance() const { return previous; }

private:
    platform_system::Descriptor file;
    bool previous;
};
