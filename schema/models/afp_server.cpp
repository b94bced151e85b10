#include "schema/models/afp_server.h"

#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),
    Multi<CiList>("Description"),
    Multi<CiList>("L"),
    Multi<CiList>("OU"),
    Multi<CiList>("O"),
    Multi<DistList>("Resource"),
    Multi<DistList>("See Also"),
    Single<IntList>("Status"),
    Multi<DistList>("User"),
    Single<CiList>("Version"),
    Multi<NetList>("Network Address"),
    Multi<StrList>("Serial Number"),
    Single<IntList>("Supported Connections"),
};

}  // namespace

ModelDSAFP_SERVER::ModelDSAFP_SERVER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kAfpServer, kAttributes) {}

Use<ModelDSAFP_SERVER> ModelDSAFP_SERVER::AddObject(std::string_view container,
                                                    std::string_view name) {
    return Create<ModelDSAFP_SERVER>(container, name);
}
