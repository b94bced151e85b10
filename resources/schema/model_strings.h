/*
 * Numbers the messages that the models share, grouped by the operation that fails. A caller passes
 * the number, and model_strings.cpp holds the text. The groups are not continuous ranges: 612
 * between kRequestFailed and kObjectNotRead, for instance, belongs to the shared strings, so a
 * range test on these numbers would be wrong.
 */
#pragma once

// The strings of the attribute lists and of what every class's model does.

namespace str {

inline constexpr int kConsoleName = 2;
inline constexpr int kOperationMayFail = 609;
// Differs from kOperationMayFail only in not calling the error unknown.
inline constexpr int kRequestFailed = 611;
inline constexpr int kCannotAllocateBuffer = 617;
inline constexpr int kModelNotFound = 621;
inline constexpr int kInsufficientRights = 634;

// Protocols.
inline constexpr int kProtocolIpx = 128;
// The protocols run without a gap from 128 to 133, and 127 is already kEveryoneGroup in
// class_strings.h.
inline constexpr int kProtocolAppleTalk = 129;
inline constexpr int kProtocolSdlc = 130;
inline constexpr int kProtocolEthernet = 131;
inline constexpr int kProtocolIp = 132;
inline constexpr int kProtocolOsi = 133;

// Reading.
inline constexpr int kObjectMayBeDeleted = 577;
inline constexpr int kCannotReadReply = 610;
// The plainest of the three: it gives no cause, while kObjectMayBeDeleted suggests deletion or
// missing rights.
inline constexpr int kObjectNotRead = 613;

// Creating and renaming.
inline constexpr int kObjectNameTaken = 578;
inline constexpr int kIllegalObjectName = 579;
inline constexpr int kObjectNotRenamed = 615;
inline constexpr int kObjectBeingMoved = 978;
// Concerns the whole distinguished name, so a short name can still cause it: 20 characters under a
// container whose own name takes 250 go past 256.
inline constexpr int kFullNameTooLong = 1018;

// Writing.
inline constexpr int kDuplicateValue = 580;
inline constexpr int kObjectNotModified = 614;
inline constexpr int kPropertyNeedsObject = 632;
// Only a heading; the entries themselves must be appended.
inline constexpr int kInvalidEntries = 633;
inline constexpr int kMandatoryProperty = 723;
inline constexpr int kNoRightToModifyObject = 725;
inline constexpr int kTooManyChanges = 983;
// Tells the user that nothing was saved and that the entries are still in the window, so it may be
// shown only where both are true.
inline constexpr int kChangedElsewhere = 1960;

// Streams.
inline constexpr int kCannotOpenScript = 624;
inline constexpr int kCannotReadScript = 625;
inline constexpr int kCannotWriteScript = 626;
inline constexpr int kCannotCloseScript = 627;
// Says that part of the old script may remain. If 300 bytes are written over a script of 500 and
// the file cannot then be shortened, the last 200 old bytes stay behind.
inline constexpr int kCannotTruncateScript = 629;
// The counterpart of kChangedElsewhere for a login script; it speaks only of the changes to the
// script.
inline constexpr int kStreamChangedElsewhere = 1961;

// Passwords.
inline constexpr int kPasswordNotChanged = 623;
inline constexpr int kPasswordNotUnique = 677;
// The password failures each have a text of their own; kPasswordNotChanged is the one that gives
// no reason.
inline constexpr int kPasswordTooShort = 678;
inline constexpr int kPasswordInvalid = 679;
inline constexpr int kPasswordExpired = 680;

// User templates.
inline constexpr int kConfirmInheritTemplate = 721;
// A short title, in contrast to kConfirmInheritTemplate, which is a question completed by the
// container's name.
inline constexpr int kCreateUserTemplate = 722;

}  // namespace str
