/*
 * Pairs each directory class's name with a function that makes its model, and hands all the pairs
 * to the snap-in registry in one call. ModelOf builds a pair from the model's type alone. Once the
 * pairs are registered, GetSnapinModel can ask the registry for kNewModel under a class name and
 * gets the model made here.
 */
#include "schema/models/class_models.h"

#include "framework/snapins/snapin.h"
#include "schema/models/afp_server.h"
#include "schema/models/alias.h"
#include "schema/models/computer.h"
#include "schema/models/containers.h"
#include "schema/models/directory_map.h"
#include "schema/models/distribution_list.h"
#include "schema/models/external_entity.h"
#include "schema/models/group.h"
#include "schema/models/messaging_server.h"
#include "schema/models/organizational_role.h"
#include "schema/models/print_printer.h"
#include "schema/models/print_queue.h"
#include "schema/models/print_server.h"
#include "schema/models/profile.h"
#include "schema/models/routing_group.h"
#include "schema/models/server.h"
#include "schema/models/user.h"
#include "schema/models/volume.h"

namespace {

// The type has to offer a public kClassName: ModelOf<ModelDSGROUP>() gives {kNewModel,
// classes::kGroup, NewModel<ModelDSGROUP>}.
template <typename Model>
NSnapinItem ModelOf() {
    return {kNewModel, Model::kClassName, NewModel<Model>};
}

}  // namespace

// A new model type needs its own entry here, and this has to run before the first GetSnapinModel
// for these classes.
void qxschema::RegisterClassModels() {
    NSnapin::RegisterSnapinFuncs({
        ModelOf<ModelDSUSER>(),
        ModelOf<ModelDSGROUP>(),
        ModelOf<ModelDSPROFILE>(),
        ModelOf<ModelDSCOMPUTER>(),
        ModelOf<ModelDSORGANIZATIONAL_UNIT>(),
        ModelOf<ModelDSORGANIZATION>(),
        ModelOf<ModelDSCOUNTRY>(),
        ModelOf<ModelDSORGANIZATIONAL_ROLE>(),
        ModelOf<ModelDSALIAS>(),
        ModelOf<ModelDSDIRECTORY_MAP>(),
        ModelOf<ModelDSList>(),
        ModelOf<NModelDSVolume>(),
        ModelOf<ModelDSJWR_SERVER>(),
        ModelOf<ModelDSAFP_SERVER>(),
        ModelOf<ModelDSMSG_SERVER>(),
        ModelOf<ModelDSMSGPIPE>(),
        ModelOf<ModelDSExEntity>(),
        ModelOf<ModelDSPRINT_SERVER>(),
        ModelOf<ModelDSPRINTER>(),
        ModelOf<ModelDSQUEUE>(),
    });
}
