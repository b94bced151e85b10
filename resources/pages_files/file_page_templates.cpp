#include <span>

#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_files/file_pages.h"

using namespace res;

namespace {

constexpr char kGridClass[] = "Club";

/// A figure that stands right beside its unit, in room for the largest.
Element Figure(int id, int chars) {
    return Value{id}.As(SS_RIGHT).Chars(chars).Fixed();
}

Element NamesGrid(int id) {
    return Custom{kGridClass, id}.Chars(60).Lines(8).Wide().Tall();
}

namespace identification {

using namespace entry_identification;

const Page kDirectory{kDirectoryTemplate, [] {
                          return Column{"Names:", NamesGrid(kDirectoryGrid)};
                      }};
const Page kFile{kFileTemplate, [] { return Column{"Names:", NamesGrid(kFileGrid)}; }};

const ColumnTitles kDirectoryTitles{kDirectoryGrid, {"Name Space", "Directory Name"}};
const ColumnTitles kFileTitles{kFileGrid, {"Name Space", "File Name"}};

}  // namespace identification

namespace attributes {

using namespace entry_attributes;

/// The boxes that servers of that type have, in two columns; the status boxes in a group below.
Element Boxes(std::span<const Box> boxes, int type) {
    std::vector<Element> own;
    Element status = Column{};
    for (const Box& box : boxes) {
        if (box.fromType > type || type > box.toType) continue;
        if (box.status) {
            status.children.push_back(CheckBox{box.control, box.text}.Disabled());
        } else {
            own.push_back(CheckBox{box.control, box.text}.Chars(22));
        }
    }
    Element left = Column{}, right = Column{};
    const std::size_t half = (own.size() + 1) / 2;
    for (std::size_t index = 0; index < own.size(); ++index)
        (index < half ? left : right).children.push_back(own[index]);
    Element page = Column{Group{"Attributes", Row{left, right, Space{}}}};
    if (!status.children.empty()) page.children.push_back(Group{"File Status", status});
    page.children.push_back(Space{});
    return page;
}

const Page kDirectory{kDirectoryTemplate, [] { return Boxes(kDirectoryBoxes, 3); }};
const Page kNewDirectory{kNewDirectoryTemplate, [] { return Boxes(kDirectoryBoxes, 4); }};
const Page kOldestFile{kOldestFileTemplate, [] { return Boxes(kFileBoxes, 0); }};
const Page kFile{kFileTemplate, [] { return Boxes(kFileBoxes, 3); }};
const Page kNewFile{kNewFileTemplate, [] { return Boxes(kFileBoxes, 4); }};

}  // namespace attributes

const Strings kStrings{
    {str::kEntryIdentificationPage, "Identification"},
    {str::kFactsPage, "Facts"},
    {str::kTrusteesOfFilePage, "Trustees of this File"},
    {str::kTrusteesOfDirectoryPage, "Trustees of this Directory"},
    {str::kAttributesPage, "Attributes"},
    {str::kEffectiveRightsPage, "Effective Rights"},
    {str::kNfsFilePage, "NFS Extended File Information"},
    {str::kNfsDirectoryPage, "NFS Extended Directory Information"},

    {str::kCannotGetEntryRights,
     "An error occurred during an attempt to get the object's effective rights."},
    {str::kCannotInitIdentification,
     "An error occurred during an attempt to initialize the Directory Identification dialog."},
    {str::kFileUnreadable,
     "The file could not be read.  The file may have been deleted or the file path may be too "
     "long."},
    {str::kDirectoryUnreadable,
     "The directory could not be read.  The directory may have been deleted or the directory path "
     "may be too long."},
    {str::kNoModifyRightsOnFile, "You no longer have modify rights on this file."},
    {str::kNoModifyRightsOnDirectory, "You no longer have modify rights on this directory."},
    {str::kCannotSaveDirectoryAttributes,
     "An error occurred during an attempt to save changes to the directory attributes."},
    {str::kCannotSaveFileAttributes,
     "An error occurred during an attempt to save changes to the file attributes."},
};

}  // namespace

namespace {

Element DateAndTime(int date, int time) {
    return Row{DateSpin(date), TimeSpin(time), Space{}};
}

Element PersonField(int edit, int browse) {
    return Joined{Edit{edit}.ReadOnly().Chars(40), BrowseButton(browse)};
}

namespace directory_facts_page {

using namespace directory_facts;

const Page kPage{
    kTemplate, [] {
        return Column{
            Form{
                {"Owner:", PersonField(kOwner, kOwnerBrowse)},
                {"Created:", DateAndTime(kCreatedDate, kCreatedTime)},
                {"Last &Modified:", DateAndTime(kModifiedDate, kModifiedTime)},
                {"Last Ar&chived:", DateAndTime(kArchivedDate, kArchivedTime)},
                {"Archived &By:", PersonField(kArchiver, kArchiverBrowse)},
            },
            Group{"Space Restriction",
                  Column{
                      Row{"Space available to this directory:", Figure(kAvailable, 12),
                          Label{kAvailableUnit, "KB"}, Space{}},
                      CheckBox{kRestrict, "&Restrict Size"},
                      Indent{
                          Row{Label{kLimitLabel, "&Limit:"}, Edit{kLimit}.Chars(12).Fixed(),
                              Label{kKilobytesLabel, "KB"}, Space{}},
                          Text{kIncrements, "(Enter amount in increments of %d KB.)"},
                      },
                  }},
        };
    }};

}  // namespace directory_facts_page

namespace file_facts_page {

using namespace file_facts;

const Page kPage{
    kTemplate, [] {
        return Form{
            {"Size:", Row{Figure(kSize, 14), Label{kSizeUnit, "bytes"}, Space{}}},
            {"Owner:", PersonField(kOwner, kOwnerBrowse)},
            {"Created:", DateAndTime(kCreatedDate, kCreatedTime)},
            {"Last &Modified:", DateAndTime(kModifiedDate, kModifiedTime)},
            {"Modified &By:", PersonField(kModifier, kModifierBrowse)},
            {"Last A&ccessed:", Row{DateSpin(kAccessedDate), Space{}}},
            {"Last A&rchived:", DateAndTime(kArchivedDate, kArchivedTime)},
            {"Archived B&y:", PersonField(kArchiver, kArchiverBrowse)},
            {Label{kSearchModeLabel, "&Search Mode:"}, DropList{kSearchMode}.Chars(36).Fixed()},
        };
    }};

}  // namespace file_facts_page

const Strings kFactsStrings{
    {str::kCannotInitDirectoryFacts,
     "An error occurred during an attempt to initialize the Directory Facts dialog."},
    {str::kCannotSaveDirectoryFacts,
     "An error occurred during an attempt to save Directory Facts changes."},
    {str::kCannotInitFileFacts,
     "An error occurred during an attempt to initialize the File Facts dialog."},
    {str::kCannotSaveFileFacts, "An error occurred during an attempt to save File Facts changes."},
    {str::kLimitTooLarge, "The restriction limit cannot exceed 536,870,904 KB."},
    {str::kLimitDigitsOnly,
     "The Limit field on the Directory Facts page must have only numbers in it."},
    {str::kDirectoryOwnerGone,
     "The object assigned as the owner of this directory no longer exists. You may need to run "
     "TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kDirectoryArchiverGone,
     "The object assigned as the archiver of this directory no longer exists. You may need to run "
     "TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kFileArchiverGone,
     "The object assigned as the archiver of this file no longer exists. You may need to run "
     "TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kFileOwnerGone,
     "The object assigned as the owner of this file no longer exists. You may need to run "
     "TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kFileModifierGone,
     "The object assigned as the last modifier of this file no longer exists. You may need to run "
     "TREEMEND.RQM on your Tessark 4.0 server to clean up obsolete object ID's."},
    {str::kFirstSearchMode + 0, "Shell Default"},
    {str::kFirstSearchMode + 1, "Search on all opens with no path"},
    {str::kFirstSearchMode + 2, "Do not Search"},
    {str::kFirstSearchMode + 3, "Search on read-only with no path"},
    {str::kFirstSearchMode + 4, "Search on all opens"},
    {str::kFirstSearchMode + 5, "Search on all read-only opens"},
};

}  // namespace

namespace {
namespace nfs {

using namespace nfs_page;

Element Shown(int id) {
    return Edit{id}.ReadOnly().Chars(30);
}

const Page kPage{kTemplate, [] {
                     return Form{
                         {"U&ID Name:", Shown(101)},
                         {"&UID:", Shown(102)},
                         {"GI&D Name:", Shown(103)},
                         {"&GID:", Shown(104)},
                         {"&Mode:", Shown(105)},
                         {"Number of &Links:", Shown(106)},
                         {"&Name:", Shown(107)},
                         {Label{kSymbolicLinkLabel, "&Symbolic Links:"}, Shown(kSymbolicLinkEdit)},
                     };
                 }};

}  // namespace nfs
}  // namespace
