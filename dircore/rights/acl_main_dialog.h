#pragma once

#include <map>

#include "dircore/rights/acl_draft.h"
#include "dircore/rights/named_object.h"
#include "dircore/rights/rights_dialog.h"

class NModel;

/// The "Trustees of" dialog. Each line of its list is an assignment that is not empty, and nothing
/// is written before OK.
class QX_API NDlgACLMain : public NRightsDialog {
public:
    /// `newTrustees` are added when the dialog opens.
    NDlgACLMain(TWindowsObject* parent, const NModel& object,
                std::vector<std::string> newTrustees = {});

    /// Saves.
    bool CanClose() override;

protected:
    using Assignment = qxdirkit::Assignment;
    using Assignments = std::vector<Assignment*>;

    /// Of a line that the user may not change.
    static constexpr SystemColor kReadOnlyColor = COLOR_GRAYTEXT;

    /// What may be done at the moment.
    struct Permissions {
        bool add = false;
        bool save = false;
        /// These two are about the selected lines.
        bool inspect = false;
        bool edit = false;
        bool clearObjectRights = false;
    };

    NDlgACLMain(TWindowsObject* parent, const NModel& object, std::vector<std::string> newTrustees,
                bool showCreateRight);

    void SetupWindow() override;

    // In the order in which the dialog opens.
    virtual void ShowTitles();
    virtual void BuildPropList();
    /// False closes the dialog.
    virtual bool BuildAccessControlList();
    virtual void AddNewTrustees(const std::vector<std::string>& names);

    virtual Permissions GetPermissions(const Assignments& selected) const;
    virtual void AddButtonProc();
    /// Gives the named object a line, or tells the user why not. Answers its index, or LB_ERR.
    virtual int AddAssignment(const std::string& name);
    /// `name` is that of the selected line, if there is one.
    virtual void ShowEffectiveRights(const std::string& name);

    /// Lets the user choose objects, and adds them.
    void BrowseAndAdd(int label, bool offerPublic);
    /// Selects the new lines, and no others.
    void AddAssignments(const std::vector<std::string>& names);
    /// Notes which object has the name as it is listed.
    int AddLine(Assignment& assignment, std::string_view name, Bitmap picture,
                SystemColor color = COLOR_WINDOWTEXT);
    static void GrantDefaultRights(Assignment& assignment);
    /// Notes which object has the name now, so that the save writes to no other that takes it.
    void NoteRead(const std::string& name);

    bool CanModify() const;
    /// Whether the user may change only his own assignment.
    bool AddSelfOnly() const;
    bool IsLoggedInUser(std::string_view name) const;

    const NModel& object;
    const std::string objectName;
    /// Stops at aliases if the user wants their own trustees.
    DsContext context;
    std::string userName;
    /// The user's effective rights to the object's ACL.
    std::uint32_t userRights = 0;
    PropertyList properties;
    qxdirkit::AclDraft draft;
    NListBoxIconText list;

private:
    DsResult GetUsersEffectiveRights();
    DsResult ReadTrusteePicture(std::string_view name, Bitmap& picture) const;
    Assignment& AssignmentAt(int line) const;
    Assignments Selected() const;

    void Refresh() override;
    void CheckBoxes(const Assignments& selected);
    void MarkAssignedProperties(const Assignments& selected);
    void EnableControls(const Assignments& selected);

    void SetACLPrivilege(RightKind kind, std::uint32_t bit, bool grant);
    void DeletePrivs(RightKind kind);
    void DelButtonProc();
    /// Takes away the selected lines that have nothing left.
    void FinishRemoval();
    void InheritanceMaskButtonProc();
    /// Whether the selected assignments can do without Supervisor. If not, shows one of the texts.
    bool OKToRevokeSupervisor(int ifFiltered, int ifRoot) const;

    /// False, after a message, if the changes must not be saved or cannot be.
    bool CheckSupervision(const std::string& changedObject);
    /// Whether the dialog's object, the objects to be written and the trustees named in the changes
    /// are still those read; told if not.
    bool CheckSameObjects(const std::vector<std::string>& changedObjects);
    void ReportSaveFailure(DsResult result, const std::string& changedObject);

    std::vector<std::string> newTrustees;
    /// By their names, folded.
    std::map<std::string, NamedObject> readObjects;
    std::string browseContext;
    bool changed = false;
};
