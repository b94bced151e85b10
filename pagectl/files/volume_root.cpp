/*
 * Finds the file system behind a Volume object by reading the server and resource names from the
 * directory. TrusteePathsOn builds on VolumeRootOf: it connects to the server, maps the trustee to
 * its ID there and asks the root for the paths.
 */
#include "pagectl/files/volume_root.h"

#include "client/qxnet/names.h"
#include "dircore/model_ds.h"
#include "dirhelpers/attributes.h"
#include "framework/snapins/snapin.h"
#include "platform/system/text.h"

namespace {

constexpr std::string_view kDefaultVolume = "SYS";
constexpr std::string_view kTreeMark = "[DS]";

std::string FirstValue(const DSAttrNameNode& node) {
    const std::string* value = node.First();
    // An attribute without a value reads as empty, which the callers treat like a missing one.
    return value ? *value : "";
}

}  // namespace

Use<NModelFSVolume> VolumeRootOf(std::string_view volumeObject, NUpdate* dependent) {
    DSAttrNameList values;
    if (DSReadObjectAttributes(NModelDS::context, volumeObject, values,
                               {"Host Server", "Host Resource Name"}) != kSuccess) {
        return nullptr;
    }
    // The values stand in the order in which the attributes were asked for.
    const std::string server = FirstValue(values[0]);
    if (server.empty()) return nullptr;
    std::string volume = FirstValue(values[1]);
    if (volume.empty()) volume = kDefaultVolume;

    // A short server name fs1 with the resource name data gives "FS1/DATA:".
    const std::string path = ToUpper(MakeShortName(server) + '/' + volume + ':');
    const NMFSEntryInfoInit record(
        path, classes::kFSVolume,
        {.volumeObject = std::string(volumeObject), .serverObject = server}, dependent);
    return NSnapin::CallSnapinFunc(kNewModel, record).As<NModelFSVolume>();
}

bool IsInSameTree(std::string_view volumeObject) {
    DSAttrNameList values;
    if (DSReadObjectAttributes(NModelDS::context, volumeObject, values, {"Host Server"}) ||
        FirstValue(values[0]).empty()) {
        return false;
    }
    // Copied out, because the next read fills `values` again.
    const std::string server = FirstValue(values[0]);
    if (DSReadObjectAttributes(NModelDS::context, server, values, {"Version"})) return false;
    return FirstValue(values[0]).find(kTreeMark) != std::string::npos;
}

ServerResult TrusteePathsOn(std::string_view volumeObject, std::string_view trustee,
                            std::vector<Use<NModelFSEntry>>& entries, NUpdate* dependent) {
    const Use<NModelFSVolume> root = VolumeRootOf(volumeObject);
    if (!root) return kErrFailed;
    const NConnectionID connection = root->Connect();
    if (!connection.IsValid()) return connection.Error();
    ObjectId id = 0;
    // The ID is asked for over this volume's own connection, since it is only meaningful on that
    // server.
    if (const DsResult result = QXDSMapNameToID(NModelDS::context, connection, trustee, id)) {
        return ToServerResult(result);
    }
    return root->GetObjectTrusteePaths(id, entries, dependent);
}
