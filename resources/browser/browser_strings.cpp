#include "resources/browser/browser_strings.h"

#include "platform/resources/define.h"
#include "resources/browser/commands.h"

namespace {

const res::Strings kMessages{
    {str::kBrowserCaption, "Browser"},
    {str::kDeleteCaption, "Delete"},
    {str::kTooManyBrowsers,
     "Too many Browser windows are open.  Close one or more Browser windows and try again."},
    {str::kOtherTreeThanSaved,
     "Saved Browser settings could not be restored because you are not logged in to the same "
     "Tessark Directory Services tree as you were when the settings were last saved."},
    {str::kTooManyLevels, "The Browser is unable to expand additional levels."},
    {str::kLeafCannotBeBrowsed, "You cannot open a new Browser window with only a leaf object."},
    {str::kSelectOneObject, "No object is selected, or too many objects are selected."},
    {str::kNoVisObject, "The program was not able to obtain the VIS object."},
    {str::kNoModelObject, "The program was not able to obtain the model object."},
    {str::kNothingCanBeCreated, "Objects could not be created in this context."},
    {str::kClassCannotBeCreated, "Objects of the class %s cannot be created in this console."},
    {str::kNoCreateRight,
     "You must have Object Create rights on %s to be able to create objects in this context."},
    {str::kCannotReadCreateRight,
     "Tessark Directory Services returned %1%d trying to read the effective rights of user %2%s on "
     "object %3%s."},
    {str::kNoUserDefaultsHere,
     "User defaults can only be defined for Organizations and Organizational Units"},
    {str::kConfirmDeleteObject, "Do you really want to delete the object?"},
    {str::kConfirmDeleteObjects, "Do you really want to delete the objects?"},
    {str::kNotAllDeleted, "One or more of the selected objects could not be deleted."},
    {str::kNotDeleted, "%s could not be deleted (%ld)."},
    {str::kNotDeletedHasSubordinates,
     "%s still has subordinates.  The object could not be deleted."},
    {str::kNotDeletedAliasMoving,
     "%s could not be deleted because Directory Services has not finished moving the object it "
     "aliases."},
    {str::kNotDeletedMoving,
     "%s could not be deleted because Directory Services has not finished moving it or one of its "
     "subordinate objects."},
    {str::kNotDeletedPartitionRoot,
     "%s could not be deleted because it is the root of a partition.  The partition root must be "
     "merged with its parent partition before the container can be deleted."},
    {str::kNotDeletedNoRights, "You do not have sufficient rights to delete %s."},
};

const res::Strings kMenuTexts{
    {cmd::kCreate, "&Create...\tIns"},
    {cmd::kDetails, "De&tails...\tEnter"},
    {cmd::kTrustees, "Tr&ustees of this Object..."},
    {cmd::kRightsToOtherObjects, "&Rights to Other Objects..."},
    {cmd::kMove, "&Move...\tF7"},
    {cmd::kCopy, "Co&py...\tF8"},
    {cmd::kRename, "Re&name..."},
    {cmd::kDelete, "&Delete\tDel"},
    {cmd::kUserTemplate, "U&ser Template..."},
    {cmd::kSearch, "Searc&h..."},
    {cmd::kPrint, "&Print...\tCtrl+P"},
    {cmd::kPrintSetup, "Print S&etup..."},
    {cmd::kSetContext, "Set C&ontext..."},
    {cmd::kInclude, "I&nclude..."},
    {cmd::kSortByClass, "So&rt by Object Class..."},
    {cmd::kExpand, "E&xpand\t+"},
    {cmd::kCollapse, "&Collapse\t-"},
    {cmd::kBrowse, "&Browse"},
    {str::kLocalBrowse, "&Browse"},
    {str::kLocalCreate, "&Create..."},
    {str::kLocalDelete, "&Delete"},
    {str::kLocalDetails, "De&tails..."},
};

const res::Strings kHints{
    {hint::kBrowse, "Start a new Browser window with this object at the top"},
    {hint::kCreate, "Create a new object in the selected container"},
    {hint::kDetails, "View or change the properties of the selected object"},
    {hint::kTrustees, "View or change who has rights to the selected object"},
    {hint::kRightsToOtherObjects,
     "View or change the rights that the selected object has to others"},
    {hint::kMove, "Move the selected objects to another container or directory"},
    {hint::kCopy, "Copy the selected files and directories"},
    {hint::kRename, "Give the selected object a new name"},
    {hint::kDelete, "Delete the selected objects"},
    {hint::kLocalDelete, "Delete the selected objects"},
    {hint::kUserTemplate, "Set the properties that new users of the selected container start with"},
    {hint::kSearch, "Search for objects by their class and properties"},
    {hint::kPrint, "Print the rows of the active Browser window"},
    {hint::kPrintSetup, "Choose the printer and the paper"},
    {hint::kSetContext, "Choose the object at the top of this Browser window"},
    {hint::kInclude, "Choose which classes and names this Browser window shows"},
    {hint::kSortByClass, "Choose the order in which the classes are listed"},
    {hint::kExpand, "Show the objects in the selected container"},
    {hint::kCollapse, "Hide the objects in the selected container"},
};

}  // namespace
