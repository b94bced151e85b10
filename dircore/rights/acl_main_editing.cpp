// The edits of the trustee dialog.

#include <algorithm>
#include <ranges>
#include <utility>

#include "dircore/names.h"
#include "dircore/rights/acl_main_dialog.h"
#include "dircore/rights/acl_mask_dialog.h"
#include "dircore/rights/acl_storage.h"
#include "dircore/rights/supervision.h"
#include "dircore/select/select_object.h"
#include "framework/messages.h"
#include "platform/windows/input.h"
#include "resources/dircore/rights/strings.h"

using namespace qxdirkit;

namespace {

// Passed to Error when a new trustee cannot be read.
constexpr int kPlaceAddTrustee = 7;

}  // namespace

// A user restricted to himself gets his own assignment if he is among the names, and the other
// names are passed over. Without even that right, a message is shown and nothing is added.
void NDlgACLMain::AddNewTrustees(const std::vector<std::string>& names) {
    if (CanModify()) return AddAssignments(names);
    if (!AddSelfOnly()) return ShowInformation(str::kNoRightToAddTrustees);
    if (std::ranges::any_of(names, std::bind_front(&NDlgACLMain::IsLoggedInUser, this))) {
        AddAssignments({userName});
    }
}

void NDlgACLMain::AddButtonProc() {
    // Nobody else could be chosen, so there is nothing to browse for.
    if (AddSelfOnly()) return AddAssignments({userName});
    BrowseAndAdd(str::kTrusteesLabel, /*offerPublic=*/true);
}

void NDlgACLMain::BrowseAndAdd(int label, bool offerPublic) {
    const NFlatBrowserXfer chosen = SelectObjects(this, {.context = browseContext,
                                                         .showRoot = true,
                                                         .showPublic = offerPublic,
                                                         .selectionLabel = ResourceString(label)});
    // With nothing chosen, the next browse starts where this one did.
    if (chosen.names.empty()) return;
    browseContext = chosen.context;
    AddAssignments(chosen.names);
}

void NDlgACLMain::AddAssignments(const std::vector<std::string>& names) {
    const WaitCursor wait;
    // What was selected stays so until a new line takes its place: a refused add changes nothing.
    bool added = false;
    for (const std::string& name : names) {
        const int line = AddAssignment(name);
        if (line == LB_ERR) continue;
        // The first successful add clears the old selection, later ones extend the new one. If A
        // is refused and B and C are added, B clears and selects, and C is selected beside it.
        if (!std::exchange(added, true)) list.SetSelIndex(-1);
        list.SetSel(line);
        // A line in the read-only color is nothing to save, so it alone does not enable OK.
        changed |= list.GetTextColor(line) != kReadOnlyColor;
    }
    if (!added) return;
    list.SetTopIndex(list.GetSelIndexes().front());
}

// An assignment whose rights were all removed in this dialog is empty again, so its trustee can be
// added anew before saving.
int NDlgACLMain::AddAssignment(const std::string& name) {
    Assignment& assignment = draft.Of(objectName, name);
    if (!assignment.IsEmpty()) {
        ShowInformation(ResourceString(str::kAlreadyTrustee) + name);
        return LB_ERR;
    }
    Bitmap picture;
    // Read before rights are granted: if the trustee cannot be read, the assignment stays empty
    // and gets no line.
    if (const DsResult result = ReadTrusteePicture(name, picture)) {
        Error(kPlaceAddTrustee, result, str::kCannotAddTrustees);
        return LB_ERR;
    }

    GrantDefaultRights(assignment);
    // The new assignment replaces what the user inherits, which must not lock him out.
    if (AddSelfOnly()) {
        // This comes on top of the default rights, under its own attribute. The branch below
        // instead overwrites the default object rights: Browse becomes Supervisor and Browse.
        assignment.SetRights(kAclAttribute, kAttrCompare | kAttrRead | kAttrSelf);
    } else if (IsLoggedInUser(name)) {
        assignment.SetRights(kEntryRightsName, kEntrySupervisor | kEntryBrowse);
    }
    return AddLine(assignment, name, picture);
}

void NDlgACLMain::GrantDefaultRights(Assignment& assignment) {
    assignment.SetRights(kEntryRightsName, kEntryBrowse);
    assignment.SetRights(kAllAttributesName, kAttrCompare | kAttrRead);
}

// Changes one bit and keeps the others, so selected trustees with different rights stay different
// apart from that bit. A missing assignment starts from 0. Only taking Supervisor from the object
// rights needs the check, and a refusal leaves both the draft and `changed` as they were.
void NDlgACLMain::SetACLPrivilege(RightKind kind, std::uint32_t bit, bool grant) {
    if (kind == RightKind::kObject && bit == kEntrySupervisor && !grant &&
        !OKToRevokeSupervisor(str::kCannotRevokeFilteredSupervisor,
                              str::kCannotRevokeSupervisorOfRoot)) {
        return;
    }
    const std::vector<std::string> attributes = ChosenAttributes(kind);
    for (Assignment* assignment : Selected()) {
        for (const std::string& attribute : attributes) {
            const std::uint32_t rights = assignment->Rights(attribute).value_or(0);
            assignment->SetRights(attribute, WithBit(rights, bit, grant));
        }
    }
    changed = true;
}

void NDlgACLMain::DeletePrivs(RightKind kind) {
    if (kind == RightKind::kObject && !OKToRevokeSupervisor(str::kCannotRevokeFilteredSupervisor,
                                                            str::kCannotRevokeSupervisorOfRoot)) {
        return;
    }
    const std::vector<std::string> attributes = ChosenAttributes(kind);
    for (Assignment* assignment : Selected()) {
        for (const std::string& attribute : attributes) assignment->Clear(attribute);
    }
    // Clearing may have left some assignments with nothing, and their lines have to go.
    FinishRemoval();
}

void NDlgACLMain::DelButtonProc() {
    // Checked before the question, so the user is not asked to confirm a deletion that would then
    // be refused.
    if (!OKToRevokeSupervisor(str::kCannotDeleteFilteredSupervisor,
                              str::kCannotDeleteSupervisorOfRoot)) {
        return;
    }
    const Assignments selected = Selected();
    if (!Confirm(selected.size() == 1 ? str::kDeleteAssignment : str::kDeleteAssignments)) return;
    for (Assignment* assignment : selected) assignment->ClearAll();
    FinishRemoval();
}

// Relies on the selection still being the one whose rights were just cleared. The lines go, but
// the draft keeps the assignments, whose deletions are still to be saved.
void NDlgACLMain::FinishRemoval() {
    const std::vector<int> lines = list.GetSelIndexes();
    list.StopDraw();
    for (const int line : lines | std::views::reverse) {
        if (AssignmentAt(line).IsEmpty()) list.DeleteString(line);
    }
    list.StartDraw();
    changed = true;
    Refresh();
}

// Tries the removal on a copy of the unsaved changes, so the draft is untouched whatever the
// answer. Assignments to the same object are judged together: if two trustees hold Supervisor and
// both are selected, each alone could be spared but not both.
bool NDlgACLMain::OKToRevokeSupervisor(int ifFiltered, int ifRoot) const {
    std::map<std::string, AclList> changesByObject;
    for (const Assignment* assignment : Selected()) {
        if (!assignment->HasSupervisor()) continue;
        const auto [at, isNew] = changesByObject.try_emplace(assignment->Object());
        // The unsaved changes are fetched once per object, and the assumed deletions are added
        // after them.
        if (isNew) at->second = draft.Changes(assignment->Object());
        at->second.push_back({.trusteeName = assignment->Trustee(),
                              .protectedAttribute = std::string(kEntryRightsName),
                              .dirty = DIRTY_DELETED});
    }
    for (const auto& [name, changes] : changesByObject) {
        // A failure to read is reported when saving, which checks again.
        Supervision supervision;
        PredictSupervision(context, name, changes, supervision);
        if (!supervision.IsLost()) continue;
        ShowInformation(IsRootName(name) ? ifRoot : ifFiltered);
        return false;
    }
    return true;
}

// The dialog works on a copy of the filter, so Cancel leaves the draft as it was. The prediction
// takes in the unsaved changes as well, and its `byUser` decides whether Supervisor may be
// filtered.
void NDlgACLMain::InheritanceMaskButtonProc() {
    Supervision supervision;
    PredictSupervision(context, objectName, draft.Changes(objectName), supervision);
    Assignment& filter = draft.Of(objectName, kInheritanceMaskName);
    NDlgACLMask dialog(this, userRights, filter, supervision.byUser, container, properties);
    if (dialog.Execute() == IDOK) {
        filter = dialog.Filter();
        changed = true;
        Refresh();
    }
    FocusItem(trustees_dialog::kFilter);
}
