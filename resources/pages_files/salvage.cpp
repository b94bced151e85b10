/*
 * Defines the dialog that lists deleted files, the one that asks for another name when a file
 * already exists, the grid's column titles and the texts that go with them. Each Dialog takes a
 * template number, a title and a lambda that builds the layout as a tree of rows, columns and
 * controls. The layouts hold no behaviour: the numbers from salvage.h are the only link between a
 * control and the code that works with it. The strings are tied to their users by number in the
 * same way.
 */
#include "resources/pages_files/salvage.h"

#include "platform/resources/define.h"
#include "resources/browser/commands.h"

using namespace res;

namespace {

/// The grid of the controls library.
constexpr char kGridClass[] = "Club";

}  // namespace

namespace salvage {

// Both drop lists have CBS_SORT, so items added with CB_ADDSTRING are placed alphabetically and
// their position says nothing about their string number. "Sort by Deletion Date" is the third sort
// string, 478, yet lands at index 0, ahead of "Sort by Deletor", 477. Read a choice by its text or
// item data, not by its index. List is the default button, so Enter lists files and doesn't
// salvage or purge; Escape sends IDCANCEL, the number of Close.
const Dialog kDialog{kTemplate, "Salvage Files", [] {
                         return Column{
                             Row{
                                 Form{{"&Include:", Edit{kPattern}.Chars(kPatternLength)}},
                                 Space{},
                                 DropList{kSortKey}.With(CBS_SORT).Chars(26),
                                 DropList{kSource}.With(CBS_SORT).Chars(32),
                             },
                             Custom{kGridClass, kGrid}.Chars(96).Lines(14).Wide().Tall(),
                             Row{
                                 Label{kFoundLabel, "Found:"},
                                 Value{kFound, "0"}.Chars(16),
                                 Space{},
                                 Buttons{Default{kList, "&List"}, Button{kSalvage, "Sal&vage"},
                                         Button{kPurge, "&Purge"}, Button{IDCANCEL, "&Close"},
                                         Button{kHelp, "&Help"}},
                             },
                         };
                     }};

// The order here is the order of the columns, so whatever fills the grid must follow it: counted
// from 0, File Size is column 3 and Last Access Date is column 14. The titles belong to the grid
// through kGrid.
const ColumnTitles kTitles{
    kGrid,
    {"File Name", "Deleted Date", "Deleted Time", "File Size", "Deletor Name", "Last Update Date",
     "Last Update Time", "Last Updater Name", "Creation Date", "Creation Time", "Owner Name",
     "Archive Date", "Archive Time", "Archiver Name", "Last Access Date"}};

}  // namespace salvage

namespace salvage_name {

// The title is a format with one %s for the name of the file, so it has to be filled in before the
// dialog is seen.
const Dialog kDialog{
    kTemplate, "File %s Already Exists", [] {
        // IDOK and IDCANCEL are the numbers that Windows sends for Enter on the default button and
        // for Escape. kHelp is the one of salvage_name, 108, not the 107 of the salvage list.
        return Column{
            Form{{"&New File Name:", Edit{kName}.Chars(32)}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace salvage_name

namespace {

// Several texts are formats, and their arguments must match: %ld takes a long, %s a string. The
// purge question has four forms, for all or selected files, here or in deleted directories,
// because it is worded as a whole and not pieced together. Long texts are adjacent literals that
// the compiler joins, so each piece but the last ends with its own space.
const Strings kStrings{
    {cmd::kSalvage, "Sal&vage..."},
    {str::kSalvageHint, "Restore a Deleted File"},
    {str::kSortByFileName, "Sort by File Name"},
    {str::kSortByDeletor, "Sort by Deletor"},
    {str::kSortByDeletionDate, "Sort by Deletion Date"},
    {str::kSortByFileSize, "Sort by File Size"},
    {str::kSortByFileType, "Sort by File Type"},
    {str::kFromCurrentDirectory, "Get From Current Directory"},
    {str::kFromDeletedDirectories, "Get From Deleted Directories"},
    {str::kPurgeAllHere, "Purge all files from this directory?"},
    {str::kPurgeAllDeletedDirectories, "Purge all files from deleted directories?"},
    {str::kPurgeSelectedHere, "Purge selected files from this directory?"},
    {str::kPurgeSelectedDeletedDirectories, "Purge selected files from deleted directories?"},
    {str::kCannotSortSalvageable, "An error occurred while sorting the salvageable file list."},
    {str::kCannotStartSalvage,
     "An error occurred during an attempt to initialize the Salvage dialog."},
    {str::kCannotListSalvageable,
     "An error occurred during an attempt to retrieve the salvageable file list."},
    {str::kCannotShowSalvageable,
     "An error occurred during an attempt to display the salvageable file list."},
    {str::kCannotSalvage, "An error occurred during an attempt to salvage files."},
    {str::kCannotPurge, "An error occurred during an attempt to purge files."},
    {str::kFileNotRestored, "File %s was not restored."},
    {str::kSalvageTitle, "Salvage"},
    {str::kNoSalvageableFiles, "No salvageable files were found."},
    {str::kNoRightToVolumeForSalvage,
     "The Read property right is required on Volume object properties to salvage files."},
    {str::kDeletorGone,
     "The object assigned as the deletor for one of the salvageable files no longer exists. You "
     "may need to run TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kUpdaterGone,
     "The object assigned as the last updater for one of the salvageable files no longer "
     "exists. You may need to run TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete "
     "object ID's."},
    {str::kOwnerGone,
     "The object assigned as the owner for one of the salvageable files no longer exists. You "
     "may need to run TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kArchiverGone,
     "The object assigned as the archiver for one of the salvageable files no longer exists. You "
     "may need to run TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kSalvageFilesOn, "Salvage Files on %s"},
    {str::kSortingSalvageable, "Sorting %ld salvageable files."},
    {str::kShowingSalvageable, "Displaying %ld salvageable files."},
    {str::kPurgingHere, "Purging deleted files."},
    {str::kPurgingDeletedDirectories, "Purging deleted files from deleted directories."},
    {str::kNoRoomToSalvage, "There is not enough space in the directory to salvage file %s."},
    {str::kSalvageToDeletedOf,
     "Salvageable files will be restored to the DELETED.SAV directory at the root of the %s "
     "volume."},
    {str::kSalvageToDeletedHere,
     "Salvageable files will be restored to the DELETED.SAV directory at the root of the current "
     "volume."},
};

}  // namespace
