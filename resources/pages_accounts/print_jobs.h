/*
 * Names the controls, pictures, texts and help topics through which code works with the page and
 * its editor. The page and the editor each have a namespace, so both can have a kTemplate. The str
 * and help namespaces are shared with other headers, so names there must be unique among them all.
 */
#pragma once

// The templates, controls, strings and help topics of the print job configurations page and of
// its editor.

#include "resources/help_context.h"
#include "resources/shared_strings.h"

namespace print_jobs_page {

inline constexpr char kTemplate[] = "PRTJOBCONFIG";

/// Also the column titles.
inline constexpr int kGrid = 130;
inline constexpr int kModify = 131;
inline constexpr int kNew = 132;
inline constexpr int kDelete = 133;
inline constexpr int kDefault = 134;

inline constexpr char kDefaultPicture[] = "PrinterSmall";
inline constexpr char kBlankPicture[] = "InvisibleSmall";

}  // namespace print_jobs_page

namespace print_job_editor {

inline constexpr char kTemplate[] = "PRTJOBDETAILS";

inline constexpr int kCopies = 101;
inline constexpr int kFileContents = 102;
inline constexpr int kTabSize = 103;
inline constexpr int kFormFeed = 104;
inline constexpr int kNotify = 105;
inline constexpr int kLocalPrinter = 106;
inline constexpr int kAutoEnd = 107;
// Labels with a number of their own can be reached by code, for instance to be disabled together
// with their field.
inline constexpr int kDestinationLabel = 108;
inline constexpr int kDestination = 109;
inline constexpr int kDevice = 110;
inline constexpr int kMode = 111;
inline constexpr int kForm = 112;
inline constexpr int kPrintBanner = 113;
inline constexpr int kBannerName = 114;
inline constexpr int kBannerFile = 115;
inline constexpr int kEnableTimeout = 116;
inline constexpr int kTimeout = 117;
inline constexpr int kName = 118;
inline constexpr int kTabSizeLabel = 119;
inline constexpr int kBannerNameLabel = 120;
inline constexpr int kBannerFileLabel = 121;
inline constexpr int kTimeoutLabel = 122;
// Not IDOK, so the dialog's code must handle this number itself; Cancel does use the standard
// IDCANCEL.
inline constexpr int kOk = 135;
inline constexpr int kHelp = 137;
inline constexpr int kBrowse = 202;

}  // namespace print_job_editor

namespace str {

inline constexpr int kPrintJobConfiguration = 729;
inline constexpr int kNoDefinition = 831;
inline constexpr int kEnterConfigurationName = 832;
inline constexpr int kTextContents = 833;
inline constexpr int kByteStream = 834;
inline constexpr int kEnterPrinterOrQueue = 835;
inline constexpr int kPrinterOrQueueNotFound = 836;
inline constexpr int kCannotWriteJob = 837;
inline constexpr int kCannotReadJob = 838;
inline constexpr int kCannotDeleteJob = 839;
inline constexpr int kCannotSetDefaultJob = 840;
inline constexpr int kDuplicateJobName = 841;
inline constexpr int kNumberOutOfRange = 1087;
// Warns that any change upgrades the database to the newer format, so it is of use only before the
// first write.
inline constexpr int kOldJobStore = 1099;
inline constexpr int kOldJobStoreReaders = 1100;
/// Ours, where a text does not fit the field that keeps it.
inline constexpr int kJobTextTooLong = 843;
// Tells the user that the save was held back and the entries are still shown, so the editor must
// stay open after it.
inline constexpr int kJobChangedElsewhere = 844;

}  // namespace str

namespace help {

inline constexpr HelpContext kPrintJobs{14519};
inline constexpr HelpContext kNewPrintJob{14520};
inline constexpr HelpContext kModifyPrintJob{14521};

}  // namespace help
