/*
 * Describes a computer object by one constant table, which the base class turns into lists, and
 * adds the creation of such an object and the check of its names after a refused save.
 */
#include "schema/models/computer.h"

#include "resources/pages_leaves/computer.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

/// Besides those of the identification page.
constexpr AttributeRow kOthers[] = {
    Multi<DistList>("Operator"),
    Single<IntList>("Status"),
    Multi<NetList>("Network Address"),
    Multi<DistList>("See Also"),
};

constexpr auto kAttributes = WithFields(computer::kIdentification, kOthers);

}  // namespace

ModelDSCOMPUTER::ModelDSCOMPUTER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kComputer, kAttributes) {}

Use<ModelDSCOMPUTER> ModelDSCOMPUTER::AddObject(std::string_view container, std::string_view name) {
    return Create<ModelDSCOMPUTER>(container, name);
}

// Both lists are checked before the results are joined; a direct || would skip "Server" once
// "Owner" had an error.
bool ModelDSCOMPUTER::CheckSyntaxErrors() {
    const bool badOwner = List("Owner").CheckError();
    const bool badServer = List("Server").CheckError();
    return badOwner || badServer;
}
