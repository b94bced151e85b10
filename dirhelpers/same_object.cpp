#include "dirhelpers/same_object.h"

#include "client/qxnet/names.h"

DsResult DSObjCmp(ContextHandle context, std::string_view first, std::string_view second) {
    ConnectionHandle connection = kNoConnection;
    ObjectId firstId = 0;
    const DsResult found = QXDSAuditGetObjectID(context, first, connection, firstId);
    if (found != kSuccess) return found;
    ObjectId secondId = 0;
    if (QXDSMapNameToID(context, connection, second, secondId) != kSuccess) return kOtherObject;
    return firstId == secondId ? kSuccess : kOtherObject;
}
