#include "pages/files/volume_icon.h"

#include "fsmodel/volume_model.h"
#include "pages/files/copy_fs_entry_dialog.h"
#include "schema/models/volume.h"

namespace qxpagesc {

bool NVisIconDSVolume::Copy(const NSelection& objects, NVis* /*target*/) {
    return CopyIntoRoot(objects, /*move=*/false);
}

bool NVisIconDSVolume::CopyAndDelete(const NSelection& objects, NVis* target) {
    if (!target) return NVisIconDSClass::CopyAndDelete(objects, target);
    return CopyIntoRoot(objects, /*move=*/true);
}

bool NVisIconDSVolume::CopyIntoRoot(const NSelection& objects, bool move) {
    auto* const volume = dynamic_cast<NModelDSVolume*>(GetModel());
    NModelFSVolume* const root = volume ? volume->GetFSModel() : nullptr;
    if (!GetView() || !root) return false;  // Reading the volume has said why.
    return RunCopyDialog(*GetView(), objects, move, root);
}

}  // namespace qxpagesc
