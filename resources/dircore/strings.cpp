#include "resources/dircore/strings.h"

#include "platform/resources/define.h"

namespace {

const res::Strings kStrings{
    {str::kHintMakeTrustees, "Make each of the selected objects a trustee of the drop target."},
    {str::kHintMakeTargetTrustee,
     "Make the drop target a trustee of each of the selected objects."},
    {str::kHintNoDrop, "None of the objects may be dropped"},
    {str::kHintMoveObjects, "The selected objects will be moved into the selected container"},
    {str::kHintMoveFiles, "The selected files and directories will be moved"},
    {str::kHintCopyFiles, "The selected files and directories will be copied"},
    {str::kBadContext, "Bad Context"},
    {str::kNoDefaultContext,
     "An error occurred getting your Directory Services context.  Your default context will be set "
     "to the root of the tree."},
    {str::kUnknownObjectType, "Unknown object type"},
    {str::kClassNotFound,
     "Could not find the class type of %s.  This object may have been deleted, the name is "
     "misspelled or the context in your CLIENT.CFG does not exist in this directory tree."},
    {str::kDefaultContextMissing,
     "The current context %s does not exist in the current Directory Services tree.  Your default "
     "context will be set to the root of the tree."},
    {str::kNoValidConnection,
     "The Tessark Administrator could not get a valid connection to the server."},
    {str::kTooFewConnections,
     " It may be that there are not enough Linkvane connections to complete this task.  Use "
     "QXUSER.EXE to clear any unneeded connections or edit your CLIENT.CFG file to increase the "
     "connections parameter."},
    {str::kConsoleCaption, "Tessark Console"},
    {str::kCannotLocateObject,
     "This object cannot be located at this time and its existence cannot be confirmed.  It may "
     "still exist; please check with your network administrator for further information."},
    {str::kCannotExpandContainer,
     "The Object Selector cannot expand this container because it is unable to identify the "
     "selected object name."},
    {str::kStartContextUnreadable,
     "Tessark Directory Services returned %1%d trying to determine if %2%s was a valid object "
     "name.  The Object Selector's starting context will be set to the root of the tree."},
    {str::kStartContextInvalid,
     "%s is not a valid object name.  The Object Selector's starting context will be set to the "
     "root of the tree."},
    {str::kMoveFailed, "An error occurred during an attempt to move a Directory Services object."},
    {str::kMoveNeedsCreateRight,
     "You must have the Create object right on\n %s\n to move an object there."},
    {str::kMoveNeedsDeleteRight, "You must have the Delete object right on\n %s\n to move it."},
    {str::kMoveNameTaken,
     "%s already exists in the destination container; you cannot overwrite it."},
    {str::kMoveInProgress, "%s cannot be moved because a previous move is in progress."},
    {str::kMoveNeedsPartitionRoot,
     "To move a container object with subordinates, it must be the root of a partition with no "
     "subordinate partitions.  Use the Partition Manager to make %s the root of a partition and to "
     "delete any partitions below it before continuing."},
    {str::kMoveNameTooLong,
     "Unable to move %s because its new name or the new name of one or more of its subordinates "
     "will exceed the maximum Directory Services name length of 256 characters."},
    {str::kMovePartitionBusy,
     "Unable to copy %s because the partition is busy.  Please wait a few minutes and try again."},
    {str::kMoveNotLeaf, "Unable to move %s because it is not a leaf object."},
    {str::kMoveNotThere, "You cannot move %s to the specified container."},
    {str::kMoveSameContainer,
     "You must move %s to a different container from the one where it is presently located."},
    {str::kCancelAliasCaption, "Cancel Alias Object Creation"},
    {str::kWaitingForMove,
     "Polling for successful move of %s so that Alias object can be created.  If you cancel, the "
     "new Alias object will not be created."},
    {str::kMoveMixedSelection,
     "You have selected both containers and leaf objects for Move.  You may move only one "
     "container or one or more leaf objects, but not both at the same time."},
    {str::kMoveSeveralContainers,
     "You have selected more than one container for Move.  You may only move one container at a "
     "time."},
    {str::kMoveWithPartitionManager,
     "Use the Partition Manager to move Tessark Directory Services container objects."},
    {str::kMoveOntoItself, "You cannot move object %s to itself."},
    {str::kNothingToMove, "No valid objects were found to move."},
    {str::kMoveIllegalContainment,
     "Destination container, %1%s, cannot contain source object, %2%s, because objects of class "
     "%3%s cannot contain objects of class %4%s."},
    {str::kAttachFailed, "A network error has occurred. Please note the following numbers."},
    {str::kNoConnectionSlots,
     "No more server connection slots are available. Log out of a server that you are not using, "
     "or increase the maximum number of connections."},
    {str::kLoginNoBalance, "Login has failed. You have no account balance."},
    {str::kLoginNoCredit, "Login has failed. You have no credit in your account balance."},
    {str::kLoginIntruderLock,
     "Login has failed. Your account has been locked because an intruder was detected."},
    {str::kLoginNoConnection,
     "Login has failed. You do not have a valid connection to this server."},
    {str::kLoginWrongTime,
     "Login has failed. You are not authorized to log in on this day at this time."},
    {str::kLoginWrongStation,
     "Login has failed. You are not authorized to log in from this workstation."},
    {str::kLoginAccountDisabled, "Login has failed. Your account has been disabled."},
    {str::kLoginGraceUsedUp,
     "Login has failed. Your password has expired and your grace logins have been used."},
    {str::kLoginPasswordExpired,
     "Your password has expired. Please change your password immediately."},
    {str::kLoginFailed,
     "Login has failed. Please make sure you have correctly entered your username and password and "
     "that the server is functional."},
    {str::kServerNotFound, "The selected server cannot be found."},
    {str::kNoRouteToServer,
     "Unable to establish a connection with the server, no route exists, check to see if the "
     "server is up and running."},
    {str::kLoginsDisabled,
     "Login has been disabled for this server.  All operations on the server object are disabled. "
     "\n\n Do you Want to continue?"},
};

}  // namespace
