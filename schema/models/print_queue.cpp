#include "schema/models/print_queue.h"

#include "client/qxpsrv/print_config.h"
#include "schema/models/attribute_table.h"
#include "schema/models/print_trustee.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Single<CiList>("Queue Directory"),
    Multi<NameList>("CN"),
    Single<DistList>("Host Server"),
    Single<DistList>("Volume"),
    Multi<DistList>("Device"),
    Multi<DistList>("Operator"),
    Multi<DistList>("Server"),
    Multi<DistList>("User"),
    Multi<NetList>("Network Address"),
    Multi<CiList>("Description"),
    Single<CiList>("Host Resource Name"),
    Multi<CiList>("L"),
    Multi<CiList>("OU"),
    Multi<CiList>("O"),
    Multi<DistList>("See Also"),
};

}  // namespace

ModelDSQUEUE::ModelDSQUEUE(const NModelInit& init)
    : NModelDSDetails(init, class_types::kQueue, kAttributes) {}

Use<ModelDSQUEUE> ModelDSQUEUE::AddObject(std::string_view container, std::string_view name,
                                          std::string_view volume) {
    const std::string object = NewObjectName(container, name);
    const int result =
        QXPSCfgAddPrintQueue(PrintConfigMode::kDirectoryObject, context, object, volume);
    return CheckPrintObjectAdded(result) ? GetModel<ModelDSQUEUE>(GetRealObjectName(object))
                                         : nullptr;
}
