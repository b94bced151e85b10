#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_files/bindery_picker.h"
#include "resources/pages_files/file_entries.h"

using namespace res;

namespace {

constexpr WindowStyle kIconList =
    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_MULTIPLESEL | LBS_EXTENDEDSEL;

const Dialog kCreateDirectory{
    create_entry::kDirectoryTemplate, "Create Directory", [] {
        return CreationLayout({Form{{"Directory &Name:", NewNameEdit().With(ES_UPPERCASE)}}},
                              "Create &Another Directory");
    }};

const Dialog kCreateFile{
    create_entry::kFileTemplate, "Create File", [] {
        return CreationLayout({Form{{"File &Name:", NewNameEdit()}}}, "Create &Another File");
    }};

const Dialog kCopy{
    copy_entries::kTemplate, "Move/Copy", [] {
        return Column{
            Group{"Operation",
                  Row{Radio{copy_entries::kCopy, "&Copy"}, Radio{copy_entries::kMove, "&Move"},
                      Space{}},
                  copy_entries::kOperation},
            "&From:",
            ListBox{copy_entries::kSources}.With(kIconList).Chars(56).Lines(8),
            "&Destination:",
            Joined{Edit{copy_entries::kDestination}, ToolButton{copy_entries::kBrowse}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"},
                    Button{copy_entries::kHelp, "&Help"}},
        };
    }};

const Dialog kRename{rename_entry::kTemplate, "Rename", [] {
                         return Column{
                             Form{{"&New Name:", Edit{rename_entry::kName}.Chars(36)}},
                             Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"},
                                     Button{rename_entry::kHelp, "&Help"}},
                         };
                     }};

const Strings kStrings{
    {str::kDirectoryNotConfirmed, "The selected directory's existence cannot be confirmed."},
    {str::kFileNotConfirmed, "The selected file's existence cannot be confirmed."},

    {str::kCannotCreateDirectory, "Could not create new directory."},
    {str::kNoRightsOnVolumeForDirectory,
     "Insufficient Rights on Volume.  Could not create a new directory."},
    {str::kNoRightsOnDirectory,
     "Insufficient Rights on Directory.  Could not create a new directory."},
    {str::kNoRightsOnVolumeForFile, "Insufficient Rights on Volume.  Could not create a new file."},

    {str::kCopyFailed, "An error occurred in copying or moving the selected object."},
    {str::kInvalidDestinationName, "An invalid directory name was given as the destination."},
    {str::kNoObjectsSelected, "No objects were selected."},
    {str::kDestinationNotFound,
     "The selected destination directory was not found.  Please make sure the directory still "
     "exists and you have sufficient rights to see it."},
    {str::kNoDestination, "No destination was selected."},

    {str::kNoModifyRightOnFile, "To rename this file you must have Modify rights on it."},
    {str::kNoModifyRightOnDirectory, "To rename this directory you must have Modify rights on it."},
    {str::kRenameInhibited, "%s could not be renamed because it is flagged Rename-Inhibit."},
    {str::kRenameReadOnly, "%s could not be renamed because it is flagged Read-Only."},
    {str::kRenameNamesExist,
     "Some of the files selected could not be renamed because the new name(s) already exist."},
    {str::kRenameNameExists,
     "The file or directory was not renamed.\nThe new file or directory name already exists."},
    {str::kRenameAcrossVolumes,
     "The file or directory was not renamed.\nRenaming across volumes is not supported."},
    {str::kRenameNoObjectRights,
     "The file or directory was not renamed.\nYou do not have sufficient object rights to rename "
     "it."},
    {str::kRenameNoFileRights,
     "The file or directory was not renamed.\nYou do not have sufficient file system rights to "
     "rename it."},
    {str::kRenameFailed, "An error occurred during an attempt to rename the file or directory."},
};

}  // namespace

namespace bindery_picker {
namespace {

constexpr WindowStyle kPictureList = LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;

Element Layout(WindowStyle selection) {
    return Column{
        "&Users and Groups:",
        ListBox{kList}.With(kPictureList | selection).Chars(36).Lines(12),
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
    };
}

const Dialog kSingle{kSingleTemplate, "Select User or Group", [] { return Layout(0); }};
const Dialog kMultiple{kMultipleTemplate, "Select Users and Groups",
                       [] { return Layout(LBS_MULTIPLESEL | LBS_EXTENDEDSEL); }};

const Strings kStrings{
    {str::kCannotListBindery,
     "An error occurred during an attempt to initialize the Bindery User and Group Selector "
     "dialog."},
};

}  // namespace
}  // namespace bindery_picker
