#pragma once

#include <string>
#include <string_view>

#include "client/qxnet/context.h"
#include "network/directory/directory.h"
#include "network/network.h"

namespace qxpsrv {

/// The full name of what the text names in the context; fails for a text that names nothing.
int FullNameIn(ContextHandle context, std::string_view name, std::string& fullName);

/// Runs `work(directory, object)` as one transaction, for the object that the name means in the
/// context. A name that cannot mean one fails at once.
template <typename Work>
int ObjectCall(std::string_view call, ContextHandle context, std::string_view name,
               network::Access access, Work&& work) {
    std::string fullName;
    if (const int result = FullNameIn(context, name, fullName)) return result;
    return network::Call(call, access, [&](network::Network& network) {
        network::Directory& directory = network.GetDirectory();
        return work(directory, directory.Get(network::Name::Parse(fullName)).id);
    });
}

/// How the print services spell the full name of an object: typeless, after a ".".
std::string SpellFullName(const network::Directory& directory, network::EntryId id);

}  // namespace qxpsrv
