/*
 * Supplies the wording used by more than one library: captions, module names, installation
 * problems, drag hints, directory and file errors, and complaints about what the user typed. A
 * caller fetches a text by its number and, where the text has placeholders, formats it with
 * arguments in the same order. Nothing checks those arguments against the text, so adding,
 * removing or reordering a placeholder means changing every caller too. The product's name is
 * written out in many texts here and again in kConsoleName and the mail dialog's title, so
 * renaming it takes more than changing kCaption.
 */
#include "resources/shared_strings.h"

#include "platform/resources/define.h"

namespace {

// kWrongVersion takes seven arguments: the library's name, then three numbers for the version
// found and three for the one required. The middle number is padded to two digits, so 4, 1 and 2
// show as 4.01.2. kEntryNotCopied takes a name and a number shown in hexadecimal, so 137 appears
// as 0x89. The other texts with a placeholder take a single %s. The module names end in a hyphen,
// so whatever is appended follows without a separator of its own. The limit of 20 charge rates is
// plain text and must be kept equal to the limit the code applies.
const res::Strings kStrings{
    {str::kCaption, "Tessark Administrator"},
    {str::kErrorCaption, "Error"},
    {str::kWarningCaption, "Warning"},
    {str::kUnknownObject, "Unknown Object"},
    {str::kUpLevel, ".."},

    {str::kBrowserModule, "QXDSBROWSER-4.0-"},
    {str::kConsoleModule, "QXDSCONSOLE-4.0-"},
    {str::kDirectoryModule, "QXDS-4.0-"},
    {str::kFileSystemModule, "QXFS-4.0-"},
    {str::kObjectPagesModule, "QXDSOBJECT-4.0-"},
    {str::kSearchModule, "QXDSSEARCH-4.0-"},
    {str::kTrusteeModule, "QXDSACL-4.0-"},
    {str::kControlsModule, "QXCTRL-4.0-"},

    {str::kLibraryMissing,
     "The dynamic link library %s cannot be located\n or is corrupted.  Your Path variable is "
     "invalid\n or your DLLs were not installed correctly."},
    {str::kWrongVersion,
     "%s, version: %u.%02u.%u, does not correspond\n with the version the Tessark Administrator "
     "requires (version: %u.%02u.%u).\nInstall the correct version before restarting the Tessark "
     "Administrator."},
    {str::kControlLibraryMissing, "An error occurred during an attempt to load DAREZ.DLL."},
    {str::kSpinLibraryMissing, "An error occurred during an attempt to load MUSCROLL.DLL."},
    {str::kCannotSaveSettings,
     "The Tessark Administrator was unable to write your browser configuration to QXSHELL.INI."},
    {str::kOutOfMemoryAdvice,
     "The Tessark Administrator has run out of memory.\nTerminate some applications, free some "
     "space on your\n swap disk, or run Tessark Administrator on a\n computer with more memory."},
    {str::kOutOfMemory, "Out of memory."},
    {str::kOutOfMemoryInList, "Out of memory."},
    {str::kConsoleOutOfMemory, "The Tessark Administrator is out of memory."},

    {str::kDropInvalidHere, "Nothing may be dropped on the object under the pointer."},
    {str::kDropOnEmpty,
     "Dropping here (letting the left button up) will cancel the drag operation."},

    {str::kNoRightToReadTrustees, "You are not authorized to read this object's trustee list."},
    {str::kCannotListProperties,
     "An error occurred during an attempt to build the list of properties for an object."},
    {str::kRightsObjectDeleted,
     "The object whose effective rights you wish to view has been deleted at another station."},
    {str::kDirectoryError, "An error has occurred in Directory Services."},
    {str::kCannotListSubordinates,
     "An error occurred during an attempt to build the list of subordinate objects."},
    {str::kCannotReturnSelection,
     "An error occurred during an attempt to return the selected items."},
    {str::kConfirmSearchFromRoot,
     "Searching the entire tree from the root could take a long time.  Do you want to continue?"},
    {str::kCannotGetOwnRights,
     "An error occurred during an attempt to get the logged-in object's effective rights to the "
     "selected object."},
    {str::kInvalidContext, "The context entered was invalid.  Please try again or Cancel."},
    {str::kCannotListVolumes, "An error occurred during an attempt to get the Volumes list."},
    {str::kCannotGetContext,
     "An error occurred during an attempt to get the Directory Services context."},
    {str::kNoRightToReadObject, "You are not authorized to read this object."},
    {str::kCannotCreateObject, "The new object could not be created."},
    {str::kCannotGetLoginName, "The user's login name could not be determined."},
    {str::kCannotGetEffectiveRights, "Effective rights could not be determined."},
    {str::kCannotWriteValue, "An error occurred during an attempt to write a property value."},
    {str::kDisplayLimitExceeded, "Display limit exceeded. Cannot list all objects."},
    {str::kCannotSetContext, "Could not set context."},
    {str::kCannotReadTrusteesForAlias,
     "Unable to get trustee list of %s to copy to its new alias."},
    {str::kCannotWriteTrusteesToAlias, "Unable to write trustee list to new alias object %s."},
    {str::kObjectNotFound,
     "Object %s was not found. It has either been deleted, or a rename, move or create operation "
     "on it is not complete or has not been syncronized across all necessary replicas."},
    {str::kTrusteeAddedElsewhere,
     "One of the trustee assignments you are attempting to add has already been made at another "
     "station since you opened the dialog, and saving yours would replace its rights. Nothing was "
     "saved. Choose Cancel and re-open the dialog to get the new trustee assignments."},
    {str::kTrusteePathAddedElsewhere,
     "The trustee assignment to %s that you are attempting to add has already been made at another "
     "station since you opened the dialog, and saving yours would replace its rights, so it was "
     "not "
     "saved. Choose Cancel and re-open the dialog to get the new trustee assignments."},

    {str::kEntryNotFound,
     "%s could not be found.  Please check that it still exists and that you still have rights to "
     "see it."},
    {str::kInvalidDestination,
     "The destination directory is invalid. Please select a valid destination."},
    {str::kEntryNotCopied, "%s was not copied (0x%X)."},
    {str::kCannotCreateFile, "Could not create new file."},
    {str::kCannotInstallAccounting, "An error occurred during an attempt to install accounting."},
    {str::kInvalidChargeRate, "That is an invalid charge rate."},
    {str::kTooManyChargeRates,
     "A maximum of 20 different charge rates are allowed among all services."},
    {str::kCannotReadJobList, "The print queue job list cannot be read."},
    {str::kNoRightToReadJobList,
     "You do not have sufficient rights\nto read the print queue job list."},

    {str::kRetypePassword, "Retype the new password."},
    {str::kAllFieldsRequired, "All fields must be filled in."},
    {str::kInvalidEntry, "The entry contains invalid characters, or the value is too large."},
    {str::kVolumeRequired, "The Volume field must be filled in."},
    {str::kInvalidName, "An invalid name was entered."},

    {str::kNotDeletedReadOnly, "%s could not be deleted because it is flagged Read-Only."},
    {str::kNotDeletedInhibited, "%s could not be deleted because it is flagged Delete-Inhibit."},
    {str::kNotDeletedSystem, "%s could not be deleted because it is flagged System."},
    {str::kNotDeletedHidden, "%s could not be deleted because it is flagged Hidden."},
    {str::kNotDeletedTransactional, "%s could not be deleted because it is flagged Transactional."},
};

}  // namespace
