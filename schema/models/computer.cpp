#include "schema/models/computer.h"

#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),
    Multi<DistList>("Operator"),
    Multi<DistList>("Server"),
    Single<IntList>("Status"),
    Multi<CiList>("Description"),
    Multi<CiList>("L"),
    Multi<NetList>("Network Address"),
    Multi<CiList>("OU"),
    Multi<CiList>("O"),
    Multi<DistList>("Owner"),
    Multi<DistList>("See Also"),
    Multi<StrList>("Serial Number"),
};

}  // namespace

ModelDSCOMPUTER::ModelDSCOMPUTER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kComputer, kAttributes) {}

Use<ModelDSCOMPUTER> ModelDSCOMPUTER::AddObject(std::string_view container, std::string_view name) {
    return Create<ModelDSCOMPUTER>(container, name);
}

bool ModelDSCOMPUTER::CheckSyntaxErrors() {
    const bool badOwner = List("Owner").CheckError();
    const bool badServer = List("Server").CheckError();
    return badOwner || badServer;
}
