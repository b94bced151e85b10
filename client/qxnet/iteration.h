#pragma once

// A long answer comes in several replies. The call is repeated with the same handle, which starts
// as kNoIteration and is that again after the last reply, or after a failure.

#include "client/qxnet/buffer.h"

using IterationHandle = std::int32_t;
inline constexpr IterationHandle kNoIteration = -1;

/// Gives up the rest of an answer. Closing kNoIteration does nothing.
QX_API DsResult QXDSCloseIteration(ContextHandle context, IterationHandle iteration,
                                   DsOperation operation);

/// Stands for a handle, and closes it if the loop is left early:
/// `do { QXDSList(context, parent, iteration, reply); ... } while (iteration.HasMore());`
class DsIteration {
public:
    DsIteration(ContextHandle context, DsOperation operation)
        : context(context), operation(operation) {}
    ~DsIteration() {
        if (HasMore()) QXDSCloseIteration(context, handle, operation);
    }
    DsIteration(const DsIteration&) = delete;
    DsIteration& operator=(const DsIteration&) = delete;

    bool HasMore() const { return handle != kNoIteration; }
    operator IterationHandle&() { return handle; }

private:
    ContextHandle context;
    DsOperation operation;
    IterationHandle handle = kNoIteration;
};
