#include "framework/who_am_i.h"

#include "client/qxnet/names.h"
#include "client/qxnet/objects.h"
#include "framework/messages.h"
#include "resources/framework/core_strings.h"

DsResult OURQXDSWHOAMI(ContextHandle context, std::string& name) {
    std::string loginName;
    if (const DsResult error = QXDSWhoAmI(context, loginName)) return error;
    const DsResult result = QXDSReadObjectInfo(context, loginName, &name, nullptr);
    if (result == kErrNoSuchEntry) ShowError({str::kLoginNameInvalid, loginName});
    return result;
}
