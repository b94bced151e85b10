#include "schema/models/volume.h"

#include "dircore/fs_init.h"
#include "framework/snapins/snapin.h"
#include "fsmodel/entry_model.h"
#include "fsmodel/volume_model.h"
#include "platform/system/text.h"
#include "schema/models/attribute_table.h"

namespace {

using namespace qxschema;

constexpr std::string_view kHostServer = "Host Server";
constexpr std::string_view kHostResource = "Host Resource Name";
/// The volume that a server without a resource name means.
constexpr std::string_view kSystemVolume = "SYS";

constexpr AttributeRow kAttributes[] = {
    Multi<NameList>("CN"),
    Single<DistList>(kHostServer),
    Multi<NetList>("Network Address"),
    Single<IntList>("Status"),
    Single<CiList>(kHostResource),
    Multi<CiList>("L"),
    Multi<CiList>("OU"),
    Multi<CiList>("O"),
    Multi<DistList>("See Also"),
};

/// The context without its leftmost container.
std::string_view WithoutLeftmost(std::string_view context) {
    const std::size_t dot = context.find('.', context.starts_with('.') ? 1 : 0);
    return dot == std::string_view::npos ? std::string_view() : context.substr(dot);
}

}  // namespace

NModelDSVolume::NModelDSVolume(const NModelInit& init)
    : NModelDSDetails(init, class_types::kVolume, kAttributes) {
    SetContainer(true);
}

NModelDSVolume::~NModelDSVolume() = default;

Use<NModelDSVolume> NModelDSVolume::AddObject(std::string_view container, std::string_view name,
                                              std::string_view hostServer,
                                              std::string_view hostResource) {
    std::vector<AttributeValue> values{
        {std::string(kHostServer), Syntax::kDistinguishedName, std::string(hostServer)}};
    if (!hostResource.empty()) {
        values.push_back(
            {std::string(kHostResource), Syntax::kCaseIgnoreString, std::string(hostResource)});
    }
    return Create<NModelDSVolume>(container, name, values);
}

NModelFSVolume* NModelDSVolume::GetFSModel() {
    // Reading the user's rights too, without which neither value would count as readable. A read
    // of all the other attributes would not help: without a host there is no volume.
    if (!fsModel) ReadDetails({kHostServer, kHostResource});
    return dynamic_cast<NModelFSVolume*>(fsModel.Get());
}

Use<NModelFSVolume> NModelDSVolume::GetFSModel(std::string_view volumeObject, NUpdate* dependent) {
    const Use<NModelDSVolume> volume = GetModel<NModelDSVolume>(volumeObject);
    return Use<NModelFSVolume>(volume ? volume->GetFSModel() : nullptr, dependent);
}

bool NModelDSVolume::ReadDetails(AttributeNames names) {
    if (!NModelDSDetails::ReadDetails(names)) return false;
    BuildFSModel();
    return true;
}

void NModelDSVolume::BuildFSModel() {
    const AttrList& host = List(kHostServer);
    const AttrList& resource = List(kHostResource);
    if (fsModel || !host.CanRead() || host.IsEmpty() || !resource.CanRead()) return;

    // The context spells every name in full, so the host's needs no completing.
    const std::string server = host[0];
    const std::string volume = resource.IsEmpty() ? std::string(kSystemVolume) : resource[0];
    const std::string path = ToUpper(MakeShortName(server) + "/" + volume + ":");
    const NMFSEntryInfoInit record(path, classes::kFSVolume,
                                   {.volumeObject = ObjectName(), .serverObject = server}, this);
    fsModel = NSnapin::CallSnapinFunc(kNewModel, record);
}

void NModelDSVolume::DeleteDetails() {
    NModelDSDetails::DeleteDetails();
    fsModel = nullptr;
}

DsResult NModelDSVolume::ReadInfo() {
    const DsResult result = NModelDS::ReadInfo();
    SetContainer(true);
    return result;
}

int NModelDSVolume::GetSubords(NList<NModelInit>& records, const NBrowserFilterPrefs* filter) {
    if (NModel* volume = GetFSModel()) return volume->GetSubords(records, filter);
    return NModelDS::GetSubords(records, filter);
}

int NModelDSVolume::GetSubordsCount(std::size_t& count) {
    if (NModel* volume = GetFSModel()) return volume->GetSubordsCount(count);
    return NModelDS::GetSubordsCount(count);
}

std::string MakeDSServerName(std::string_view name, std::string_view context) {
    if (!name.ends_with('.')) return context.empty() ? std::string(name) : JoinName(name, context);
    for (; name.ends_with('.'); name.remove_suffix(1)) context = WithoutLeftmost(context);
    return std::string(name).append(context);
}

std::string NModelDSVolume::ServerObjectName(const NModelQueryInit& ask) {
    auto* const volume = dynamic_cast<NModelDSVolume*>(&ask.Model());
    NModelFSVolume* const files = volume ? volume->GetFSModel() : nullptr;
    return files ? files->DSServerName() : std::string();
}

std::string NModelDSVolume::VolumeObjectName(const NModelQueryInit& ask) {
    auto* const entry = dynamic_cast<NModelFSEntry*>(&ask.Model());
    return entry ? entry->DSVolumeName() : std::string();
}
