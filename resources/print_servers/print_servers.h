/*
 * Names the dialog templates of the print server, the controls inside them, and the strings and
 * help topics that go with them. Each dialog has a namespace of its own, so kTemplate, kHelp,
 * kStatus and kDelete can recur and callers must qualify them. Control numbers need to be unique
 * only within one template: 273 is kChangePassword in one dialog and kAdd in another. The str and
 * help namespaces are different, because other headers add to them too, so a name used here must
 * not be defined again there. Everything is inline constexpr, so many source files can include it
 * and share one definition.
 */
#pragma once

// The print server's creation dialog, its details window's pages and their small dialogs.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"
#include "resources/print_common/name_pages.h"
#include "resources/print_common/print_layout.h"
#include "resources/shared_strings.h"

namespace create_print_server {

// This text is what joins the code to the dialog resource, so it must match the name the resource
// is defined under. The compiler cannot notice a difference.
inline constexpr char kTemplate[] = "DIALOGPRINT_SERVER";

}  // namespace create_print_server

namespace print_server_identification {

// The page behind this template uses two sets of control numbers: those in kIdentification, from
// 201 to 226, and the four constants below it, from 270 to 273. A new control must avoid both.
inline constexpr char kTemplate[] = "PS_IDENTIFY";

// Each row ties a label to a directory attribute and a control number. The label may be reworded,
// but the second text is the attribute's name and has to stay as the directory knows it. The
// ampersand marks the access key; the seven rows use V, N, A, D, L, P and O, so a new label needs
// another letter. Options not written in a row keep their defaults: the first row limits its text
// to 48, while the CN row sets no limit of its own.
inline constexpr Field kIdentification[] = {
    SingleValued("Ad&vertising Name:", "SAP Name", 226, {.maxLength = 48}),
    MultiValued("Other &Name:", "CN", 201),
    SteppedValues("Network &Address:", "Network Address", 222, {.syntax = Syntax::kNetAddress}),
    Description("&Description :", "Description", 204, {.maxLength = 255}),
    MultiValued("&Location:", "L", 210, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 213),
    MultiValued("&Organization:", "O", 216),
};

inline constexpr int kVersion = 272;
// 271 is the help button in three of the dialogs below, but the status here, so code that handles
// 271 must know which dialog it serves.
inline constexpr int kStatus = 271;
inline constexpr int kUnload = 270;
inline constexpr int kChangePassword = 273;

}  // namespace print_server_identification

namespace print_server_assignments {

inline constexpr char kTemplate[] = "PS_CONNECTION";
/// Also the column titles.
inline constexpr int kGrid = 301;
inline constexpr int kAdd = 273;
// The numbers are not consecutive: 274 lies unused between kAdd and kDelete, so one cannot be
// computed from the other.
inline constexpr int kDelete = 275;
inline constexpr int kPrinterNumber = 304;
/// Shown beside the empty grid when the user may not read the assignments.
inline constexpr int kUnreadable = 306;

}  // namespace print_server_assignments

namespace printer_number {

inline constexpr char kTemplate[] = "PS_PNUM_EDIT";
// 305 falls between the grid page's 304 and 306 but belongs to this dialog, so looking it up on
// the page would not find the field.
inline constexpr int kNumber = 305;
inline constexpr int kHelp = 271;

}  // namespace printer_number

namespace queue_option {

inline constexpr char kTemplate[] = "DIALOG_SQ_OPTION_BOX";
// The controls 2719, 2725 and 2726 surround the string numbers 2720 to 2724 further down. Controls
// and strings are numbered separately in Windows, so equal values would not clash, but a constant
// of one kind must not be passed where the other is wanted.
inline constexpr int kMessage = 2719;
inline constexpr int kConfigure = 2725;
inline constexpr int kDoNotConfigure = 2726;
inline constexpr int kContinue = 269;
inline constexpr int kHelp = 271;

}  // namespace queue_option

namespace confirm_unload {

inline constexpr char kTemplate[] = "PS_CONFIRM_DOWN";
// The two ways to unload have consecutive numbers, 2190 and 2191, apart from the dialog's help
// button.
inline constexpr int kImmediately = 2190;
inline constexpr int kAfterJobs = 2191;
inline constexpr int kHelp = 271;

}  // namespace confirm_unload

namespace print_server_audit {

inline constexpr char kTemplate[] = "PS_AUDIT";
inline constexpr int kEnable = 2361;
inline constexpr int kStatus = 2362;
inline constexpr int kLocation = 2363;
inline constexpr int kSize = 2364;
inline constexpr int kView = 2365;
inline constexpr int kDelete = 2366;
inline constexpr int kLog = 2367;
inline constexpr int kLimitKilobytes = 2368;
inline constexpr int kLimit = 2369;
inline constexpr int kMaximumJobs = 2371;
// The spin numbers have no fixed distance from the numbers of the fields they are named after:
// 2372 is 2368 plus 4, while 2373 is 2371 plus 2. Pair them by name, not by arithmetic.
inline constexpr int kLimitKilobytesSpin = 2372;
inline constexpr int kMaximumJobsSpin = 2373;

}  // namespace print_server_audit

namespace str {

inline constexpr int kPrintServerClass = 117;
inline constexpr int kAuditingLogPage = 251;

// The running print server's state, and what kind of program it is.
inline constexpr int kPrintServerRunning = 2176;
inline constexpr int kPrintServerGoingDown = 2177;
inline constexpr int kPrintServerDown = 2178;
inline constexpr int kPrintServerInitializing = 2179;
// The kinds of program start right after the last state, 2179, and end right before 2184. Neither
// run can grow in place, so a further state or kind needs a number from elsewhere.
inline constexpr int kPrintServerTypeUnknown = 2180;
inline constexpr int kPrintServerDosProgram = 2181;
inline constexpr int kPrintServerModule = 2182;
inline constexpr int kPrintServerValueAdded = 2183;
inline constexpr int kUnloadNeedsOperator = 2184;
inline constexpr int kCannotUnloadPrintServer = 2185;

inline constexpr int kRemovePrintServerPassword = 1101;

inline constexpr int kNoAuditDirectory = 2691;
inline constexpr int kInvalidPrintServerName = 2692;
// The next four alternate between an action and a state: enable, not enabled, disable, enabled.
// Take care not to show an action's text where a state is meant.
inline constexpr int kEnableAuditing = 2693;
inline constexpr int kAuditingNotEnabled = 2694;
inline constexpr int kDisableAuditing = 2695;
inline constexpr int kAuditingEnabled = 2696;
inline constexpr int kCannotCreateAuditHeader = 2697;
// Too many open files and denied access each have two strings, one for the audit header and one
// for the log. Choose by the file whose operation failed.
inline constexpr int kAuditHeaderTooManyFiles = 2698;
inline constexpr int kAuditHeaderDenied = 2699;
// The run jumps from 2699 to 2701 because 2700 is kWarningCaption in resources/shared_strings.h.
inline constexpr int kAuditLogMissing = 2701;
inline constexpr int kAuditLogTooManyFiles = 2702;
inline constexpr int kAuditLogDenied = 2703;
inline constexpr int kAuditLogNoMemory = 2704;
inline constexpr int kAuditLogPartly = 2705;
inline constexpr int kInformationCaption = 2706;
inline constexpr int kDeleteAuditLog = 2707;
inline constexpr int kDeleteAuditLogCaption = 2708;
inline constexpr int kCannotDeleteAuditLog = 2709;

inline constexpr int kCannotCheckQueues = 2720;
inline constexpr int kBinderyQueueReference = 2721;
inline constexpr int kCannotRemoveQueue = 2722;
inline constexpr int kNoMorePrinters = 2724;
inline constexpr int kPrinterNumberRange = 759;
// A printer number can be refused for two separate reasons, being out of range or being taken, and
// each has its own string. 757, just below, belongs to the shared strings.
inline constexpr int kPrinterNumberInUse = 758;

}  // namespace str

namespace help {

// Help topics are numbered apart from strings and controls. The list is not in numeric order,
// since 14034 stands before 14031, so look through all of it before adding a topic.
inline constexpr HelpContext kCreatePrintServer{14001};
inline constexpr HelpContext kPrintServerIdentification{14004};
inline constexpr HelpContext kPrintServerAssignments{14018};
inline constexpr HelpContext kPrintServerOperators{14019};
inline constexpr HelpContext kPrintServerUsers{14020};
inline constexpr HelpContext kConfirmUnload{14021};
inline constexpr HelpContext kPrinterNumber{14022};
inline constexpr HelpContext kConfigureQueue{14034};
inline constexpr HelpContext kPrintServerAudit{14031};
inline constexpr HelpContext kPrintServerPassword{14033};

}  // namespace help
