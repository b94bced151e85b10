/*
 * Fills one constant table that pairs the identifiers of the str namespace with English texts:
 * menu items and their hints, captions, messages, and the names of some workstation settings. Code
 * elsewhere names a text by its identifier. NModelDeciderDlg and RegisterStorageItem turn the
 * identifier into a string through String() of an NStorageModule, while message calls such as
 * VKTRERROR take the identifier itself. The wording can therefore change here without a change to
 * the callers, as long as an identifier keeps its role.
 */
#include "platform/resources/define.h"
#include "storage/resources/ids.h"

using namespace vktr::str;

namespace {

// Not every text is there to be read. "iTime", "iTLZero", "sTime", "s1159" and "s2359" are the
// keys that Clock::OfWorkstation looks up in the workstation's international settings, so they
// must not be translated. Texts named Before, Middle and After are pieces of one sentence with a
// name put between them: with volume SYS, "The storage volume of this server is " and ". Select
// that volume, or a directory on it." join around it, so the spaces at their ends count. The
// limits of 8 and 3 characters in kBadDirectoryName and kBadLabelAfter repeat those in
// IsValidLabel and IsValidDirectoryName and have to change with them.
const res::Strings kStrings{
    {kCreateHint, "Create a storage directory at the root of the selected volume"},
    {kDeleteHint, "Delete the selected storage directory"},
    {kMediaHint, "Load media into the jukebox, and take them out"},
    {kLoadHint, "Load a medium into the jukebox, then format and assign it"},
    {kUnloadHint, "Take a medium of the selected storage directory out of the jukebox"},
    {kDeciderHint, "Set when the files of the selected volume migrate to the media"},
    {kHelpHint, "Show the help on the storage commands"},
    {kAboutHint, "Show the version of the storage commands"},
    {kCreateItem, "Create Storage &Directory..."},
    {kDeleteItem, "De&lete Storage Directory..."},
    {kDeciderItem, "&Migration Settings..."},
    {kMediaItem, "&Storage Media"},
    {kLoadItem, "&Load Medium..."},
    {kUnloadItem, "&Unload Medium..."},
    {kHelpItem, "&Storage Help"},
    {kAboutItem, "About S&torage..."},

    {kLabelled,
     "Both sides are labelled. Assign the medium to a storage directory, or format it "
     "anew."},
    {kBlank, "The medium is blank. Format it to give each side a label."},
    {kNoLabel, "(no label)"},
    {kFormatCaption, "Format Medium"},
    {kFormatQuestion,
     "Formatting erases everything on both sides of the medium. Do you want to format it?"},

    {kTimeSection, "intl"},
    {kTwentyFourHours, "iTime"},
    {kMorning, "s1159"},
    {kAfternoon, "s2359"},
    {kTimeSeparator, "sTime"},
    {kHourLeadingZero, "iTLZero"},
    {kRefusedHead, "The server did not take these settings:"},
    {kRefusedCaption, "Migration Settings"},

    {kModeOther, "Desktop session"},
    {kModeExtended, "Extended desktop session"},
    {kModeStandard, "Standard desktop session"},
    {kCoprocessor, "Maths coprocessor present"},
    {kNoCoprocessor, "No maths coprocessor"},

    {kCaption, "Storage"},
    {kFailed, "The storage command could not be carried out."},
    {kCreateFailed, "The storage directory could not be created."},
    {kBadDirectoryName,
     "The name is not a valid directory name. Use 1 to 8 letters, digits or \"_\", and at most "
     "3 more after one \".\"."},
    {kDeleteFailed, "The storage directory could not be deleted."},
    {kNotAVolume, "Select one volume first."},
    {kNotStorageDirectory, "The selected directory is not a storage directory."},
    {kFormatFailed, "The medium could not be formatted or labelled."},
    {kBadLabelBefore, "The label \""},
    {kBadLabelAfter, "\" is not valid. A label has 1 to 8 letters, digits or \"_\"."},
    {kNothingThere,
     "There is nothing here to work on: no medium to unload, or no storage "
     "directory."},
    {kLabelsEqual, "The two sides need different labels."},
    {kNameInUse, "That name is in use already: "},
    {kNoParentModel, "The volume cannot be reached, so no directory can be created on it."},
    {kLoadRefused, "The jukebox did not load the medium."},
    {kNamesCaption, "Storage Directories Switched Off"},
    {kNamesHead, "These storage directories are switched off on the server:"},
    {kTakenOutCaption, "Storage Media"},
    {kTakenOut, "The jukebox has put the medium out."},
    {kOtherVolumeBefore, "The storage volume of this server is "},
    {kOtherVolumeAfter, ". Select that volume, or a directory on it."},
    {kNoMediumWaiting, "There is no medium in the jukebox's mail slot."},
    {kUnloadRefused, "The medium could not be unloaded."},
    {kDriveBusy, "The jukebox's drive holds another medium. Finish with that one first."},
    {kKeptIn, "The media of this storage directory are kept in the jukebox."},
    {kSideInUseBefore, "The side "},
    {kSideInUseMiddle, " of medium "},
    {kSideInUseAfter, " still holds files, so the medium stays in the jukebox."},
    {kNoService, "The storage service is not running on this server."},
    {kNoDecider, "The storage service of this server does not take migration settings."},
    {kAssignNoRights, "You have no right to assign media on this server."},
    {kAssignRefused, "The server did not assign the medium to that storage directory."},
    {kAssignWarning, "The medium is assigned, but the server reported a problem with it."},
    {kPrefix, "VKTR"},
    {kNotAdmitted, "The storage service does not admit this workstation."},
    {kAssignLate, "The medium is assigned; its sides appear once the server has mounted them."},
    {kSideBusy, "A side of the medium is in use. Try again later."},
};

}  // namespace
