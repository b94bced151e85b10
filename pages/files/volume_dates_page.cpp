#include "pages/files/volume_dates_page.h"

#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "fsmodel/volume_model.h"
#include "pages/files/bindery_picker.h"
#include "pages/files/volume_object_names.h"
#include "platform/windows/input.h"
#include "resources/pages_files/volume.h"

namespace qxpagesc {
namespace {

using namespace volume_dates;

constexpr int kNameLength = 256;

}  // namespace

MyVolumeDatesDialog::MyVolumeDatesDialog(TWindowsObject* window, NModelFSVolume& volume)
    : MpewDialog(window, kTemplate),
      volume(volume),
      createdOn(this, kCreatedOn, volume.CreationDate()),
      createdAt(this, kCreatedAt, volume.CreationTime()),
      owner(this, kOwner, kNameLength + 1),
      browseOwner(this, kBrowseOwner),
      modifiedOn(this, kModifiedOn, volume.ModifyDate()),
      modifiedAt(this, kModifiedAt, volume.ModifyTime()),
      archivedOn(this, kArchivedOn, volume.LastArchivedDate()),
      archivedAt(this, kArchivedAt, volume.LastArchivedTime()),
      archiver(this, kArchiver, kNameLength + 1),
      browseArchiver(this, kBrowseArchiver) {
    for (const int id : {kCreatedOn, kCreatedAt, kOwner, kModifiedOn, kModifiedAt, kArchivedOn,
                         kArchivedAt, kArchiver}) {
        OnChild(id, EN_CHANGE, [this] { SetChanged(); });
    }
    OnCommand(kBrowseOwner, [this] { Browse(owner, browseOwner); });
    OnCommand(kBrowseArchiver, [this] { Browse(archiver, browseArchiver); });
}

void MyVolumeDatesDialog::SetupWindow() {
    MpewDialog::SetupWindow();
    const WaitCursor wait;
    const NConnectionID connection = volume.Connect();
    for (NSpinControl* shown :
         std::initializer_list<NSpinControl*>{&createdOn, &createdAt, &modifiedOn, &modifiedAt}) {
        shown->Enable(false);
        shown->HideSpinButtons();
    }
    // A root that was never archived, or never modified, has no time of it either.
    if (volume.LastArchivedDate() == 0) archivedAt.Clear();
    if (volume.ModifyDate() == 0) modifiedAt.Clear();
    EnableControls();
    ShowNames(VolumeObjectNames(connection));
    // Showing the names is no change of the user's.
    SetChanged(false);
}

void MyVolumeDatesDialog::EnableControls() {
    FileRights rights = 0;
    volume.GetEffectiveRights(rights);
    const bool canModify = rights & kFileRightModify;
    owner.SetReadOnly(!canModify);
    archiver.SetReadOnly(!canModify);
    archivedOn.Enable(canModify);
    archivedAt.Enable(canModify);
    browseOwner.Enable(canModify);
    browseArchiver.Enable(canModify);
}

void MyVolumeDatesDialog::ShowNames(const VolumeObjectNames& names) {
    owner.SetText(names.NameOf(volume.OwnerID()));
    owner.ClearModify();
    archiver.SetText(names.NameOf(volume.LastArchiverID()));
    archiver.ClearModify();
}

/// The directory's objects on a server of the directory; a bindery's users and groups elsewhere.
std::string MyVolumeDatesDialog::PickName() {
    if (!volume.IsServerOfAtLeast(kServerTypeDirectory)) {
        NDlgBindUserGroup picker(this, volume, /*multiple=*/false, /*includeSupervisor=*/true);
        if (picker.Execute() != IDOK || picker.Chosen().empty()) return {};
        return picker.Chosen().front().name;
    }
    const NFlatBrowserXfer chosen = SelectObjects(
        this, {.context = browseContext, .showRoot = true, .showPublic = true}, false);
    if (!chosen.context.empty()) browseContext = chosen.context;
    return chosen.names.empty() ? std::string() : chosen.names.front();
}

void MyVolumeDatesDialog::Browse(TEdit& edit, const NBrowseButton& button) {
    if (const std::string name = PickName(); !name.empty()) {
        edit.SetText(name);
        edit.SetModified();
        SetChanged();
    }
    button.Focus();
}

bool MyVolumeDatesDialog::CanClose() {
    for (NSpinControl* control : std::initializer_list<NSpinControl*>{
             &createdOn, &createdAt, &modifiedOn, &modifiedAt, &archivedOn, &archivedAt}) {
        if (!control->CanClose()) return false;
    }
    if (!GetChanged()) return true;

    const WaitCursor wait;
    StoreDates();
    const VolumeObjectNames names(volume.Connect());
    const bool ownerFound = StoreName(names, owner, &NModelFSEntry::SetOwnerID);
    const bool archiverFound = StoreName(names, archiver, &NModelFSEntry::SetLastArchiverID);
    const bool found = ownerFound && archiverFound;
    // What is typed next replaces the first name refused.
    if (!found) FocusItem(ownerFound ? kArchiver : kOwner);
    // A name that the directory lacks keeps the window open, but the rest is written; one that
    // the bindery lacks holds everything back.
    if (!found && !names.ThroughDirectory()) return false;
    if (const ServerResult result = volume.Write()) {
        if (!ShowDatabaseFailure(result)) ShowWarning(str::kCannotWriteValue);
        return false;
    }
    return found;
}

void MyVolumeDatesDialog::StoreDates() {
    if (createdOn.IsModified()) volume.SetCreationDate(createdOn.GetDate());
    if (createdAt.IsModified()) volume.SetCreationTime(createdAt.GetTime());
    if (modifiedOn.IsModified()) volume.SetModifyDate(modifiedOn.GetDate());
    if (modifiedAt.IsModified()) volume.SetModifyTime(modifiedAt.GetTime());
    if (archivedOn.IsModified()) volume.SetLastArchivedDate(archivedOn.GetDate());
    if (archivedAt.IsModified()) volume.SetLastArchivedTime(archivedAt.GetTime());
}

bool MyVolumeDatesDialog::StoreName(const VolumeObjectNames& names, const TEdit& edit,
                                    ServerResult (NModelFSEntry::*store)(ObjectId)) {
    if (!edit.IsModified() || !names.IsValid()) return true;
    const std::string name = edit.Text();
    ObjectId id = 0;
    if (!names.FindId(name, id)) {
        ShowWarning({str::kNotAnObjectName, name});
        return false;
    }
    (volume.*store)(id);
    return true;
}

}  // namespace qxpagesc
