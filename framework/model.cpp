#include "framework/model.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "framework/containers/hash.h"

namespace {

/// The shared models under their class and name. Each key is the registered model's own
/// `registryKey`, which does not change while it is registered: the table keeps no copy of it.
std::unordered_map<std::string_view, NModel*, CaseBlindHash, CaseBlindEqual> sharedModels;

std::vector<NNameWatch*> nameWatches;

std::string MangleName(std::string_view className, std::string_view name) {
    return std::string(className).append("\n").append(name);
}

}  // namespace

NModel::NModel(const NModelInit& init)
    : objectName(init.GetName()),
      objectTitle(objectName),
      baseClass(init.GetClass()),
      registryKey(MangleName(baseClass, objectName)),
      shared(sharedModels.try_emplace(registryKey, this).second) {}

NModel::~NModel() {
    Unregister();
}

NModel* NModel::AlreadyPresent(std::string_view className, std::string_view name) {
    const auto found = sharedModels.find(MangleName(className, name));
    return found == sharedModels.end() ? nullptr : found->second;
}

void NModel::ChangeName(std::string_view fullName) {
    const std::string before = std::exchange(objectName, std::string(fullName));
    objectTitle = objectName;
    MakeTitle();

    Unregister();
    registryKey = MangleName(baseClass, objectName);
    // The network gave this object the name, so a model that still has it is of one that is gone.
    // The entry is made anew, so that its key is this model's.
    sharedModels.erase(registryKey);
    sharedModels.emplace(registryKey, this);
    shared = true;
    // Before the dependents, any of which may bring about this model's end.
    NNameWatch::Tell(*this, before, objectName);
    NotifyDependents(NUPDATE_RENAME);
}

bool NModel::CanDelete() {
    return true;
}

NModel::Presence NModel::FindOnNetwork() {
    return Presence::kFound;
}

void NModel::MakeTitle() {}

void NModel::Unregister() {
    const auto registered = sharedModels.find(registryKey);
    if (registered != sharedModels.end() && registered->second == this) {
        sharedModels.erase(registered);
    }
}

NNameWatch::NNameWatch() {
    nameWatches.push_back(this);
}

NNameWatch::~NNameWatch() {
    std::erase(nameWatches, this);
}

void NNameWatch::Tell(const NModel& model, std::string_view before, std::string_view after) {
    // A watch may go, or another come, while one is told.
    const std::vector<NNameWatch*> told = nameWatches;
    for (NNameWatch* watch : told) {
        if (std::ranges::count(nameWatches, watch)) watch->Renamed(model, before, after);
    }
}

bool IsMetaClass(std::string_view className) {
    static constexpr std::string_view kMetaClasses[] = {
        "Device", "Organizational Person", "Partition", "Person", "Resource", "Server", "Top"};
    return std::ranges::find(kMetaClasses, className) != std::end(kMetaClasses);
}
