#include "dircore/model_ds.h"
#include "dircore/vis_icon_ds.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"

QX_ENTRY void INITSNAPIN() {
    NSnapin::RegisterSnapinFuncs({
        {kNewIcon, classes::kUnknown, NewIcon<NVisIconDSUnknown>},
        {kNewModel, classes::kUnknown, NewModel<NModelDSUnknown>},
        {kNewModel, classes::kBinderyObject, NewModel<NModelDSBindery>},
        {kNewModel, classes::kBinderyQueue, NewModel<NModelDSBindery>},
        {kNewIcon, classes::kTop, NewIcon<NVisIconDSTop>},
        {kNewModel, classes::kTop, NewModel<NModelDSTop>},
    });
    NModelDS::GenerateContext();
}

QX_ENTRY void SHUTDOWN() {
    NModelDS::FreeContext();
}
