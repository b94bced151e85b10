#include "pages/files/volume_object_names.h"

#include "client/qxcalls/bindery.h"
#include "client/qxnet/names.h"
#include "platform/system/text.h"

namespace qxpagesc {
namespace {

/// Are never shown as names.
constexpr ObjectId kNoObject = 0;
constexpr ObjectId kServerItself = 0x01000002;

DsContext FullNameContext() {
    DsContext context;
    if (context.IsValid() &&
        ChangeContextFlags(context, kContextTypelessNames | kContextTranslateStrings,
                           kContextRelativeNames) != kSuccess) {
        return DsContext(kNoContext);
    }
    return context;
}

}  // namespace

VolumeObjectNames::VolumeObjectNames(const NConnectionID& connection)
    : connection(connection),
      throughDirectory(connection.ConnectionType() == LoginState::kAuthenticated),
      context(throughDirectory ? FullNameContext() : DsContext(kNoContext)) {}

std::string VolumeObjectNames::NameOf(ObjectId id) const {
    if (id == kNoObject || id == kServerItself || !IsValid()) return {};
    std::string name;
    if (throughDirectory) {
        if (QXDSMapIDToName(context, connection, id, name) != kSuccess) return {};
        return name;
    }
    if (QXGetObjectName(connection, id, name) != kSuccess) return {};
    return OemToAnsi(name);
}

bool VolumeObjectNames::FindId(std::string_view name, ObjectId& id) const {
    if (!IsValid()) return false;
    if (throughDirectory) return QXDSMapNameToID(context, connection, name, id) == kSuccess;
    const std::string oem = AnsiToOem(name);
    return QXGetObjectID(connection, oem, BinderyType::kUser, id) == kSuccess ||
           QXGetObjectID(connection, oem, BinderyType::kGroup, id) == kSuccess;
}

}  // namespace qxpagesc
