#include "resources/dircore/rights/strings.h"

#include "platform/resources/define.h"

namespace {

const res::Strings kStrings{
    {str::kTrusteesLabel, "Trustees:"},
    {str::kRightsToOtherObjects, "Rights to Other Objects - "},
    {str::kAssignedObjectsLabel, "Assigned &Objects: "},
    {str::kAddAssignmentButton, "&Add assignment..."},
    {str::kDeleteAssignmentButton, "&Delete assignment"},
    {str::kTrusteePathLabel, "Trustee Path: "},
    {str::kTrusteesOfAliasedObject, "Trustees of the Aliased Object of %s"},
    {str::kTrusteesOfAlias, "Trustees of Alias %s"},
    {str::kNoRightToAddTrustees, "You do not have enough rights to add trustees to this object."},
    {str::kDeleteAssignments, "Delete trustee assignments?"},
    {str::kDeleteAssignment, "Delete trustee assignment?"},
    {str::kAlreadyTrustee, "This object is already a trustee: "},
    {str::kCannotAddTrustees, "An error occurred during an attempt to add trustees."},
    {str::kNoRightToAssign,
     "You do not have sufficient rights to make this object a trustee of object %s."},
    {str::kCannotFilterSupervisor,
     "You cannot filter the Supervisor object right because no User has explicit Supervisor object "
     "right to this object."},
    {str::kCannotDeleteFilteredSupervisor,
     "You cannot delete the last User that has the Supervisor object right to this object because "
     "the Supervisor object right is filtered."},
    {str::kCannotDeleteSupervisorOfRoot,
     "You cannot delete the last User that has the Supervisor object right to this object because "
     "this is the root object."},
    {str::kCannotRevokeFilteredSupervisor,
     "You cannot take the Supervisor object right away from this User because the Supervisor "
     "object right is filtered."},
    {str::kCannotRevokeSupervisorOfRoot,
     "You cannot take the Supervisor object right away from this User because this is the root "
     "object."},
    {str::kCannotOpenTrustees,
     "An error occurred during an attempt to initialize the Trustees dialog."},
    {str::kCannotReadOwnAclRights,
     "An error occurred during an attempt to read the object's effective rights."},
    {str::kLogInForTrustees,
     "You must be logged in to Directory Services to use the Trustees dialog."},
    {str::kCannotReadSubjectRights,
     "An error occurred during an attempt to get the selected object's effective rights."},
    {str::kCannotListAssignments,
     "An error occurred during an attempt to build the list of this object's trustee assignments."},
    {str::kCannotOpenAssignments,
     "An error occurred during an attempt to initialize the Rights to Other Objects dialog."},
    {str::kDirectoryConnectionLost,
     "You have lost your Directory Services connection, or your User object has been deleted on "
     "another station."},
    {str::kNoRightToViewEffectiveRights,
     "You do not have sufficient rights to view the effective rights of this object."},
    {str::kCannotWriteTrustees,
     "An error occurred during an attempt to write changes to the trustee list."},
    {str::kTrusteeChangedElsewhere,
     "One of the values you are trying to write has already been changed or deleted at another "
     "station since you opened this dialog. Choose Cancel and re-open this dialog to get the new "
     "values."},
    {str::kTrusteeCreatedElsewhere,
     "One of the values you have created has already been created at another station since you "
     "opened this dialog. Choose Cancel and re-open this dialog to get the new values."},
    {str::kTrusteeObjectDeleted,
     "You can no longer change the trustees of %s because it has been deleted at another station."},
    {str::kTrusteeRightsLost,
     "You no longer have enough rights to modify the trustee list of this object."},
};

}  // namespace
