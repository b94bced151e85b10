/*
 * Numbers the strings that several libraries need, so that each can refer to them without
 * including another library's header. The wording is in shared_strings.cpp, and a number added
 * here needs a row there. Other headers add to the same namespace and fill the gaps between these
 * numbers, so both the name and the value of a new constant must be checked against them.
 */
#pragma once

// The strings that several libraries use. Each library's own are in its folder.

namespace str {

// Captions and names.
inline constexpr int kCaption = 51;
inline constexpr int kErrorCaption = 56;
// Far from the other captions: 2700 lies in the middle of the print server's audit messages.
inline constexpr int kWarningCaption = 2700;
inline constexpr int kUnknownObject = 61;
// The text is "..", the usual entry for going up one level, not a message.
inline constexpr int kUpLevel = 323;

// The modules that NFatalMsgDlg names.
inline constexpr int kBrowserModule = 581;
// The module names run from 581 to 588, and 589 follows at once with kControlLibraryMissing, so
// the run cannot be extended upward.
inline constexpr int kConsoleModule = 582;
inline constexpr int kDirectoryModule = 583;
inline constexpr int kFileSystemModule = 584;
inline constexpr int kObjectPagesModule = 585;
inline constexpr int kSearchModule = 586;
inline constexpr int kTrusteeModule = 587;
inline constexpr int kControlsModule = 588;

// The installation and the workstation.
inline constexpr int kLibraryMissing = 59;
// Needs seven arguments, where kLibraryMissing needs only the library's name.
inline constexpr int kWrongVersion = 74;
inline constexpr int kControlLibraryMissing = 589;
inline constexpr int kSpinLibraryMissing = 590;
inline constexpr int kCannotSaveSettings = 1019;
inline constexpr int kOutOfMemoryAdvice = 60;
inline constexpr int kOutOfMemory = 284;
// Has the same text as kOutOfMemory under a second number, so a change of wording has to be made
// twice.
inline constexpr int kOutOfMemoryInList = 325;
inline constexpr int kConsoleOutOfMemory = 488;

// Hints during a drag.
inline constexpr int kDropInvalidHere = 52;
// Warns that letting go cancels the drag, while kDropInvalidHere says that the object under the
// pointer accepts nothing.
inline constexpr int kDropOnEmpty = 53;

// The directory.
inline constexpr int kNoRightToReadTrustees = 281;
inline constexpr int kCannotListProperties = 295;
inline constexpr int kRightsObjectDeleted = 317;
inline constexpr int kDirectoryError = 324;
inline constexpr int kCannotListSubordinates = 326;
inline constexpr int kCannotReturnSelection = 327;
inline constexpr int kConfirmSearchFromRoot = 328;
// About the rights of the logged-in object itself; kCannotGetEffectiveRights names nobody.
inline constexpr int kCannotGetOwnRights = 331;
inline constexpr int kInvalidContext = 394;
inline constexpr int kCannotListVolumes = 425;
inline constexpr int kCannotGetContext = 437;
// For an object that may not be read at all, while kNoRightToReadTrustees covers only its trustee
// list.
inline constexpr int kNoRightToReadObject = 463;
inline constexpr int kCannotCreateObject = 612;
inline constexpr int kCannotGetLoginName = 618;
inline constexpr int kCannotGetEffectiveRights = 619;
inline constexpr int kCannotWriteValue = 687;
inline constexpr int kDisplayLimitExceeded = 811;
inline constexpr int kCannotSetContext = 842;
inline constexpr int kCannotReadTrusteesForAlias = 901;
// Reading the trustees of the original and writing them to the alias fail separately. The %s is
// the original object in the first text and the new alias in this one.
inline constexpr int kCannotWriteTrusteesToAlias = 902;
inline constexpr int kObjectNotFound = 1022;
// Says that nothing was saved, so it does not fit when part of the assignments has already been
// written.
inline constexpr int kTrusteeAddedElsewhere = 1962;
// Names one path through its %s and says only that this assignment was not saved, which leaves
// room for others that were.
inline constexpr int kTrusteePathAddedElsewhere = 1963;

// Files, accounting and queues.
inline constexpr int kEntryNotFound = 550;
inline constexpr int kInvalidDestination = 553;
// Takes an error code after the name; the text shows it in hexadecimal.
inline constexpr int kEntryNotCopied = 563;
inline constexpr int kCannotCreateFile = 1027;
// The general text for a failed installation; kCannotCreateAccounting in the accounting strings
// also names the operation that failed.
inline constexpr int kCannotInstallAccounting = 684;
inline constexpr int kInvalidChargeRate = 688;
inline constexpr int kTooManyChargeRates = 689;
inline constexpr int kCannotReadJobList = 757;
// For missing rights in particular; kCannotReadJobList gives no cause.
inline constexpr int kNoRightToReadJobList = 2711;

// Why a file cannot be deleted.
inline constexpr int kNotDeletedReadOnly = 1011;
// The five reasons share one sentence and differ only in the flag, each with a %s for the file's
// name. An entry with several flags needs the caller to choose one text, since none of them covers
// two.
inline constexpr int kNotDeletedInhibited = 1012;
inline constexpr int kNotDeletedSystem = 1081;
inline constexpr int kNotDeletedHidden = 1082;
inline constexpr int kNotDeletedTransactional = 1083;

// What the user has entered.
inline constexpr int kRetypePassword = 681;
inline constexpr int kAllFieldsRequired = 695;
// Covers two mistakes at once, invalid characters and a value that is too large, so it does not
// tell the user which one was made.
inline constexpr int kInvalidEntry = 696;
inline constexpr int kVolumeRequired = 708;
// Gives no rule for a valid name; kIllegalObjectName in the model strings explains the limits for
// directory objects.
inline constexpr int kInvalidName = 918;

}  // namespace str
