#include "dircore/classes.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "fsmodel/model_fs.h"
#include "schema/models/alias.h"
#include "schema/models/class_models.h"
#include "schema/models/snapin_model.h"
#include "schema/models/volume.h"

QX_ENTRY void INITSNAPIN() {
    qxschema::RegisterClassModels();
    NSnapin::RegisterSnapinFuncs({
        {kNewModel, NSnapin::kOutsideClass, NewModel<NModelDSSnapin>},
        {kCreateAlias, NAliasInit::kClass, ModelDSALIAS::AddObject},
        {kServerObjectName, classes::kVolume, NModelDSVolume::ServerObjectName},
        {kVolumeObjectName, classes::kDirectory, NModelDSVolume::VolumeObjectName},
        {kVolumeObjectName, classes::kFile, NModelDSVolume::VolumeObjectName},
        {kVolumeObjectName, classes::kFSVolume, NModelDSVolume::VolumeObjectName},
    });
}
