#include "pages/files/volume_add_dialog.h"

#include <algorithm>

#include "client/qxcalls/files/volumes.h"
#include "client/qxcalls/server_info.h"
#include "client/qxnet/objects.h"
#include "dircore/classes.h"
#include "dircore/model_ds.h"
#include "dircore/select/select_object.h"
#include "dircore/servers/connection_id.h"
#include "framework/messages.h"
#include "framework/spinning_cursor.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pages_files/volume.h"
#include "resources/schema/model_strings.h"
#include "schema/models/volume.h"

namespace qxpagesc {
namespace {

using namespace volume_create;

/// Fills the list once it has been asked to drop down.
constexpr unsigned kFillVolumeList = WM_USER + 0x1BC;

constexpr int kServerNameLength = 256;
constexpr int kVolumeNameLength = 16;

/// Why the server's volumes were not read.
enum class Fault {
    kNone,
    /// No such server, or it cannot be reached.
    kHost,
    /// The server does not tell how many volumes it can have.
    kServerInformation,
    /// One of them cannot be read.
    kVolumeName,
};

/// The host server's physical volumes, by number, without the unused numbers.
struct ServerVolumes {
    Fault fault = Fault::kNone;
    std::string server;
    std::vector<std::string> names;
};

/// `host` is a name in the directory.
ServerVolumes ReadServerVolumes(std::string_view host, NSpinningCursor& spinning) {
    ServerVolumes found;
    if (QXDSReadObjectInfo(NModelDS::context, host, &found.server, nullptr) != kSuccess) {
        return {Fault::kHost};
    }
    const NConnectionID connection(found.server, /*attachOnly=*/true);
    if (!connection.IsValid()) return {Fault::kHost};
    ServerInformation information;
    if (QXGetFileServerInformation(connection, information) != kSuccess) {
        return {Fault::kServerInformation};
    }
    for (int number = 0; number < information.maxVolumes; ++number) {
        spinning.Spin();
        std::string name;
        if (QXGetVolumeName(connection, static_cast<VolumeNumber>(number), name) != kSuccess) {
            found.fault = Fault::kVolumeName;
            return found;
        }
        if (!name.empty()) found.names.push_back(std::move(name));
    }
    return found;
}

}  // namespace

AddVolumeDlg::AddVolumeDlg(AddLoopRecord& loop)
    : NAddObjectDlg(loop, kTemplate, help::kCreateVolume),
      hostEdit(this, kHostServer, kServerNameLength + 1),
      volumeBox(this, kPhysicalVolume, kVolumeNameLength + 1) {
    OnCommand(kBrowseServer, &AddVolumeDlg::BrowseForServer);
    OnChild(kPhysicalVolume, CBN_EDITCHANGE, &AddVolumeDlg::EnableCreate);
    OnChild(kPhysicalVolume, CBN_SELCHANGE, &AddVolumeDlg::EnableCreate);
    OnChild(kPhysicalVolume, CBN_DROPDOWN, [this] { Post(kFillVolumeList); });
    OnMessage(kFillVolumeList, &AddVolumeDlg::FillVolumeList);
}

bool AddVolumeDlg::IsFilledIn() const {
    return !Name().empty() && !hostEdit.IsEmpty() && !volumeBox.Text().empty();
}

void AddVolumeDlg::EnableCreate() {
    // Once enabled, Create stays so: an emptied field is refused when it is pressed.
    if (IsFilledIn()) EnableItem(IDOK);
}

bool AddVolumeDlg::CanBeClosed() {
    if (!NAddObjectDlg::CanBeClosed()) return false;
    if (!CheckObject(str::kHostServerLabel, hostEdit.Text())) return false;
    return ValidHostResourceName();
}

bool AddVolumeDlg::ValidHostResourceName() {
    const std::string typedVolume = volumeBox.Text();
    if (typedVolume.empty()) {
        ShowError(str::kAllFieldsRequired, str::kErrorCaption);
        volumeBox.Focus();
        return false;
    }
    const ServerVolumes found = [this] {
        NSpinningCursor spinning;
        return ReadServerVolumes(hostEdit.Text(), spinning);
    }();
    if (found.fault == Fault::kHost || found.fault == Fault::kServerInformation) {
        ReportHost();
        hostEdit.Focus();
        hostEdit.SelectAll();
        return false;
    }
    const auto match = std::ranges::find_if(found.names, [&](const std::string& name) {
        return EqualsIgnoringCase(name, typedVolume);
    });
    if (match == found.names.end()) {
        ShowError(ResourceString(str::kPropertyNeedsObject) + ResourceString(str::kInvalidEntries) +
                      typedVolume,
                  str::kVolumeLabel);
        volumeBox.Focus();
        volumeBox.SelectAll();
        return false;
    }
    hostServer = found.server;
    physicalVolume = *match;
    return true;
}

Use<NModel> AddVolumeDlg::AddObject() {
    return NModelDSVolume::AddObject(ContainerName(), Name(), hostServer, physicalVolume);
}

void AddVolumeDlg::FillVolumeList() {
    NSpinningCursor spinning;
    volumeBox.ClearList();
    const ServerVolumes found = ReadServerVolumes(hostEdit.Text(), spinning);
    for (const std::string& name : found.names) volumeBox.AddString(name);
    if (found.fault == Fault::kHost) {
        ReportHost();
    } else if (found.fault != Fault::kNone) {
        ShowError(str::kCannotListVolumes);
    }
}

void AddVolumeDlg::ReportHost() const {
    ShowError(ResourceString(str::kPropertyNeedsObject) + ResourceString(str::kInvalidEntries) +
                  hostEdit.Text() + "\n" + ResourceString(str::kHostServerAdvice),
              str::kHostServerLabel);
}

void AddVolumeDlg::BrowseForServer() {
    const std::optional<std::string> server = SelectObject(
        this, {.context = ContainerName(), .classes = {std::string(classes::kServer)}});
    if (!server) return;
    hostEdit.SetText(*server);
    EnableCreate();
}

}  // namespace qxpagesc
