/*
 * Gives the numbers that tie the windows for directories and files to their resources: templates,
 * controls, strings and help contexts, all fixed at compile time. A control number has meaning
 * only together with its template, because the pages count from 101 again and again. String
 * numbers have no such scope: namespace str is reopened here and in the other headers, and its
 * values must stay distinct across them. The attribute, search mode and field tables hold data as
 * well, so that a page can be filled by walking rows instead of naming each control.
 */
#pragma once

// The details windows of directories and files, and their pages.

#include <cstdint>

#include "resources/help_context.h"

namespace entry_identification {

inline constexpr int kDirectoryTemplate = 2001;
inline constexpr int kFileTemplate = 2018;
/// Also the column titles.
inline constexpr int kDirectoryGrid = 101;
// Differs from kDirectoryGrid although the two grids sit in different templates: column titles go
// by the grid number alone, so equal numbers would mix up the titles.
inline constexpr int kFileGrid = 102;

}  // namespace entry_identification

namespace entry_attributes {

inline constexpr int kDirectoryTemplate = 2003;
inline constexpr int kNewDirectoryTemplate = 2013;
inline constexpr int kOldestFileTemplate = 2023;
inline constexpr int kFileTemplate = 2005;
inline constexpr int kNewFileTemplate = 2014;

/// A box of an attributes page, and the servers that have it.
struct Box {
    int control;
    // One single bit of the entry's attribute mask, so boxes combine with OR and one can be
    // cleared without touching the rest.
    std::uint32_t bit;
    // The ampersand marks the access key. Within each table the letters differ, so a new caption
    // needs a letter that is still free.
    const char* text;
    // Lowest and highest server type with the box. Read Audit has 1 and 3, so it begins at type 1
    // and ends at type 3; Don't Migrate has 4 and kAnyType, so it begins at type 4 and has no
    // practical end.
    int fromType;
    int toType;
    /// Shown, never changed here.
    bool status = false;
};

// An upper bound above every type named in the tables, so an open range needs no special case when
// types are compared.
inline constexpr int kAnyType = 0xFFFF;

// Hidden and System together give 0x2 | 0x4 = 0x6. An attribute that files have too keeps the same
// bit in kFileBoxes but not the same control: Delete Inhibit is 0x40000 in both, yet control 101
// here and 112 there.
inline constexpr Box kDirectoryBoxes[] = {
    {101, 0x40000, "&Delete Inhibit", 0, kAnyType},
    {102, 0x2, "&Hidden", 0, kAnyType},
    {103, 0x10000, "&Purge", 0, kAnyType},
    {104, 0x20000, "&Rename Inhibit", 0, kAnyType},
    {105, 0x4, "&System", 0, kAnyType},
    {106, 0x800000, "Don't Mi&grate", 4, kAnyType},
    {107, 0x2000000, "&Immediate Compress", 4, kAnyType},
    {108, 0x8000000, "Don't &Compress", 4, kAnyType},
};

// The rows don't follow the control numbers: 115 comes after 113, and 120 stands before 118, 119
// and 114. Look a box up by its control field, not by number minus 101. The last three rows set
// status and have no access key, since the user can't change them.
inline constexpr Box kFileBoxes[] = {
    {101, 0x20, "&Archive Needed", 0, kAnyType},
    {102, 0x8, "&Execute Only", 0, kAnyType},
    {103, 0x1, "&Read Only", 0, kAnyType},
    {104, 0x80, "S&hareable", 0, kAnyType},
    {105, 0x2, "H&idden", 0, kAnyType},
    {106, 0x4, "S&ystem", 0, kAnyType},
    {107, 0x1000, "&Transactional", 0, kAnyType},
    {108, 0x10000, "&Purge Immediate", 1, kAnyType},
    {109, 0x4000, "Read A&udit", 1, 3},
    {110, 0x8000, "&Write Audit", 1, 3},
    {111, 0x80000, "&Copy Inhibit", 1, kAnyType},
    {112, 0x40000, "&Delete Inhibit", 1, kAnyType},
    {113, 0x20000, "Re&name Inhibit", 1, kAnyType},
    {115, 0x800000, "Don't Mi&grate", 4, kAnyType},
    {116, 0x2000000, "I&mmediate Compress", 4, kAnyType},
    {117, 0x8000000, "Don't C&ompress", 4, kAnyType},
    {120, 0x800, "Don't &Suballocate", 4, kAnyType},
    {118, 0x4000000, "File Compressed", 4, kAnyType, true},
    {119, 0x20000000, "Can't Compress", 4, kAnyType, true},
    {114, 0x400000, "File Migrated", 4, kAnyType, true},
};

// The boxes that the pages treat apart.
inline constexpr int kDirectoryDeleteInhibit = 101;
// These repeat control numbers from kDirectoryBoxes, and the compiler doesn't tie the two
// together. Whoever renumbers a row must change its constant too, or the special treatment lands
// on another box.
inline constexpr int kDirectoryRenameInhibit = 104;
inline constexpr int kDirectoryDontMigrate = 106;
inline constexpr int kDirectoryImmediateCompress = 107;
inline constexpr int kDirectoryDontCompress = 108;
// The same bond holds to kFileBoxes. Use these with file pages only: 103 is Read Only here but
// Purge on a directory page.
inline constexpr int kFileExecuteOnly = 102;
inline constexpr int kFileReadOnly = 103;
inline constexpr int kFileDeleteInhibit = 112;
inline constexpr int kFileRenameInhibit = 113;
inline constexpr int kFileDontMigrate = 115;
inline constexpr int kFileImmediateCompress = 116;
inline constexpr int kFileDontCompress = 117;
inline constexpr int kFileDontSuballocate = 120;

}  // namespace entry_attributes

namespace str {

// Titles of the pages.
inline constexpr int kEntryIdentificationPage = 465;
inline constexpr int kFactsPage = 466;
inline constexpr int kTrusteesOfFilePage = 467;
inline constexpr int kTrusteesOfDirectoryPage = 468;
inline constexpr int kAttributesPage = 469;
inline constexpr int kEffectiveRightsPage = 547;
inline constexpr int kNfsFilePage = 567;
inline constexpr int kNfsDirectoryPage = 568;

// Reading and writing.
inline constexpr int kCannotGetEntryRights = 498;
inline constexpr int kCannotInitIdentification = 920;
inline constexpr int kFileUnreadable = 541;
inline constexpr int kDirectoryUnreadable = 542;
inline constexpr int kNoModifyRightsOnFile = 543;
inline constexpr int kNoModifyRightsOnDirectory = 544;
inline constexpr int kCannotSaveDirectoryAttributes = 503;
inline constexpr int kCannotSaveFileAttributes = 507;

}  // namespace str

namespace help {

inline constexpr HelpContext kDirectoryIdentification{30011};
inline constexpr HelpContext kFileIdentification{30015};
inline constexpr HelpContext kDirectoryFacts{30013};
inline constexpr HelpContext kFileFacts{30016};
inline constexpr HelpContext kDirectoryAttributes{30014};
inline constexpr HelpContext kNewDirectoryAttributes{30023};
inline constexpr HelpContext kFileAttributes{30017};
inline constexpr HelpContext kNewFileAttributes{30024};
inline constexpr HelpContext kNfsDirectory{30040};
inline constexpr HelpContext kNfsFile{30041};

}  // namespace help

namespace directory_facts {

inline constexpr int kTemplate = 2002;
inline constexpr int kAvailable = 101;
inline constexpr int kRestrict = 102;
// Meant for at most kLimitLength digits. Nine digits end at 999,999,999, which a signed 32-bit
// integer holds; ten digits could pass its limit of 2,147,483,647.
inline constexpr int kLimit = 103;
inline constexpr int kCreatedDate = 104;
inline constexpr int kCreatedTime = 105;
inline constexpr int kOwner = 106;
inline constexpr int kOwnerBrowse = 107;
inline constexpr int kModifiedDate = 108;
inline constexpr int kModifiedTime = 109;
inline constexpr int kArchivedDate = 110;
inline constexpr int kArchivedTime = 111;
inline constexpr int kArchiver = 112;
inline constexpr int kArchiverBrowse = 113;
inline constexpr int kLimitLabel = 114;
inline constexpr int kKilobytesLabel = 115;
inline constexpr int kIncrements = 116;
inline constexpr int kAvailableUnit = 117;
/// In digits.
inline constexpr int kLimitLength = 9;

}  // namespace directory_facts

namespace file_facts {

// Names shared with directory_facts have other values here: kOwner is 104, not 106, and
// kArchivedTime is 112, not 111. Code that serves both pages must take the numbers from the right
// namespace.
inline constexpr int kTemplate = 2004;
inline constexpr int kSize = 101;
inline constexpr int kCreatedDate = 102;
inline constexpr int kCreatedTime = 103;
inline constexpr int kOwner = 104;
inline constexpr int kOwnerBrowse = 105;
inline constexpr int kModifiedDate = 106;
inline constexpr int kModifiedTime = 107;
inline constexpr int kModifier = 108;
inline constexpr int kModifierBrowse = 109;
inline constexpr int kAccessedDate = 110;
inline constexpr int kArchivedDate = 111;
inline constexpr int kArchivedTime = 112;
inline constexpr int kArchiver = 113;
inline constexpr int kArchiverBrowse = 114;
inline constexpr int kSearchMode = 115;
inline constexpr int kSearchModeLabel = 116;
inline constexpr int kSizeUnit = 117;

/// The modes of the list, in its order; each has its text under the string of the same index
/// from kFirstSearchMode on.
inline constexpr std::uint8_t kSearchModes[] = {0, 1, 2, 3, 5, 7};

}  // namespace file_facts

namespace str {

// These values interleave with those of trustees.h, which has 494 and 496 around the 495 below.
// Check the other headers before taking a number that looks free.
inline constexpr int kCannotInitDirectoryFacts = 497;
inline constexpr int kCannotSaveDirectoryFacts = 495;
inline constexpr int kCannotInitFileFacts = 506;
inline constexpr int kCannotSaveFileFacts = 505;
inline constexpr int kLimitTooLarge = 515;
inline constexpr int kLimitDigitsOnly = 1044;
// Directories have owner before archiver, files archiver before owner, so a file's string can't be
// found by adding a fixed offset to the directory's.
inline constexpr int kDirectoryOwnerGone = 529;
inline constexpr int kDirectoryArchiverGone = 530;
inline constexpr int kFileArchiverGone = 531;
inline constexpr int kFileOwnerGone = 532;
inline constexpr int kFileModifierGone = 533;
// Base of six strings, 470 to 475, one for each entry of kSearchModes. Add the index, not the
// mode: mode 5 has index 4, so its text is 474. A seventh mode would run into 476, which is
// kSortByFileName in salvage.h.
inline constexpr int kFirstSearchMode = 470;

}  // namespace str

namespace nfs_page {

inline constexpr int kTemplate = 2006;

// Pairs a control with a field by name, so one loop over kFields can serve the page. The pointer
// refers to a string literal, which lives as long as the program and is not to be freed.
struct FieldEdit {
    int edit;
    const char* field;
};

/// Each edit and the field that it shows.
inline constexpr FieldEdit kFields[] = {
    {101, "UID Name"},        {102, "UID"},  {103, "GID Name"}, {104, "GID"}, {105, "Mode"},
    {106, "Number of Links"}, {107, "Name"},
};
// Kept out of kFields, so a loop over that table doesn't reach this edit or its label; both need
// handling of their own.
inline constexpr int kSymbolicLinkEdit = 108;
inline constexpr int kSymbolicLinkLabel = 109;

}  // namespace nfs_page
