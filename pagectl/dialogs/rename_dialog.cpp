/*
 * Gives a directory object a new name, if the user's effective rights on it include kEntryRename.
 * Execute checks this before any window exists, and the check also fills `user`, which the alias
 * step reads later. SetupWindow then fits the check boxes and the edit to the object. CanClose
 * does the work in a fixed order: validate the name, read the trustees, rename, leave the alias.
 */
#include "pagectl/dialogs/rename_dialog.h"

#include "client/qxnet/rights.h"
#include "dircore/move/alias_trustees.h"
#include "framework/messages.h"
#include "framework/who_am_i.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/pagectl/field_help_contexts.h"
#include "resources/pagectl/field_strings.h"
#include "resources/pagectl/field_table.h"
#include "resources/pagectl/fields.h"

using namespace rename_object;

namespace {

constexpr int kCountryNameLength = 2;

bool IsCountry(const NModelDS& object) {
    return BaseClassTypeOf(object.BaseClass()) == class_types::kCountry;
}

}  // namespace

// The edit's length is one more than the characters it takes: 2 + 1 = 3 for a country, 64 + 1 = 65
// for others.
NRenDialog::NRenDialog(TWindowsObject* parent, NModelDS& object)
    : NDialog(parent, IsCountry(object) ? kCountryTemplate : kTemplate),
      object(&object),
      nameEdit(this, kName, (IsCountry(object) ? kCountryNameLength : kMaxOwnNameLength) + 1) {
    BindHelp(kHelp, help::kRename);
    OnChild(kName, EN_CHANGE, [this] { EnableItem(IDOK, nameEdit.IsModified()); });
}

int NRenDialog::Execute() {
    // The test of `object` comes first because MayRename dereferences it.
    if (!object || !MayRename()) return IDCANCEL;
    return NDialog::Execute();
}

bool NRenDialog::MayRename() {
    const WaitCursor wait;
    if (const DsResult result = OURQXDSWHOAMI(object->Context(), user); result < kSuccess) {
        if (result != kErrNoSuchEntry) ShowError(str::kCannotGetLoginName);
        return false;
    }
    const std::string& name = object->ObjectName();
    std::uint32_t rights = 0;
    if (QXDSGetEffectiveRights(object->Context(), user, name.empty() ? kRootName : name,
                               kEntryRightsName, rights) < kSuccess) {
        ShowError(str::kCannotGetOwnRights);
        return false;
    }
    if (rights & kEntryRename) return true;
    ShowMessage({str::kRenameRightsRequired, name}, MB_OK);
    return false;
}

void NRenDialog::SetupWindow() {
    NDialog::SetupWindow();
    if (object->IsAlias()) {
        EnableItems({kSaveOldName, kLeaveAlias}, false);
    } else {
        EnableItem(kLeaveAlias, object->Container());
    }
    nameEdit.SetText(object->ObjectTitle());
    nameEdit.SelectAll();
    // Stays after SetText, whose change notification can run the handler that switches OK. OK then
    // waits for the user's first edit.
    EnableItem(IDOK, false);
}

bool NRenDialog::CanClose() {
    const std::string name = nameEdit.Text();
    // As the model stores it, so that blanks alone are refused here and the dialog stays open.
    if (!IsValidName(Trim(name))) {
        ShowError(str::kInvalidName);
        FocusItem(kName);
        return false;
    }
    // A copy taken before the rename, after which the object is asked for its new name.
    const std::string oldName = object->ObjectName();
    const bool wantsAlias = object->Container() && IsItemChecked(kLeaveAlias);
    AclList trustees;
    // A failed read only informs the user; the rename and the alias still go ahead.
    if (wantsAlias && object->GetACL(trustees) < kSuccess) {
        ShowInformation({str::kCannotReadTrusteesForAlias, oldName});
    }
    bool renamed = false;
    {
        const WaitCursor wait;
        // The box means "save", so its state is negated for the model.
        renamed = object->Rename(name, !IsItemChecked(kSaveOldName));
    }
    // Where the rename failed the model has told the user why, and the dialog closes all the same.
    if (renamed && wantsAlias) {
        LeaveAlias(oldName, object->ObjectName(), object->BaseClass(), trustees, user);
    }
    return true;
}
