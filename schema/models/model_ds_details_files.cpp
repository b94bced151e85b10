// What an object has to do with the files of the servers.

#include "client/qxnet/names.h"
#include "fsmodel/volume_model.h"
#include "resources/schema/mail_strings.h"
#include "schema/messages.h"
#include "schema/models/volume.h"

namespace {

constexpr int kTrusteePathsLocation = 128;

}  // namespace

ServerResult NModelDSDetails::GetTrusteePaths(std::string_view volumeObject,
                                              std::vector<Use<NModelFSEntry>>& entries,
                                              NUpdate* dependent) const {
    const Use<NModelFSVolume> volume = NModelDSVolume::GetFSModel(volumeObject);
    if (!volume) return kErrFailed;
    const NConnectionID connection = volume->Connect();
    if (!connection.IsValid()) return connection.Error();
    ObjectId id = 0;
    if (const DsResult result = QXDSMapNameToID(context, connection, ObjectName(), id)) {
        ERRORMSG(kTrusteePathsLocation, str::kCannotMapName, result);
        return ToServerResult(result);
    }
    return volume->GetObjectTrusteePaths(id, entries, dependent);
}
