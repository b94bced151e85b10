#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "schema/models/computer.h"
#include "schema/models/profile.h"
#include "schema/models/snapin_model.h"

namespace {

template <typename Model>
NSnapinItem ModelOf() {
    return {kNewModel, Model::kClassName, NewModel<Model>};
}

}  // namespace

QX_ENTRY void INITSNAPIN() {
    NSnapin::RegisterSnapinFuncs({
        ModelOf<ModelDSCOMPUTER>(),
        ModelOf<ModelDSPROFILE>(),
    });
}

/// The framework registers it for each class of an outside snap-in.
QX_ENTRY std::unique_ptr<NModel> NewModelDSSnapin(const NModelInit& init) {
    return NewModel<NModelDSSnapin>(init);
}
