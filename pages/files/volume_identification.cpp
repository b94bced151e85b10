#include "pages/files/volume_identification.h"

#include "client/qxcalls/server_info.h"
#include "fsmodel/volume_model.h"
#include "resources/pages_files/volume.h"
#include "schema/models/volume.h"

namespace qxpagesc {
namespace {

using namespace volume_identification;

/// What a volume object without a resource name stands for.
constexpr char kSystemVolume[] = "SYS";

}  // namespace

MyVolumeIdentificationDialog::MyVolumeIdentificationDialog(TWindowsObject* window,
                                                           NModelDSVolume& volume, bool reached)
    : IdentificationPage(window, kTemplate, volume, kFields), volume(volume), reached(reached) {}

void MyVolumeIdentificationDialog::SetupWindow() {
    IdentificationPage::SetupWindow();
    const AttrList& resource = List("Host Resource Name");
    if (!resource.IsEmpty()) {
        SetItemText(kHostVolume, resource[0]);
    } else if (resource.CanRead()) {
        SetItemText(kHostVolume, kSystemVolume);
    }
    const AttrList& host = List("Host Server");
    if (!host.IsEmpty()) SetItemText(kHostServer, host[0]);

    NModelFSVolume* const files = volume.GetFSModel();
    if (!files || !reached) return;
    const NConnectionID connection(
        files->DSServerName().empty() ? files->ServerName() : files->DSServerName(),
        /*attachOnly=*/true);
    ServerDescription description;
    if (connection.IsValid() && QXGetFileServerDescription(connection, description) == kSuccess) {
        SetItemText(kVersion, description.revision);
    }
}

}  // namespace qxpagesc
