/*
 * Describes the dialogs and pages for creating, identifying, measuring and limiting a volume. Each
 * Dialog or Page pairs a template name with a captureless lambda that returns a tree of elements,
 * so the layout is built when the lambda is called and depends on no state. Reopening a namespace
 * for each page lets a short name such as kTemplate or kGrid mean that page's own. Small helpers
 * such as Figure, Pie and Grid give repeated controls one look, and the tables of column titles
 * and strings supply text that the layouts do not hold.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_files/volume.h"

using namespace res;

namespace {

// Grid hands this to Custom as the control's class. Windows creates a control by looking its class
// up by name, so a class registered under exactly this name has to exist before the dialog opens.
constexpr char kGridClass[] = "Club";

/// A figure, right-aligned in room for the largest.
Element Figure(int id) {
    // A 32-bit count written with separators, such as 4,294,967,295, takes 13 characters and so
    // fits in 14. Sharing one width and right alignment keeps the units digits of stacked figures
    // under one another.
    return Value{id}.As(SS_RIGHT).Chars(14);
}

}  // namespace

namespace volume_create {
namespace {

// The mnemonics N, S, P and A differ, so Alt with the letter goes straight to one control. A new
// row needs a letter that is still free here.
const Dialog kCreate{kTemplate, "Create Volume", [] {
                         return CreationLayout(
                             {Form{
                                 {"Volume &Name:", NewNameEdit()},
                                 {"Host &Server:", BrowsableEdit(kHostServer, kBrowseServer)},
                                 {"&Physical Volume:", ComboBox{kPhysicalVolume, "SYS"}.Chars(20)},
                             }},
                             "Create &Another Volume");
                     }};

}  // namespace
}  // namespace volume_create

namespace volume_identification {
namespace {

const Page kIdentify{kTemplate, [] {
                         // Held in a local, not returned at once, because one more row has to be
                         // added to its children.
                         Element form =
                             FieldLayout(kFields, Form{
                                                      {"Name:", ObjectNameValue()},
                                                      {"Host Server:", LongValue{kHostServer}},
                                                      {"Version:", Value{kVersion}},
                                                      {"Host Volume:", Value{kHostVolume}},
                                                  });
                         // Appended after FieldLayout has placed the fields and the four values,
                         // so this row comes last in the form.
                         form.children.push_back(UnreadableFieldsRow());
                         return form;
                     }};

}  // namespace
}  // namespace volume_identification

namespace volume_statistics {
namespace {

// Both pies take their size from here, so they match across the row; changing it for one changes
// the other.
Element Pie(int id) {
    return Custom{kPieClass, id}.Chars(16).Lines(4).Fixed();
}

// Captions wrapped in Label, and groups given a trailing identifier, can be found at run time and
// so hidden or disabled together with their figures. Captions written as plain strings, such as
// "Total:", name no identifier here. A figure that some volumes lack needs a Label for its
// caption.
const Page kStatistics{
    kTemplate, [] {
        return Column{
            Value{kRemovable}.Chars(30),
            Row{
                Pie(kSpacePie),
                Group{"Disk Space",
                      Form{{"Total:", Figure(kTotalSpace)}, {"Available:", Figure(kFreeSpace)}}}
                    .Wide(),
                Pie(kEntriesPie),
                Group{"Directory Entries",
                      Form{{"Total:", Figure(kTotalEntries)}, {"Available:", Figure(kFreeEntries)}}}
                    .Wide(),
            },
            Row{
                Form{{"Block size:", Figure(kBlockSize)}},
                Column{Label{kFeaturesLabel, "Installed features:"},
                       ListBox{kFeatures}.Chars(22).Lines(4).Wide()},
                Column{Label{kNameSpacesLabel, "Name spaces:"},
                       ListBox{kNameSpaces}.Chars(16).Lines(4).Wide()},
            },
            Row{
                Group{"Migrated Files",
                      Form{{Label{kMigratedCountLabel, "Count:"}, Figure(kMigratedCount)},
                           {Label{kMigratedSizeLabel, "Actual Size:"}, Figure(kMigratedSize)}},
                      kMigratedGroup}
                    .Wide(),
                Group{"Deleted Files",
                      Form{{Label{kDeletedCountLabel, "Count:"}, Figure(kDeletedCount)},
                           {Label{kUnpurgeableSizeLabel, "Un-purgeable Size:"},
                            Figure(kUnpurgeableSize)},
                           {Label{kPurgeableSizeLabel, "Purgeable Size:"}, Figure(kPurgeableSize)}},
                      kDeletedGroup}
                    .Wide(),
            },
            Group{
                "Compressed Files",
                Row{Form{{Label{kCompressedCountLabel, "Count:"}, Figure(kCompressedCount)},
                         {Label{kCompressionLabel, "Average Compression:"}, Figure(kCompression)}},
                    Form{{Label{kUncompressedSizeLabel, "Uncompressed Size:"},
                          Figure(kUncompressedSize)},
                         {Label{kCompressedSizeLabel, "Compressed Size:"},
                          Figure(kCompressedSize)}}},
                kCompressedGroup},
        };
    }};

}  // namespace
}  // namespace volume_statistics

namespace volume_dates {
namespace {

// A date and its time are two controls with separate identifiers, so one moment has to be read
// from, and written to, both. The owner and the archiver are read-only edits: their text changes
// through the browse button's code and not by typing. "Archived Last By" takes R as its mnemonic
// because "Archived Last On" already has A.
const Page kDates{
    kTemplate, [] {
        return Form{
            {"&Created On:", Row{DateSpin(kCreatedOn), TimeSpin(kCreatedAt)}},
            {"&Owner:", Joined{Edit{kOwner}.ReadOnly().Chars(40), BrowseButton(kBrowseOwner)}},
            {Label{kModifiedLabel, "&Modified Last On:"},
             Row{DateSpin(kModifiedOn), TimeSpin(kModifiedAt)}},
            {Label{kArchivedLabel, "&Archived Last On:"},
             Row{DateSpin(kArchivedOn), TimeSpin(kArchivedAt)}},
            {Label{kArchiverLabel, "A&rchived Last By:"},
             Joined{Edit{kArchiver}.ReadOnly().Chars(40), BrowseButton(kBrowseArchiver)}},
        };
    }};

}  // namespace
}  // namespace volume_dates

namespace volume_space {
namespace {

// The bindery and the directory page both use kGrid for this control, which is sound because they
// are separate templates. The caller chooses the height, since the directory page has more rows
// above the grid.
Element Grid(int lines) {
    return Custom{kGridClass, kGrid}.Chars(60).Lines(lines).Wide().Tall();
}

const Page kBindery{kBinderyTemplate, [] {
                        return Column{Grid(12), Buttons{Button{kModify, "&Modify..."}}};
                    }};

// The grid asks for 9 lines against 12 on the bindery page, which leaves three for the search
// context and the check box. BS_AUTOCHECKBOX makes Windows flip the box on a click, so the page's
// code just reads its state.
const Page kDirectory{
    kDirectoryTemplate, [] {
        return Column{
            Form{{"&Search Context:",
                  Joined{Edit{kSearchContext}.ReadOnly().Wide(), BrowseButton(kBrowseContext)}}},
            CheckBox{kSubtree, "Search &Entire Subtree"}.As(BS_AUTOCHECKBOX),
            Grid(9),
            Buttons{Button{kModify, "&Modify..."}},
        };
    }};

// Tied to the grid by its identifier and so good for both pages. The titles stand in column order:
// code that fills a row has to give name, limit, space in use and space available in that order.
const ColumnTitles kTitles{kGrid, {"User's Name", "Limit", "Space in use", "Space Available"}};

}  // namespace
}  // namespace volume_space

namespace volume_restriction {
namespace {

// The check box is BS_CHECKBOX, not the automatic kind: Windows reports the click but leaves the
// mark alone, so the dialog's code has to set it. That lets the mark change in step with the
// limit's edit and label.
const Dialog kRestriction{
    kTemplate, "Volume Space Restriction", [] {
        return Column{
            Form{{"User:", Value{kUser, "**"}.Chars(30)},
                 {"Volume Space Used By User:", Value{kInUse, "*"}}},
            CheckBox{kLimited, "&Limited Volume Space"}.As(BS_CHECKBOX),
            Form{{Label{kLimitLabel, "Volume &Space Limit (Kb):"}, Edit{kLimit}.With(ES_RIGHT)}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace volume_restriction

namespace {

// The unit suffixes carry their own leading space, so joining "512" and " K" gives "512 K", while
// the percent sign joins directly. Texts with %s take exactly one string argument, and a changed
// wording has to keep it. The upper limit quoted to the user is 2^28 - 1 KB, just under 256 GB;
// the code that checks the entry has to use the same bound.
const Strings kStrings{
    {str::kRemovableVolume, "Removable Volume"},
    {str::kFixedVolume, "Non-Removable Volume"},
    {str::kMegabytes, " M"},
    {str::kKilobytes, " K"},
    {str::kPercent, "%"},
    {str::kUnlimited, "Unlimited"},
    {str::kStatisticsPage, "Statistics"},
    {str::kDatesPage, "Dates and Times"},
    {str::kSpaceLimitsPage, "User Space Limits"},
    {str::kRootTrusteesPage, "Trustees of the Root Directory"},
    {str::kRootAttributesPage, "Attributes"},
    {str::kInvalidRestriction,
     "The restriction limit is invalid.\nRestriction Limit must be "
     "entered and be between 0 and 268,435,455 KB."},
    {str::kNotAnObjectName, "%s is not a valid object name."},
    {str::kHostServerAdvice,
     "This may be because the name entered is invalid,\nor because the Host Server is down or not "
     "communicating.\nUse the Tessark User Tools to verify your connection."},
    {str::kVolumeNotMounted, "Volume %s could not be read.  The volume may not be mounted."},
};

}  // namespace
