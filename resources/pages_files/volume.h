/*
 * Gives the template names, control numbers, strings and help contexts for creating a volume's
 * object, showing its details and limiting a user's space on it. The templates here go by name,
 * not by number as those of files and directories do. The identification page also has a table of
 * fields, each joining a caption, an attribute name and a control number. The details pages number
 * their controls in separate ranges, from 201 up to 396, so a number points to one page.
 */
#pragma once

// The creation dialog of a volume's object, its details window's pages and the dialog that limits
// a user's space on it.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace volume_create {

inline constexpr char kTemplate[] = "DIALOGVOLUME";
inline constexpr int kHostServer = 101;
inline constexpr int kBrowseServer = 102;
inline constexpr int kPhysicalVolume = 103;

}  // namespace volume_create

namespace volume_identification {

inline constexpr char kTemplate[] = "VolumeIDENTIFY";
inline constexpr int kHostServer = 204;
inline constexpr int kVersion = 205;
inline constexpr int kHostVolume = 207;

// The second argument is the attribute's name and not shown text, so it must not be translated or
// reworded with the caption. Only Location sets a maximum length, 128; the others keep the
// defaults of the options. A new field must keep clear of 204, 205 and 207, which are taken above.
inline constexpr Field kFields[] = {
    MultiValued("Other &Name:", "CN", 201),
    MultiValued("&Location:", "L", 210, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 213),
    MultiValued("&Organization:", "O", 216),
};

}  // namespace volume_identification

namespace volume_statistics {

inline constexpr char kTemplate[] = "VolumeFACTS";
// A window class, which must be registered before the dialog is created; otherwise Windows can't
// create the control and by default the whole dialog fails.
inline constexpr char kPieClass[] = "NSPieGraphControl";

inline constexpr int kRemovable = 301;
inline constexpr int kSpacePie = 303;
inline constexpr int kTotalSpace = 304;
inline constexpr int kFreeSpace = 305;
inline constexpr int kEntriesPie = 307;
inline constexpr int kTotalEntries = 308;
inline constexpr int kFreeEntries = 309;
inline constexpr int kBlockSize = 310;
inline constexpr int kFeatures = 311;
inline constexpr int kNameSpaces = 312;
inline constexpr int kMigratedCount = 313;
inline constexpr int kMigratedSize = 314;
inline constexpr int kCompressedCount = 315;
inline constexpr int kUncompressedSize = 316;
inline constexpr int kCompressedSize = 317;
inline constexpr int kCompression = 318;
inline constexpr int kDeletedCount = 319;
inline constexpr int kUnpurgeableSize = 321;
inline constexpr int kPurgeableSize = 322;

// No fixed offset leads from a value to its label, because each group box takes a number in
// between: kFeatures is 311 and its label 351, 40 apart, but kMigratedCount is 313 and its label
// 354, 41 apart, and kPurgeableSize is 322 and its label 365, 43 apart. Pair them by name.
inline constexpr int kFeaturesLabel = 351;
inline constexpr int kNameSpacesLabel = 352;
inline constexpr int kMigratedGroup = 353;
inline constexpr int kMigratedCountLabel = 354;
inline constexpr int kMigratedSizeLabel = 355;
inline constexpr int kCompressedGroup = 356;
inline constexpr int kCompressedCountLabel = 357;
inline constexpr int kUncompressedSizeLabel = 358;
inline constexpr int kCompressedSizeLabel = 359;
inline constexpr int kCompressionLabel = 360;
inline constexpr int kDeletedGroup = 361;
inline constexpr int kDeletedCountLabel = 362;
inline constexpr int kUnpurgeableSizeLabel = 364;
inline constexpr int kPurgeableSizeLabel = 365;

}  // namespace volume_statistics

namespace volume_dates {

inline constexpr char kTemplate[] = "VolumeDATES";
inline constexpr int kCreatedOn = 325;
inline constexpr int kCreatedAt = 326;
inline constexpr int kOwner = 327;
inline constexpr int kBrowseOwner = 328;
inline constexpr int kModifiedOn = 329;
inline constexpr int kModifiedAt = 330;
inline constexpr int kArchivedOn = 331;
inline constexpr int kArchivedAt = 332;
inline constexpr int kArchiver = 333;
inline constexpr int kBrowseArchiver = 334;
// Modified, archived and archiver have numbered labels, so code can hide or disable these together
// with their values. There is no such number for the created and owner labels.
inline constexpr int kModifiedLabel = 335;
inline constexpr int kArchivedLabel = 336;
inline constexpr int kArchiverLabel = 337;

}  // namespace volume_dates

namespace volume_space {

// Two templates for the space page, one for the bindery and one for the directory. The control
// numbers below are given once and not per template.
inline constexpr char kBinderyTemplate[] = "VolumeSPACE_BINDERY";
inline constexpr char kDirectoryTemplate[] = "VolumeSPACE_ZRT";
/// Also the column titles.
inline constexpr int kGrid = 390;
inline constexpr int kModify = 392;
inline constexpr int kSearchContext = 394;
inline constexpr int kBrowseContext = 395;
inline constexpr int kSubtree = 396;

}  // namespace volume_space

namespace volume_restriction {

inline constexpr char kTemplate[] = "VOLUMEMODREST";
// Falls in the gap between kModify, 392, and kSearchContext, 394, of volume_space, though it
// belongs to another dialog.
inline constexpr int kHelp = 393;
inline constexpr int kUser = 401;
inline constexpr int kInUse = 402;
inline constexpr int kLimitLabel = 403;
inline constexpr int kLimited = 404;
inline constexpr int kLimit = 405;

}  // namespace volume_restriction

namespace str {

// The display names of the attributes "Host Resource Name" and "Host Server".
inline constexpr int kVolumeLabel = 162;
inline constexpr int kHostServerLabel = 163;
inline constexpr int kRemovableVolume = 649;
inline constexpr int kFixedVolume = 650;
// Units are strings of their own, apart from the numbers, so a value and its unit must be chosen
// together.
inline constexpr int kMegabytes = 651;
inline constexpr int kKilobytes = 652;
inline constexpr int kPercent = 653;
inline constexpr int kUnlimited = 654;
inline constexpr int kStatisticsPage = 668;
inline constexpr int kDatesPage = 669;
inline constexpr int kSpaceLimitsPage = 670;
inline constexpr int kRootTrusteesPage = 671;
inline constexpr int kRootAttributesPage = 672;
inline constexpr int kInvalidRestriction = 728;
inline constexpr int kNotAnObjectName = 1061;
inline constexpr int kHostServerAdvice = 1086;
inline constexpr int kVolumeNotMounted = 1098;

}  // namespace str

namespace help {

inline constexpr HelpContext kCreateVolume{11800};
inline constexpr HelpContext kVolumeIdentification{21800};
inline constexpr HelpContext kVolumeStatistics{21801};
inline constexpr HelpContext kVolumeDates{21802};
inline constexpr HelpContext kVolumeSpaceBindery{21803};
inline constexpr HelpContext kVolumeRestriction{21804};
// The two space pages aren't neighbours: 21803 is the bindery page, 21804 the restriction dialog
// and 21805 this one.
inline constexpr HelpContext kVolumeSpaceDirectory{21805};

}  // namespace help
