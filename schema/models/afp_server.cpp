/*
 * Ties the AFP server class to its attribute table and creates such objects in the directory. The
 * table joins the identification page's fields with the further rows listed here, and the
 * constructor hands it to NModelDSDetails, which is shared with other models.
 */
#include "schema/models/afp_server.h"

#include "resources/pages_leaves/afp_server.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

/// Besides those of the identification page.
constexpr AttributeRow kOthers[] = {
    Multi<DistList>("Resource"), Multi<DistList>("See Also"),       Single<IntList>("Status"),
    Multi<DistList>("User"),     Multi<NetList>("Network Address"),
};

constexpr auto kAttributes = WithFields(afp_server::kIdentification, kOthers);

}  // namespace

ModelDSAFP_SERVER::ModelDSAFP_SERVER(const NModelInit& init)
    : NModelDSDetails(init, class_types::kAfpServer, kAttributes) {}

Use<ModelDSAFP_SERVER> ModelDSAFP_SERVER::AddObject(std::string_view container,
                                                    std::string_view name) {
    return Create<ModelDSAFP_SERVER>(container, name);
}
