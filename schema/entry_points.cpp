#include "framework/snapins/snapin.h"
#include "framework/version_export.h"
#include "schema/models/computer.h"
#include "schema/models/external_entity.h"
#include "schema/models/messaging_server.h"
#include "schema/models/print_printer.h"
#include "schema/models/print_queue.h"
#include "schema/models/print_server.h"
#include "schema/models/profile.h"
#include "schema/models/routing_group.h"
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
        ModelOf<ModelDSMSG_SERVER>(),
        ModelOf<ModelDSMSGPIPE>(),
        ModelOf<ModelDSExEntity>(),
        ModelOf<ModelDSPRINT_SERVER>(),
        ModelOf<ModelDSPRINTER>(),
        ModelOf<ModelDSQUEUE>(),
    });
}

/// The framework registers it for each class of an outside snap-in.
QX_ENTRY std::unique_ptr<NModel> NewModelDSSnapin(const NModelInit& init) {
    return NewModel<NModelDSSnapin>(init);
}
