#include "schema/models/directory_map.h"

#include "resources/pages_leaves/directory_map.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

/// Besides those of the identification page's table.
constexpr AttributeRow kOthers[] = {
    Single<PathList>("Path"),
    Multi<DistList>("See Also"),
};

constexpr auto kAttributes = WithFields(directory_map::kIdentification, kOthers);

}  // namespace

ModelDSDIRECTORY_MAP::ModelDSDIRECTORY_MAP(const NModelInit& init)
    : NModelDSDetails(init, class_types::kDirectoryMap, kAttributes) {}

Use<ModelDSDIRECTORY_MAP> ModelDSDIRECTORY_MAP::AddObject(std::string_view container,
                                                          std::string_view name,
                                                          const Path_T& directory) {
    return Create<ModelDSDIRECTORY_MAP>(
        container, name,
        {{"Host Server", Syntax::kDistinguishedName, directory.volumeName},
         {"Path", Syntax::kPath, directory}});
}

// A missing "Path" is no error of its own: the refusal is then shown as it is.
bool ModelDSDIRECTORY_MAP::CheckSyntaxErrors() {
    return List("Path").CheckError();
}
