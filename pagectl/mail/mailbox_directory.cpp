#include "pagectl/mail/mailbox_directory.h"

#include "client/qxcalls/files/paths.h"
#include "client/qxnet/schema.h"
#include "dircore/classes.h"
#include "dircore/model_ds.h"
#include "dirhelpers/attributes.h"
#include "dirhelpers/connections.h"
#include "pagectl/mail/mailbox_page.h"

namespace qxwidget {

bool IsMailboxFree(std::string_view server, std::string_view mailbox) {
    const ContextHandle context = NModelDS::GetContextHandle();
    DSAttrNameList found;
    if (DSReadObjectAttributes(context, server, found, {"Messaging Database Location"})) {
        return false;
    }
    const Path_T* place = found.front().First<Path_T>();
    if (!place || place->volumeName.empty()) return false;
    const Path_T database = *place;
    if (DSReadObjectAttributes(context, database.volumeName, found, {"Host Resource Name"})) {
        return false;
    }
    const std::string* volume = found.front().First();
    if (!volume) return false;

    const DSConnResult host = DSGetObjConnID(context, database.volumeName);
    if (host.error != kSuccess) return false;
    std::string path = *volume + ":" + database.path;
    if (!database.path.empty()) path += '\\';
    path.append("KVB\\MAIL\\USERS\\").append(mailbox);
    DirectoryHandle handle = kNoDirectoryHandle;
    const ServerResult result =
        QXAllocTemporaryDirectoryHandle(host.connection, kNoDirectoryHandle, path, handle);
    if (result == kSuccess) QXDeallocateDirectoryHandle(host.connection, handle);
    return result == kErrInvalidPath;
}

}  // namespace qxwidget

bool Is410Tree() {
    const DsContext context;
    Buf_T request;
    DsResult result = QXDSInitBuf(context, DsOperation::kReadClassDef, request);
    if (!result) result = QXDSPutClassItem(context, request, classes::kMessagingServer);
    if (result) return false;
    Buf_T reply;
    DsIteration iteration(context, DsOperation::kReadClassDef);
    return QXDSReadClassDef(context, SchemaInfo::kNames, false, &request, iteration, reply) ==
           kSuccess;
}
