// Opening the trustee dialog, what it shows, and saving. Its edits are in acl_main_editing.cpp.

#include "dircore/rights/acl_main_dialog.h"

#include <algorithm>
#include <set>

#include "client/qxnet/objects.h"
#include "client/qxnet/rights.h"
#include "dircore/contexts.h"
#include "dircore/model_ds.h"
#include "dircore/rights/acl_rights_dialog.h"
#include "dircore/rights/acl_storage.h"
#include "dircore/rights/supervision.h"
#include "dircore/rights/trustee_context.h"
#include "framework/messages.h"
#include "framework/translation/translation.h"
#include "framework/who_am_i.h"
#include "platform/system/text.h"
#include "platform/windows/input.h"
#include "resources/dircore/rights/help_contexts.h"
#include "resources/dircore/rights/strings.h"

using namespace qxdirkit;
using namespace trustees_dialog;

namespace {

// Passed to Error with the failed result. The values differ, so a report tells which step of
// opening or saving went wrong.
enum Place {
    kPlaceReadTrustees = 1,
    kPlaceSave = 2,
    kPlaceUserRights = 21,
    kPlaceUserName = 22,
    kPlaceProperties = 27,
};

}  // namespace

// For an ordinary object the Create right is offered exactly when the object is a container.
NDlgACLMain::NDlgACLMain(TWindowsObject* parent, const NModel& object,
                         std::vector<std::string> newTrustees)
    : NDlgACLMain(parent, object, std::move(newTrustees), object.Container()) {}

// The dialog keeps a reference to `object`, which must therefore outlive it. `browseContext` is
// derived from `objectName`, so `objectName` has to stay declared before it in the class.
NDlgACLMain::NDlgACLMain(TWindowsObject* parent, const NModel& object,
                         std::vector<std::string> newTrustees, bool showCreateRight)
    : NRightsDialog(parent, kTemplate, kRights, showCreateRight),
      object(object),
      objectName(NameOrRoot(object.ObjectName())),
      context(MakeTrusteeContext()),
      list(this, kList),
      newTrustees(std::move(newTrustees)),
      browseContext(ParentName(objectName)) {
    OnChild(kList, LBN_SELCHANGE, &NDlgACLMain::Refresh);
    OnRightClicked(std::bind_front(&NDlgACLMain::SetACLPrivilege, this));
    OnCommand(kClearObjectRights, [this] { DeletePrivs(RightKind::kObject); });
    OnCommand(kClearPropertyRights, [this] { DeletePrivs(RightKind::kProperty); });
    // The focus returns to Add unless the add has disabled it. That happens to a user who may add
    // only himself: once he is listed there is nobody left to add, and the list takes the focus.
    OnCommand(kAdd, [this] {
        AddButtonProc();
        Refresh();
        FocusItem(IsWindowEnabled(Item(kAdd)) ? kAdd : kList);
    });
    OnCommand(kDelete, &NDlgACLMain::DelButtonProc);
    OnCommand(kFilter, &NDlgACLMain::InheritanceMaskButtonProc);
    // EnableControls disables this button when several lines are selected, so the first name is
    // the one selected line. With no selection an empty name is passed on.
    OnCommand(kEffectiveRights, [this] {
        const std::vector<std::string> names = list.GetSelStrings();
        ShowEffectiveRights(names.empty() ? "" : names.front());
        FocusItem(kEffectiveRights);
    });
    // Return in the list works like OK, but just while OK is enabled, so it cannot get round the
    // permissions that EnableControls applied.
    OnMessage(kListReturnMessage, [this](const TMessage& message) {
        if (message.Id() == kList && IsWindowEnabled(Item(IDOK))) CloseWindow();
    });
    BindHelp(kHelp, container ? help::kTrusteesOfContainer : help::kTrusteesOfLeaf);
}

// The order matters. The user's rights come first because AddNewTrustees and Refresh depend on
// them, and the existing trustees are listed before new ones so that AddAssignment can recognize a
// duplicate.
void NDlgACLMain::SetupWindow() {
    const WaitCursor wait;
    NRightsDialog::SetupWindow();
    ShowTitles();
    if (GetUsersEffectiveRights() != kSuccess) return EndWith(IDCANCEL);
    BuildPropList();

    // Noted before the trustees are read, so that CheckSameObjects can later tell whether the name
    // still belongs to the object they came from.
    NoteRead(objectName);
    list.StopDraw();
    const bool listed = BuildAccessControlList();
    list.StartDraw();
    if (!listed) return EndWith(IDCANCEL);

    if (!newTrustees.empty()) AddNewTrustees(newTrustees);
    Refresh();
}

void NDlgACLMain::ShowTitles() {
    // The window's own text serves as the format string into which the object's title is put. An
    // alias gets another one, which says whether the trustees are its own or those of the object
    // it stands for.
    std::string caption = GetWindowText(Handle());
    if (object.IsAlias()) {
        caption = ResourceString(WantsTrusteesOfAliases() ? str::kTrusteesOfAlias
                                                          : str::kTrusteesOfAliasedObject);
    }
    SetCaption(Format(caption, NameOrRoot(object.ObjectTitle())));
}

// Fills `userName` and `userRights`, on opening and again when a save is refused for lack of
// access. Failures are reported here, so callers show no message of their own. kErrNoSuchEntry
// from the name query is returned without a message.
DsResult NDlgACLMain::GetUsersEffectiveRights() {
    DsResult result = OURQXDSWHOAMI(context, userName);
    if (result == kErrNotLoggedIn) {
        ShowInformation(str::kLogInForTrustees);
    } else if (result == kSuccess) {
        result = QXDSGetEffectiveRights(context, userName, objectName, kAclAttribute, userRights);
        if (result) Error(kPlaceUserRights, result, str::kCannotReadOwnAclRights);
    } else if (result != kErrNoSuchEntry) {
        Error(kPlaceUserName, result, str::kCannotReadOwnAclRights);
    }
    return result;
}

void NDlgACLMain::BuildPropList() {
    const DsResult result = ReadProperties(context, object.BaseClass(), properties);
    if (result) Error(kPlaceProperties, result, str::kCannotListProperties);
    ListProperties(properties);
}

// An assignment is spread over several entries, one for each protected attribute. It is empty only
// before its first entry is loaded, so a trustee with three entries gets one line. The line must
// therefore be added before draft.Load.
bool NDlgACLMain::BuildAccessControlList() {
    AclList entries;
    if (const DsResult result = ReadAcl(context, objectName, entries)) {
        Error(kPlaceReadTrustees, result, str::kCannotOpenTrustees);
        return false;
    }
    for (const ZRTACLInfo& entry : entries) {
        const std::string& trustee = entry.trusteeName;
        Assignment& assignment = draft.Of(objectName, trustee);
        // The inheritance mask is stored among the entries as if it were a trustee. It is loaded
        // into the draft for InheritanceMaskButtonProc but gets no line.
        if (assignment.IsEmpty() && trustee != kInheritanceMaskName) {
            Bitmap picture;
            // If the trustee cannot be read, its entry is neither listed nor loaded into the
            // draft.
            if (ReadTrusteePicture(trustee, picture) != kSuccess) continue;
            AddLine(assignment, trustee, picture);
        }
        draft.Load(entry);
    }
    return true;
}

DsResult NDlgACLMain::ReadTrusteePicture(std::string_view name, Bitmap& picture) const {
    // A trustee that is an alias is to be shown as the alias. The setting lasts as long as this
    // variable, so it must stay in scope during the read.
    const auto aliasItself = ScopedContextSetting::StopAtAliases(context);
    DsObjectInfo info;
    const DsResult result = ReadTrusteeInfo(context, name, info);
    picture = GETBITMAPBYCLASS(info.baseClass, info.IsAlias());
    return result;
}

// The line carries the address of the assignment, which AssignmentAt turns back into a reference.
// The assignment must stay at that address in the draft for as long as the line exists.
int NDlgACLMain::AddLine(Assignment& assignment, std::string_view name, Bitmap picture,
                         SystemColor color) {
    NoteRead(std::string(name));
    return list.AddString({}, name, std::move(picture), ToParam(&assignment), color);
}

auto NDlgACLMain::AssignmentAt(int line) const -> Assignment& {
    return *FromParam<Assignment>(list.GetItemData(line));
}

auto NDlgACLMain::Selected() const -> Assignments {
    Assignments selected;
    for (const int line : list.GetSelIndexes()) selected.push_back(&AssignmentAt(line));
    return selected;
}

bool NDlgACLMain::CanModify() const {
    return userRights & (kAttrWrite | kAttrSupervisor | kEntrySupervisor);
}

// Write or Supervisor outweighs Self: a user with both Write and Self is not restricted to his own
// assignment.
bool NDlgACLMain::AddSelfOnly() const {
    return !CanModify() && userRights & kAttrSelf;
}

bool NDlgACLMain::IsLoggedInUser(std::string_view name) const {
    return EqualsIgnoringCase(name, userName);
}

void NDlgACLMain::Refresh() {
    const Assignments selected = Selected();
    CheckBoxes(selected);
    MarkAssignedProperties(selected);
    EnableControls(selected);
}

// Collects one value per chosen attribute and selected assignment: two trustees and three
// properties give six values. An attribute without an assignment contributes an empty value, which
// is not the same as rights of 0.
void NDlgACLMain::CheckBoxes(const Assignments& selected) {
    for (const RightKind kind : {RightKind::kObject, RightKind::kProperty}) {
        RightsValues values;
        for (const std::string& attribute : ChosenAttributes(kind)) {
            for (const Assignment* assignment : selected) {
                values.push_back(assignment->Rights(attribute));
            }
        }
        ShowRights(kind, values);
    }
}

void NDlgACLMain::MarkAssignedProperties(const Assignments& selected) {
    std::set<std::string_view> assigned;
    for (const Assignment* assignment : selected) {
        for (const ZRTACLInfo& entry : assignment->Entries()) {
            // A deleted entry stays in the draft so that the save can remove it, but it must no
            // longer be marked.
            if (entry.dirty != DIRTY_DELETED) assigned.insert(entry.protectedAttribute);
        }
    }
    // The marks tell single properties apart, so none are shown while the choice is all
    // properties.
    if (AllPropertiesChosen()) assigned.clear();

    const Bitmap mark = LoadBitmap(ConsoleResources(), kMarkPicture);
    const Bitmap blank = LoadBitmap(ConsoleResources(), kNoMarkPicture);
    propertyList.StopDraw();
    for (int line = propertyList.GetCount(); line-- > 0;) {
        const bool isAssigned = assigned.contains(propertyList.GetHiddenString(line));
        propertyList.SetBitmap(isAssigned ? mark : blank, line);
    }
    propertyList.StartDraw();
}

// With the right to modify, adding and saving are open and a selection is enough to edit. With
// Self alone, the user may add himself while he is not listed, and may edit when his own line is
// the sole selection. With neither, he can select lines and look at them.
auto NDlgACLMain::GetPermissions(const Assignments& selected) const -> Permissions {
    Permissions may{.add = CanModify(), .save = CanModify(), .inspect = !selected.empty()};
    if (AddSelfOnly()) {
        may.add = list.FindExactString(userName) == LB_ERR;
        may.save = true;
        may.inspect = selected.size() == 1 && IsLoggedInUser(selected.front()->Trustee());
    }
    may.edit = may.inspect && may.save;
    // Clearing object rights needs an object assignment in each selected line. For an empty
    // selection all_of would be true, but `edit` is already false then.
    may.clearObjectRights = may.edit && std::ranges::all_of(selected, [](const Assignment* one) {
                                return one->Rights(kEntryRightsName).has_value();
                            });
    return may;
}

void NDlgACLMain::EnableControls(const Assignments& selected) {
    // Read before the controls change, because the focused one may be among those disabled below.
    // The list then takes the focus, so that the keyboard goes on working.
    const HWND focus = GetFocus();
    const Permissions may = GetPermissions(selected);
    const bool editProperties = may.edit && !ChosenAttributes(RightKind::kProperty).empty();

    EnableItem(IDOK, may.save && changed);
    // Showing the filter takes Read to the ACL, and it is not offered for the root.
    EnableItem(kFilter, userRights & kAttrRead && !IsRootName(objectName));
    EnableItem(kEffectiveRights, selected.size() <= 1);
    EnableItem(kAdd, may.add);
    EnableItem(kDelete, may.edit);
    EnableRights(RightKind::kObject, may.edit);
    EnableItem(kClearObjectRights, may.clearObjectRights);
    EnableItems({kRights.allProperties, kRights.selectedProperties}, may.inspect);
    propertyList.Enable(may.inspect && !AllPropertiesChosen());
    EnableRights(RightKind::kProperty, editProperties);
    EnableItem(kClearPropertyRights, editProperties);

    if (focus && !IsWindowEnabled(focus)) list.Focus();
}

void NDlgACLMain::ShowEffectiveRights(const std::string& name) {
    NDlgACLRights(this, userRights, objectName, name, context, container, properties).Execute();
}

// Runs all checks for all changed objects before the first write, so that a failed check leaves
// the directory untouched. Returning false keeps the dialog open.
bool NDlgACLMain::CanClose() {
    const WaitCursor wait;
    const std::vector<std::string> objects = draft.ChangedObjects();
    if (!CheckSameObjects(objects)) return false;
    for (const std::string& name : objects) {
        if (!CheckSupervision(name)) return false;
    }
    for (const std::string& name : objects) {
        if (const DsResult result = draft.Save(context, name, userName)) {
            ReportSaveFailure(result, name);
            return false;
        }
    }
    return true;
}

// The first note of a name is kept, and noting it again does nothing. The key is folded because
// names that differ only in case mean the same object.
void NDlgACLMain::NoteRead(const std::string& name) {
    readObjects.try_emplace(FoldCase(name), context, name);
}

// The requests name the objects whose trustees change, and their values name the trustees.
bool NDlgACLMain::CheckSameObjects(const std::vector<std::string>& changedObjects) {
    if (changedObjects.empty()) return true;
    std::set<std::string> checked;
    // Asks about a name at most once. Answering false for a repeated name is sound because a true
    // answer ends the whole check. Names that were not noted, such as that of the inheritance
    // mask, count as not replaced.
    const auto replaced = [&](const std::string& name) {
        const std::string key = FoldCase(name);
        if (!checked.insert(key).second) return false;
        const auto read = readObjects.find(key);
        return read != readObjects.end() && read->second.IsReplaced(context);
    };
    std::vector<std::string> objects = changedObjects;
    // The dialog's own object is checked even if just others are to be written. If it is already
    // among them, `checked` skips the second look.
    objects.push_back(objectName);
    for (const std::string& name : objects) {
        if (!replaced(name)) continue;
        ReportSaveFailure(kErrNoSuchEntry, name);
        return false;
    }
    for (const std::string& name : changedObjects) {
        for (const ZRTACLInfo& change : draft.Changes(name)) {
            if (!replaced(change.trusteeName)) continue;
            // A trustee taken away, and its name given to another, is a value changed elsewhere.
            ReportSaveFailure(kErrNoSuchValue, name);
            return false;
        }
    }
    return true;
}

// Each edit was checked when it was made, but another station may have changed the trustees since.
bool NDlgACLMain::CheckSupervision(const std::string& changedObject) {
    const AclList changes = draft.Changes(changedObject);
    const auto risky = std::ranges::find_if(changes, TakesSupervisor);
    // Changes that take no Supervisor away need no prediction.
    if (risky == changes.end()) return true;

    Supervision supervision;
    if (const DsResult result = PredictSupervision(context, changedObject, changes, supervision)) {
        ReportSaveFailure(result, changedObject);
        return false;
    }
    if (!supervision.IsLost()) return true;

    // The first risky change decides the wording: one to the mask is a matter of filtering,
    // another one a matter of revoking.
    if (risky->trusteeName == kInheritanceMaskName) {
        ShowInformation(str::kCannotFilterSupervisor);
    } else {
        ShowInformation(IsRootName(changedObject) ? str::kCannotRevokeSupervisorOfRoot
                                                  : str::kCannotRevokeFilteredSupervisor);
    }
    return false;
}

void NDlgACLMain::ReportSaveFailure(DsResult result, const std::string& changedObject) {
    switch (result) {
    case ToDsResult(kErrInvalidConnection):
        ShowInformation(str::kDirectoryConnectionLost);
        // Without rights GetPermissions allows neither adding, editing nor saving, so the Refresh
        // below disables OK.
        userRights = 0;
        return Refresh();
    case kErrNoAccess:
        ShowInformation(str::kTrusteeRightsLost);
        // The rights may have changed while the dialog was open, so they are read again and the
        // controls follow. If that fails, the controls stay as they are.
        if (GetUsersEffectiveRights() == kSuccess) Refresh();
        return;
    case kErrDuplicateValue: return ShowInformation(str::kTrusteeCreatedElsewhere);
    case kErrNoSuchValue: return ShowInformation(str::kTrusteeChangedElsewhere);
    case kErrNoSuchEntry: return ShowInformation({str::kTrusteeObjectDeleted, changedObject});
    default: return Error(kPlaceSave, result, str::kCannotWriteTrustees);
    }
}
