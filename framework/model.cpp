#include "framework/model.h"

#include <algorithm>

#include "framework/containers/hash.h"

namespace {

NHash<NModel*> sharedModels;

std::string MangleName(std::string_view className, std::string_view name) {
    return std::string(className).append("\n").append(name);
}

}  // namespace

NModel::NModel(const NModelInit& init)
    : objectName(init.GetName()),
      objectTitle(objectName),
      baseClass(init.GetClass()),
      registryKey(MangleName(baseClass, objectName)),
      shared(sharedModels.AddEntry(registryKey, this)) {}

NModel::~NModel() {
    Unregister();
}

NModel* NModel::AlreadyPresent(std::string_view className, std::string_view name) {
    NModel* const* model = sharedModels.LookUp(MangleName(className, name));
    return model ? *model : nullptr;
}

void NModel::ChangeName(std::string_view fullName) {
    objectName = fullName;
    objectTitle = objectName;
    MakeTitle();

    Unregister();
    registryKey = MangleName(baseClass, objectName);
    // The network gave this object the name, so a model that still has it is of one that is gone.
    sharedModels.SetEntry(registryKey, this);
    shared = true;
    NotifyDependents(NUPDATE_RENAME);
}

bool NModel::CanDelete() {
    return true;
}

bool NModel::DoIReallyExist() {
    return true;
}

void NModel::MakeTitle() {}

void NModel::Unregister() {
    NModel* const* registered = sharedModels.LookUp(registryKey);
    if (registered && *registered == this) sharedModels.DeleteEntry(registryKey);
}

bool IsMetaClass(std::string_view className) {
    static constexpr std::string_view kMetaClasses[] = {
        "Device", "Organizational Person", "Partition", "Person", "Resource", "Server", "Top"};
    return std::ranges::find(kMetaClasses, className) != std::end(kMetaClasses);
}
