#pragma once

#include "client/qxnet/internal/context_state.h"
#include "network/network.h"
#include "network/store/faults.h"

namespace qxnet {

using network::Access;
using network::Refuse;
using network::Require;

/// Runs `work(directory, context)` as one transaction on the network.
template <typename Work>
DsResult DirectoryCall(std::string_view name, ContextHandle context, Access access, Work&& work) {
    return ToDsResult(network::Call(name, access, [&](network::Network& network) {
        return work(network.GetDirectory(), ContextState::Of(context));
    }));
}

/// Runs a call that the workstation answers by itself.
template <typename Work>
DsResult LocalCall(std::string_view name, Work&& work) {
    if (const int fault = network::Fault::For(name)) return ToDsResult(fault);
    try {
        work();
        return kSuccess;
    } catch (const network::Refusal& refusal) {
        return ToDsResult(refusal.Code());
    }
}

/// The same for `work(context)`.
template <typename Work>
DsResult LocalCall(std::string_view name, ContextHandle context, Work&& work) {
    return LocalCall(name, [&] { work(ContextState::Of(context)); });
}

}  // namespace qxnet
