#include <span>

#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_files/file_pages.h"

using namespace res;

namespace {

constexpr char kGridClass[] = "Club";

Element NamesGrid(int id) {
    return Custom{kGridClass, id}.Chars(60).Lines(8).Wide().Tall();
}

namespace identification {

using namespace entry_identification;

const Page kDirectory{kDirectoryTemplate, Column{"Names:", NamesGrid(kDirectoryGrid)}};
const Page kFile{kFileTemplate, Column{"Names:", NamesGrid(kFileGrid)}};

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

const Page kDirectory{kDirectoryTemplate, Boxes(kDirectoryBoxes, 3)};
const Page kNewDirectory{kNewDirectoryTemplate, Boxes(kDirectoryBoxes, 4)};
const Page kOldestFile{kOldestFileTemplate, Boxes(kFileBoxes, 0)};
const Page kFile{kFileTemplate, Boxes(kFileBoxes, 3)};
const Page kNewFile{kNewFileTemplate, Boxes(kFileBoxes, 4)};

}  // namespace attributes

const Strings kStrings{
    {str::kIdentificationPage, "Identification"},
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
