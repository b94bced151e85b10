// Models for the directory's classes that no library of this build models yet. A model of the
// class's own, registered first, wins over each of them.

#include "dircore/classes.h"
#include "dircore/model_ds.h"
#include "framework/snapins/snapin.h"
#include "framework/version_export.h"

namespace {

/// Reads and lists its object as every directory model does, and knows the type of its class.
class ClassModel : public NModelDS {
public:
    explicit ClassModel(const NModelInit& init) : NModelDS(init) {
        SetBaseClassType(BaseClassTypeOf(init.GetClass()));
    }
};

}  // namespace

QX_ENTRY void INITSNAPIN() {
    for (const std::string_view className :
         {classes::kCountry, classes::kOrganization, classes::kOrganizationalUnit,
          classes::kLocality, classes::kUser, classes::kGroup}) {
        NSnapin::RegisterSnapinFuncs({{kNewModel, className, NewModel<ClassModel>}});
    }
}
