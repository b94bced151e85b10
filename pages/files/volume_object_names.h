#pragma once

#include <string>

#include "client/qxnet/context.h"
#include "dircore/servers/connection_id.h"

namespace qxpagesc {

/// Between the IDs that a volume's server keeps, of owners, archivers and users, and their names:
/// through the directory on a connection that it has authenticated, and through the server's
/// bindery otherwise.
class VolumeObjectNames {
public:
    explicit VolumeObjectNames(const NConnectionID& connection);

    bool ThroughDirectory() const { return throughDirectory; }
    /// Through the directory: in which names are full and without types.
    ContextHandle Context() const { return context; }
    /// Whether names can be looked up at all.
    bool IsValid() const { return !throughDirectory || context.IsValid(); }
    /// Empty for no object, and for one that cannot be found.
    std::string NameOf(ObjectId id) const;
    /// In the bindery a user first, and then a group of that name.
    bool FindId(std::string_view name, ObjectId& id) const;

private:
    const NConnectionID connection;
    const bool throughDirectory;
    DsContext context;
};

}  // namespace qxpagesc
