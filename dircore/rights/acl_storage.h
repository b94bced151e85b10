#pragma once

// Reading and writing the "ACL" attribute. Nothing here shows a message.

#include <span>
#include <string_view>

#include "client/qxnet/buffer.h"
#include "dircore/rights/acl_info.h"

namespace qxdirkit {

inline constexpr std::string_view kAclAttribute = "ACL";

/// In the directory's order. An object whose ACL the user may not read has no entries.
DsResult ReadAcl(ContextHandle context, std::string_view object, AclList& entries);

/// Sends dirty entries in their order, in as few requests as will hold them. Each entry is applied
/// wholly or not at all; `written` counts those that were, also after a failure.
DsResult WriteAcl(ContextHandle context, std::string_view object,
                  std::span<const ZRTACLInfo> changes, std::size_t& written);

/// The trustee's entries on the objects in and below a container. One may be reported twice.
DsResult SearchAcls(ContextHandle context, std::string_view trustee, std::string_view container,
                    SearchScope scope, AclList& entries);

}  // namespace qxdirkit
