#include "dircore/rights/named_object.h"

#include "client/qxnet/names.h"

NamedObject::NamedObject(ContextHandle context, std::string given) : name(std::move(given)) {
    if (QXDSAuditGetObjectID(context, name, connection, id) != kSuccess) id = 0;
}

bool NamedObject::IsReplaced(ContextHandle context) const {
    if (!id) return false;
    ObjectId now = 0;
    const DsResult result = QXDSMapNameToID(context, connection, name, now);
    return result == kErrNoSuchEntry || (result == kSuccess && now != id);
}
