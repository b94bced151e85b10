#include "pages/files/file_object_names.h"

#include "client/qxcalls/bindery.h"
#include "client/qxnet/names.h"
#include "dircore/contexts.h"
#include "fsmodel/model_fs.h"
#include "platform/system/text.h"

namespace qxpagesc {
namespace {

/// What stands in for "nobody" on a server.
constexpr ObjectId kNobody = 0x01000002;

}  // namespace

EntryObjectNames::EntryObjectNames(const NModelFS& entry)
    : connection(entry.Connect()),
      usesDirectory(connection.ConnectionType() == LoginState::kAuthenticated) {
    if (usesDirectory) contextResult = UseFullNames(context);
}

EntryObjectNames::Found EntryObjectNames::NameOf(ObjectId id) {
    Found found;
    if (id == 0 || id == kNobody) return found;
    if (!connection.IsValid()) {
        found.code = connection.Error();
        return found;
    }
    if (usesDirectory) {
        found.code =
            contextResult ? contextResult : QXDSMapIDToName(context, connection, id, found.name);
        found.missing = found.code == kErrNoSuchEntry;
    } else {
        found.code = QXGetObjectName(connection, id, found.name);
        found.missing = found.code == kErrNoSuchObject;
        found.name = OemToAnsi(found.name);
    }
    if (found.code) found.name.clear();
    return found;
}

int EntryObjectNames::IdOf(const std::string& name, ObjectId& id) {
    if (!connection.IsValid()) return connection.Error();
    if (usesDirectory) {
        return contextResult ? contextResult : QXDSMapNameToID(context, connection, name, id);
    }
    const std::string oem = AnsiToOem(name);
    const ServerResult result = QXGetObjectID(connection, oem, BinderyType::kUser, id);
    if (result != kErrNoSuchObject) return result;
    return QXGetObjectID(connection, oem, BinderyType::kGroup, id);
}

}  // namespace qxpagesc
