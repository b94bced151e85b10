#pragma once

// The named values that an entry keeps beside its contents.

#include "network/volumes/node.h"

namespace network {

struct ExtendedAttribute {
    std::string key;
    std::string value;
};

/// The first one whose key sorts after `after`.
QX_API std::optional<ExtendedAttribute> NextExtendedAttribute(const VolumeSession& session,
                                                              const Node& node,
                                                              std::string_view after);
QX_API void SetExtendedAttribute(const VolumeSession& session, const Node& node,
                                 const ExtendedAttribute& attribute);

}  // namespace network
