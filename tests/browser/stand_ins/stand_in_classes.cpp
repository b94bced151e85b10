// The directory's classes as the browser sees them through the registry: a model that knows its
// class type, an icon that notes what it is asked to do, and creation and user template functions
// that do the same. Loaded as a view library, this registers before every other library.

#include "tests/browser/stand_ins/stand_in_classes.h"

#include "dircore/classes.h"
#include "dircore/model_ds.h"
#include "dircore/vis_icon_ds.h"
#include "framework/snapins/snapin.h"
#include "framework/snapins/snapin_init.h"
#include "framework/version_export.h"

namespace {

constexpr std::string_view kCreatedName = "Zed";

std::vector<std::string> journal;

void Note(std::string_view what, const NModel* model) {
    journal.push_back(std::string(what) + ' ' + (model ? model->ObjectName() : "?"));
}

class StandInModel : public NModelDS {
public:
    explicit StandInModel(const NModelInit& init) : NModelDS(init) {
        SetBaseClassType(BaseClassTypeOf(init.GetClass()));
    }
};

class StandInIcon : public NVisIconDS {
public:
    using NVisIconDS::NVisIconDS;

    void Details() override { Note("Details", GetModel()); }
    bool Rename() override {
        Note("Rename", GetModel());
        return true;
    }
    bool Copy(const NSelection& objects, NVis*) override {
        for (NNode* object : objects) Note("Copy", object->GetModel());
        return true;
    }
};

/// Tells of a new object, as its creation dialog would after OK. The test has made it.
Use<NModel> AddUser(const NBrowserAddInit& request) {
    auto* container = dynamic_cast<NModelDS*>(&request.Container());
    Note("Add " + request.GetClass() + " in", container);
    if (container) container->AnnounceSubordinate(kCreatedName, request.GetClass());
    return {};
}

void OpenUserTemplate(const NBrowserAddInit& request) {
    Note("Template of " + request.GetClass() + " for", &request.Container());
}

}  // namespace

QX_ENTRY std::vector<std::string>& STANDINJOURNAL() {
    return journal;
}

QX_ENTRY void INITSNAPIN() {
    journal.clear();
    for (const std::string_view className :
         {classes::kCountry, classes::kOrganization, classes::kOrganizationalUnit,
          classes::kLocality, classes::kUser, classes::kGroup}) {
        NSnapin::RegisterSnapinFuncs({{kNewModel, className, NewModel<StandInModel>}});
    }
    NSnapin::RegisterSnapinFuncs({
        {kNewIcon, classes::kUser, NewIcon<StandInIcon>},
        {kAddObject, classes::kUser, AddUser},
        {kOpenDefault, classes::kOrganizationalUnit, OpenUserTemplate},
        {kOpenDefault, classes::kOrganization, OpenUserTemplate},
    });
}
