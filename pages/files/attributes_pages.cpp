#include "pages/files/attributes_pages.h"

#include <algorithm>

#include "dircore/servers/connection_id.h"
#include "framework/fatal_message_dialog.h"
#include "framework/messages.h"
#include "fsmodel/directory_model.h"
#include "fsmodel/plain_file_model.h"
#include "platform/system/text.h"
#include "platform/windows/control_messages.h"
#include "platform/windows/input.h"
#include "resources/shared_strings.h"

using namespace entry_attributes;

namespace qxpagesc {
namespace {

constexpr NFSDlgAttrs::Messages kDirectoryMessages{str::kDirectoryUnreadable,
                                                   str::kNoModifyRightsOnDirectory,
                                                   str::kCannotSaveDirectoryAttributes, 147, 146};
constexpr NFSDlgAttrs::Messages kFileMessages{str::kFileUnreadable, str::kNoModifyRightsOnFile,
                                              str::kCannotSaveFileAttributes, 203, 202};

/// An unknown server counts as a new one.
bool HasBox(const Box& box, int serverType) {
    const int type = serverType < 0 ? kAnyType : serverType;
    return box.fromType <= type && type <= box.toType;
}

std::vector<Box> BoxesOf(std::span<const Box> all, int serverType) {
    std::vector<Box> boxes;
    std::ranges::copy_if(all, std::back_inserter(boxes),
                         [&](const Box& box) { return HasBox(box, serverType); });
    return boxes;
}

bool IsProgramName(std::string_view title) {
    const std::string name = ToUpper(title);
    return name.find(".EXE") != std::string::npos || name.find(".COM") != std::string::npos;
}

}  // namespace

NFSDlgAttrs::NFSDlgAttrs(TWindowsObject* parent, int templateId, NModelFSEntry& model,
                         std::span<const Box> all, const Messages& messages)
    : MpewDialog(parent, templateId),
      model(model),
      serverType(model.ServerType()),
      boxes(BoxesOf(all, serverType)),
      messages(messages) {}

bool NFSDlgAttrs::Exists(int box) const {
    return std::ranges::any_of(boxes, [box](const Box& own) { return own.control == box; });
}

bool NFSDlgAttrs::CanEdit() const {
    return rights & (kFileRightModify | kFileRightSupervisor);
}

bool NFSDlgAttrs::MayCompress(int box, int other) const {
    return CanEdit() && HasFeature(kVolumeCompression) && !IsItemChecked(other) && Exists(box);
}

void NFSDlgAttrs::EnableBoxes(std::initializer_list<int> ids, bool enable) const {
    for (const int id : ids) {
        if (Exists(id)) EnableItem(id, enable);
    }
}

void NFSDlgAttrs::SetupWindow() {
    const WaitCursor wait;
    const std::uint32_t attributes = model.Attributes();
    MpewDialog::SetupWindow();
    if (const ServerResult result = model.GetEffectiveRights(rights)) {
        ReportUnreadRights(messages.placeRights, result);
        PostMessage(Handle(), WM_CLOSE);
        return;
    }
    // Without them the boxes that need them stay disabled; the connection has said why.
    features = model.VolumeFeatures();
    shown = attributes & OwnBits();
    for (const Box& box : boxes) {
        CheckItem(box.control, attributes & box.bit);
        if (box.status) EnableItem(box.control, false);
    }
    EnableControls();
    ready = true;
}

void NFSDlgAttrs::WMCommand(TMessage& message) {
    MpewDialog::WMCommand(message);
    if (!ready || message.Notification() != BN_CLICKED || !Exists(message.Id())) return;
    Clicked(message.Id());
    SetChanged();
    EnableControls();
}

std::uint32_t NFSDlgAttrs::OwnBits() const {
    std::uint32_t bits = 0;
    for (const Box& box : boxes) {
        if (!box.status) bits |= box.bit;
    }
    return bits;
}

std::uint32_t NFSDlgAttrs::CheckedBits() const {
    std::uint32_t bits = 0;
    for (const Box& box : boxes) {
        if (!box.status && IsItemChecked(box.control)) bits |= box.bit;
    }
    return bits;
}

bool NFSDlgAttrs::CanClose() {
    if (!GetChanged()) return true;
    const WaitCursor wait;
    const std::uint32_t checked = CheckedBits();
    ServerResult result = model.ChangeStoredAttributes(shown ^ checked, checked);
    if (result == kSuccess) result = model.Write();
    if (result == kSuccess) return true;
    rights = ReportFailedWrite(model, result, messages.write, rights);
    EnableControls();
    return false;
}

NFSDlgDirAttrs::NFSDlgDirAttrs(TWindowsObject* parent, int templateId, NModelFSDirectory& model)
    : NFSDlgAttrs(parent, templateId, model, kDirectoryBoxes, kDirectoryMessages) {}

void NFSDlgDirAttrs::Clicked(int) {}

void NFSDlgDirAttrs::EnableControls() {
    const bool canEdit = CanEdit();
    // The root of a volume can be neither deleted nor renamed.
    const bool root = model.BaseClass() == classes::kFSVolume;
    EnableBoxes({kDirectoryDeleteInhibit, kDirectoryRenameInhibit}, canEdit && !root);
    EnableBoxes({102, 103, 105}, canEdit);
    EnableBoxes({kDirectoryDontMigrate}, canEdit && HasFeature(kVolumeMigration));
    EnableBoxes({kDirectoryImmediateCompress},
                MayCompress(kDirectoryImmediateCompress, kDirectoryDontCompress));
    EnableBoxes({kDirectoryDontCompress},
                MayCompress(kDirectoryDontCompress, kDirectoryImmediateCompress));
}

NFSDlgFileAttrs::NFSDlgFileAttrs(TWindowsObject* parent, int templateId, NModelFSPlainFile& model)
    : NFSDlgAttrs(parent, templateId, model, kFileBoxes, kFileMessages),
      isProgram(IsProgramName(model.ObjectTitle())) {}

void NFSDlgFileAttrs::Clicked(int box) {
    // Read Only brings the two inhibits with it.
    if (box != kFileReadOnly || serverType == kServerType2x) return;
    CheckItem(kFileDeleteInhibit, IsItemChecked(kFileReadOnly));
    CheckItem(kFileRenameInhibit, IsItemChecked(kFileReadOnly));
}

void NFSDlgFileAttrs::EnableControls() {
    const bool canEdit = CanEdit();
    EnableBoxes({101, 103, 104, 105, 106, 107, 108, 111, 109, 110}, canEdit);
    // Execute Only can be set on a program, but never taken away.
    EnableBoxes({kFileExecuteOnly}, canEdit && isProgram && !IsItemChecked(kFileExecuteOnly));
    EnableBoxes({kFileDeleteInhibit, kFileRenameInhibit}, canEdit && !IsItemChecked(kFileReadOnly));
    EnableBoxes({kFileDontMigrate}, canEdit && HasFeature(kVolumeMigration));
    EnableBoxes({kFileImmediateCompress}, MayCompress(kFileImmediateCompress, kFileDontCompress));
    EnableBoxes({kFileDontCompress}, MayCompress(kFileDontCompress, kFileImmediateCompress));
    EnableBoxes({kFileDontSuballocate}, canEdit && HasFeature(kVolumeSubAllocation));
}

}  // namespace qxpagesc
