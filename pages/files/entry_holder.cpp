/*
 * Asks the snapins for a model of the volume's object when the directory is a volume with a
 * directory name, and otherwise, or when no model comes back, answers the directory.
 */
#include "pages/files/entry_holder.h"

#include "client/common/class_names.h"
#include "dircore/zrt_init.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/directory_model.h"

namespace qxpagesc {

Use<NModel> HolderOfEntries(NModelFSDirectory& directory) {
    if (directory.BaseClass() == classes::kFSVolume && !directory.DSVolumeName().empty()) {
        Use<NModel> volumeObject = NSnapin::CallSnapinFunc(
            kNewModel, NZRTInit(directory.DSVolumeName(), classes::kVolume));
        if (volumeObject) return volumeObject;
    }
    return Use<NModel>(&directory);
}

}  // namespace qxpagesc
