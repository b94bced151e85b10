#include "resources/pagectl/files.h"

#include "platform/resources/define.h"
#include "resources/controls/elements.h"

using namespace res;

namespace {

/// The grid of the controls library.
constexpr char kGridClass[] = "Club";
constexpr WindowStyle kIconList =
    LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_SORT | LBS_EXTENDEDSEL | WS_HSCROLL;
constexpr const char* kRightNames[file_rights::kRightCount] = {
    "&Supervisor", "&Read",   "&Write",     "&Create",
    "&Erase",      "&Modify", "&File Scan", "&Access Control"};

/// In two columns, in the order of the table.
Element RightsColumns(const file_rights::Right (&rights)[file_rights::kRightCount],
                      Element (*right)(int, const char*)) {
    Element left = Column{}, second = Column{};
    for (int index = 0; index < file_rights::kRightCount; ++index) {
        Element& column = index < file_rights::kRightCount / 2 ? left : second;
        column.children.push_back(right(rights[index].control, kRightNames[index]));
    }
    return Row{left, second};
}

Element TrusteeRight(int id, const char* name) {
    return CheckBox{id, name}.As(BS_3STATE).Chars(16);
}

/// Only shown, so without a mnemonic.
Element EffectiveRight(int id, const char* name) {
    Element label = Label{id, name}.Chars(16);
    std::erase(label.text, '&');
    return label;
}

}  // namespace

namespace trustee_page {

const Page kPage{kTemplate, [] {
                     return Column{
                         "&Volumes:",
                         Row{
                             ListBox{kVolumes}.With(kIconList).Chars(40).Lines(4).Wide(),
                             ButtonColumn{Button{kFind, "Fi&nd..."}, Button{kShow, "Sh&ow..."},
                                          Button{kHide, "&Hide"}},
                         },
                         "F&iles and Directories:",
                         Custom{kGridClass, kGrid}.Chars(64).Lines(10).Wide().Tall(),
                         Row{
                             Group{"Rights", RightsColumns(kRights, TrusteeRight)},
                             Space{},
                             ButtonColumn{Button{kAdd, "A&dd..."}, Button{kDelete, "De&lete"},
                                          Button{kEffectiveRights, "Effective Ri&ghts..."}},
                         },
                     };
                 }};

const ColumnTitles kTitles{kGrid, {"Type", "Volume Name", "File or Directory Name"}};

}  // namespace trustee_page

namespace file_effective_rights {

const Dialog kDialog{kTemplate, "Effective Rights", [] {
                         return Column{
                             Form{{"File/&Directory:", Joined{Edit{kEntry}.ReadOnly().Chars(48),
                                                              BrowseButton(kBrowse)}}},
                             Group{"Effective Rights", RightsColumns(kRights, EffectiveRight)},
                             Buttons{Default{IDCANCEL, "&Close"}, Button{kHelp, "&Help"}},
                         };
                     }};

}  // namespace file_effective_rights

namespace {

const Strings kStrings{
    {str::kAlreadyTrusteeOfFile, "This object is already a trustee of this file. "},
    {str::kAlreadyTrusteeOfDirectory, "This object is already a trustee of this directory. "},
    {str::kVolumeAlreadyListed, "This volume is already in the list: "},
    {str::kSaveVolumeChanges, "You have made changes.  Do you wish to save them?"},
    {str::kCannotChangeFileRights, "You cannot change trustee rights to this file: "},
    {str::kCannotChangeDirectoryRights, "You cannot change trustee rights to this directory: "},
    {str::kRightsToFilesPage, "Rights to Files and Directories"},
    {str::kOutOfMemoryInTrustees, "The Tessark Administrator is out of memory."},
    {str::kCannotSaveFileRights,
     "An error occurred during an attempt to save this object's rights to the file system."},
    {str::kCannotDeleteAssignment,
     "An error occurred during an attempt to delete a file or directory from the list of trustee "
     "assignments."},
    {str::kCannotAddAssignment,
     "An error occurred during an attempt to add a file or directory to the list of trustee "
     "assignments."},
    {str::kCannotHideVolume,
     "An error occurred during an attempt to remove a volume from the Volumes list."},
    {str::kCannotEnableButtons, "An error occurred during an attempt to gray the dialog buttons."},
    {str::kCannotShowFileRights,
     "An error occurred during an attempt to display this object's trustee rights to a file or "
     "directory."},
    {str::kCannotSetFileRights,
     "An error occurred during an attempt to set this object's trustee rights to a file or "
     "directory."},
    {str::kVolumesLabel, "&Volumes:"},
    {str::kFilesAndDirectoriesLabel, "Fi&les and Directories:"},
    {str::kCannotGetTrusteeRights,
     "An error occurred during an attempt to get this trustee's effective rights."},
    {str::kCannotGetConnection, "An error during an attempt to get a server connection ID."},
    {str::kNoRightToViewFileRights,
     "You do not have sufficient rights to view this trustee's effective rights."},
    {str::kCannotOpenEffectiveRights,
     "An error occurred during an attempt to open the Effective Rights dialog."},
    {str::kCannotGetTrusteeList,
     "An error occurred during an attempt to get the trustee list of the selected object."},
};

}  // namespace
