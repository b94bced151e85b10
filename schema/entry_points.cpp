#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "schema/models/class_models.h"
#include "schema/models/snapin_model.h"

QX_ENTRY void INITSNAPIN() {
    qxschema::RegisterClassModels();
}

/// The framework registers it for each class of an outside snap-in.
QX_ENTRY std::unique_ptr<NModel> NewModelDSSnapin(const NModelInit& init) {
    return NewModel<NModelDSSnapin>(init);
}
