/*
 * Supplies the text for the volume features, the reasons a copy or move stops, the questions asked
 * during a copy, the failures to create a home directory and the progress of a salvage, under the
 * ids of strings.h. The placeholders are a contract with the code that fills them, so a text and
 * its arguments must change together. The copy reasons and the three replace questions each take
 * one name. The feature names, the salvage caption and the first three home directory texts take
 * nothing; the other home directory texts take one directory, path or volume.
 */
#include "resources/fsmodel/strings.h"

#include "platform/resources/define.h"

namespace {

// kCopyWasRenamed takes two names, the old one first: with A.TXT and B.TXT it says that A.TXT was
// renamed to B.TXT. The two salvage counts use %ld and so need a long, which has 32 bits on
// Windows; a wider integer has to be converted first. A text split over several lines is joined
// with nothing in between, so the space between two words must stand inside the quotes, as after
// "You may" in kCopyNoSpace. A \n is a fixed line break: in kHomeWildcards the name ends its line
// and the sentence goes on below.
const res::Strings kStrings{
    {str::kFeatureSubAllocation, "Sub-Allocation File System"},
    {str::kFeatureCompression, "Data Compression"},
    {str::kFeatureMigration, "Data Migration"},
    {str::kFeatureAuditing, "Auditing"},
    {str::kFeatureReadOnly, "Read Only"},

    {str::kCopyLostConnection, "You lost your Directory Services connection while copying %s"},
    {str::kCopyNotContainable,
     "%s is of an object class that cannot be contained by the destination object."},
    {str::kCopiedButNotDeleted,
     "%s was copied to destination directory but could not be deleted from the source directory. "
     "Check the file attributes, or your rights to the file in the source directory."},
    {str::kCopyAlreadyExists, "%s already exists in the destination directory."},
    {str::kCopyOntoItself, "%s: Source directory and destination directory cannot be the same."},
    {str::kCopyRightsUnknown, "An error occurred during an attempt to get effective rights to %s."},
    {str::kCopyNoRights,
     "%s was not copied. You have insufficient rights to the source or destination directory."},
    {str::kCopyCannotCreate, "%s could not be created on destination."},
    {str::kCopyLosesNameSpace,
     "%s was not copied.  Namespace specific file information could be lost."},
    {str::kCopyCannotReplace,
     "%s could not be replaced because it is flagged Read-Only, Delete-Inhibit or Transactional."},
    {str::kCopyExecuteOnly, "%s could not be copied because it is flagged Execute-Only."},
    {str::kCopyInUse, "%s could not be copied because it is in use."},
    {str::kCopyNoSpace,
     "%s could not be copied because there is no space left on the destination volume.  You may "
     "have exceeded your disk restrictions or the volume may be full."},
    {str::kCopiedWithoutAttributes,
     "%s was copied but its attributes were not set in the destination directory.  The source file "
     "may be flagged System or Hidden."},

    {str::kConfirmReplaceFile,
     "%s exists in the destination directory.  Do you want to replace the existing file?"},
    {str::kConfirmMayReplaceFile,
     "%s may exist in the destination directory.  If you continue, you could replace an existing "
     "file or create a new file.  Do you want to continue?"},
    {str::kConfirmReplaceProtectedFile,
     "%s is flagged Read-Only or Delete-Inhibit.  Replace file?"},
    {str::kCopyWasRenamed,
     "During the move or copy, %s was renamed to %s in the DOS name space.  You may have to "
     "re-expand the directory to see the copied file."},

    {str::kHomeNotCreated,
     "The home directory could not be created. The directory may already exist, or you may not "
     "have sufficient file system rights to create it."},
    {str::kHomeInvalidConnection,
     "The home directory could not be created.\nYour network connection is invalid.\nUse the "
     "Tessark User Tools to verify your connection."},
    {str::kHomeLostConnection,
     "The home directory could not be created.\nYou may have lost your network connection.\nUse "
     "the Tessark User Tools to verify your connection."},
    {str::kHomeNoCreateRights,
     "The home directory could not be created.\nYou do not have create privileges on directory "
     "%s."},
    {str::kHomeWildcards,
     "The home directory could not be created.\nThe directory name %s\nis invalid.  Check for wild "
     "cards or other invalid characters."},
    {str::kHomeNoDeleteRights,
     "The home directory could not be created.\nYou do not have delete privileges on directory "
     "%s."},
    {str::kHomeInUse,
     "The home directory could not be created.\nThe directory %s already exists and is in use."},
    {str::kHomeNoReadRights,
     "The home directory could not be created.\nYou do not have read privileges on directory %s."},
    {str::kHomeDirectoryFull,
     "The home directory could not be created.\nThe directory %s is full."},
    {str::kHomeInvalidPath, "The home directory could not be created.\nThe path %s is invalid."},
    {str::kHomeInvalidName,
     "The home directory could not be created.\n%s is an invalid directory name."},
    {str::kHomeExists,
     "The home directory could not be created.\nThe directory %s already exists."},
    {str::kHomeNoVolume,
     "The home directory could not be created.\nThe volume %s has been dismounted\nor does not "
     "exist."},

    {str::kSalvageCaption, "Salvage"},
    {str::kFoundSalvageableFiles, "Found %ld salvageable files."},
    {str::kRetrievingSalvageableFiles,
     "Retrieving %ld salvageable files from deleted directories."},
};

}  // namespace
