#include "client/qxcalls/connections.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "fsmodel/deleted_file_model.h"
#include "fsmodel/plain_file_model.h"
#include "fsmodel/volume_model.h"

QX_ENTRY void INITSNAPIN() {
    NSnapin::RegisterSnapinFuncs({
        {kNewModel, classes::kDirectory, NewModel<NModelFSDirectory>},
        {kNewModel, classes::kFSVolume, NewModel<NModelFSVolume>},
        {kNewModel, classes::kFile, NewModel<NModelFSPlainFile>},
        {kNewModel, classes::kDeletedFile, NewModel<NMFSDeletedFile, NMFSDeletedFileInfoInit>},
    });
    // If this fails, so does every later call, and its caller reports why.
    QXCallsInit();
}
