/*
 * Serves classes supplied by snap-ins: creates an object by class name alone, returns the model
 * made for that class, and leaves the decision on deletion to the snap-in's procedure.
 */
#include "schema/models/snapin_model.h"

#include "framework/snapins/snapin.h"
#include "framework/snapins/snapin_item_ex.h"

NModelDSSnapin::NModelDSSnapin(const NModelInit& init)
    : NModelDSDetails(init, class_types::kSnapin, {}) {}

Use<NModel> NModelDSSnapin::AddObject(std::string_view container, std::string_view className,
                                      std::string_view name) {
    const auto object = AddNamed(container, name, className, {});
    return object ? GetSnapinModel(className, *object) : nullptr;
}

bool NModelDSSnapin::CanDelete() {
    const NSnapinInfoEx* procedure = NSnapin::GetSnapinFuncEx(kBaseType, BaseClass());
    // Without a registered procedure deletion is allowed; otherwise an answer of 0 forbids it.
    return !procedure || procedure->Call(ObjectName().c_str(), QXA_CANDELETE) != 0;
}
