#include "pages/files/volume_icon.h"

namespace qxpagesc {

bool NVisIconDSVolume::Copy(const NSelection& objects, NVis* /*target*/) {
    return CopyIntoRoot(objects, /*move=*/false);
}

bool NVisIconDSVolume::CopyAndDelete(const NSelection& objects, NVis* target) {
    if (!target) return NVisIconDSClass::CopyAndDelete(objects, target);
    return CopyIntoRoot(objects, /*move=*/true);
}

bool NVisIconDSVolume::CopyIntoRoot([[maybe_unused]] const NSelection& objects,
                                    [[maybe_unused]] bool move) {
    // Here the copy and move dialog of files and directories takes the objects into the volume's
    // root, NModelDSVolume::GetFSModel of this icon's model. Until it stands nothing is copied.
    return false;
}

}  // namespace qxpagesc
