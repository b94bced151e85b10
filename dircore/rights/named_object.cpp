#include "dircore/rights/named_object.h"

#include "client/qxnet/names.h"

NamedObject::NamedObject(ContextHandle context, std::string given) : name(std::move(given)) {
    if (QXDSAuditGetObjectID(context, name, connection, id) != kSuccess) id = 0;
}

bool NamedObject::IsReplaced(ContextHandle context) const {
    if (!id) return false;
    ConnectionHandle server = kNoConnection;
    ObjectId now = 0;
    // Looked up as it was noted, so that an alias stands for itself where the context says so.
    const DsResult result = QXDSAuditGetObjectID(context, name, server, now);
    if (result == kErrNoSuchEntry) return true;
    return result == kSuccess && server == connection && now != id;
}
