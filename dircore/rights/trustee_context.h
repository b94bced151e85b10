#pragma once

#include "client/qxnet/buffer.h"

namespace qxdirkit {

/// The user's option: whether an alias shows its own trustees, not those of what it stands for.
bool WantsTrusteesOfAliases();
/// A copy of the shared context that treats aliases as that option says.
DsContext MakeTrusteeContext();

/// "[Root]" and "[Public]" are taken to exist, each as the only object of a class of its name.
DsResult ReadTrusteeInfo(ContextHandle context, std::string_view name, DsObjectInfo& info);

}  // namespace qxdirkit
