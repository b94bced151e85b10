/*
 * Names the templates, controls, texts and help topics of the queue's windows, so that the layouts
 * and the code behind the windows use the same numbers. Each window has its own namespace, which
 * lets names such as kTemplate and kPlace recur with different values. The namespaces str and help
 * are different: printers.h adds to them as well, so a name there must be unique across the
 * headers that are included together.
 */
#pragma once

// The print queue's creation dialog with its server and queue chooser, its details window's pages
// and its job editor.

#include "resources/help_context.h"
#include "resources/pagectl/field_table.h"

namespace create_queue {

inline constexpr char kTemplate[] = "DIALOGQUEUE";
// Holds a volume or a server and queue, depending on which of the two radio buttons is set.
inline constexpr int kPlace = 101;
// The lower id of the radio pair, although the layout shows this button second. A call that takes
// a range of ids, such as CheckRadioButton, needs 232 as its first and 233 as its last.
inline constexpr int kReference = 232;
inline constexpr int kDirectoryQueue = 233;
inline constexpr int kPlaceLabel = 234;
inline constexpr int kBrowse = 302;

}  // namespace create_queue

namespace server_queue {

inline constexpr char kTemplate[] = "DIALOG_SERVER_QUEUE";
inline constexpr int kPath = 2680;
inline constexpr int kServers = 2681;
inline constexpr int kQueues = 2682;
inline constexpr int kAttachedOnly = 2684;
// Help has the id 271 in each window of this header that names it, so one number can be handled
// alike in all of them.
inline constexpr int kHelp = 271;

}  // namespace server_queue

namespace queue_login {

inline constexpr char kTemplate[] = "DIALOG_SQ_LOGIN";
inline constexpr int kServer = 2687;
inline constexpr int kUser = 2688;
inline constexpr int kPassword = 2689;
inline constexpr int kHelp = 271;

}  // namespace queue_login

namespace queue_identification {

inline constexpr char kTemplate[] = "QueueIDENTIFY";
/// Of a queue that stands for one of an older server.
inline constexpr char kReferenceTemplate[] = "F6QueueIDENTIFY";

/// The volume, or the server and queue.
inline constexpr int kPlace = 150;

// Each row ties a caption to a directory attribute and a control id. The attribute names are keys,
// not texts for the user, so they must not be translated or reworded. The ids match those of the
// printer's table except for the description, which is 204 here and 207 there.
inline constexpr Field kIdentification[] = {
    MultiValued("Other &Name:", "CN", 201),
    Description("&Description:", "Description", 204, {.maxLength = 255}),
    MultiValued("&Location:", "L", 210, {.maxLength = 128}),
    MultiValued("De&partment:", "OU", 213),
    MultiValued("&Organization:", "O", 216),
};

inline constexpr int kUsersSubmit = 229;
inline constexpr int kServersService = 230;
inline constexpr int kServersAttach = 231;

}  // namespace queue_identification

namespace queue_assignments {

inline constexpr char kTemplate[] = "Q_CONNECTION";
inline constexpr int kPrintServers = 4992;
inline constexpr int kPrinters = 4993;

}  // namespace queue_assignments

namespace job_list {

inline constexpr char kTemplate[] = "JOB_LIST";
inline constexpr int kDetails = 2671;
inline constexpr int kHold = 2672;
inline constexpr int kResume = 2673;
inline constexpr int kDelete = 2674;
/// Also the column titles.
inline constexpr int kGrid = 2675;
inline constexpr int kQueueName = 2676;
inline constexpr int kCount = 2677;
inline constexpr int kHelp = 271;

}  // namespace job_list

namespace job_details {

// The ids of this dialog run from 4096 to 4130 without a gap, but not in the order on the screen,
// so a new control can take 4131 wherever it stands.
inline constexpr char kTemplate[] = "JOBDTL";
inline constexpr int kClient = 4096;
inline constexpr int kName = 4097;
inline constexpr int kNumber = 4098;
inline constexpr int kCopies = 4099;
// Forms a pair with kByteStream, yet the ids are not neighbors: the range from 4100 to 4118 also
// covers check boxes such as kBannerBox and kNotify. Set the two buttons one by one, not by a
// range.
inline constexpr int kText = 4100;
inline constexpr int kTabSize = 4101;
inline constexpr int kPosition = 4102;
inline constexpr int kBannerName = 4103;
inline constexpr int kDescription = 4104;
inline constexpr int kBannerBox = 4105;
inline constexpr int kNameLabel = 4106;
inline constexpr int kBannerNameLabel = 4107;
inline constexpr int kTabSizeLabel = 4108;
inline constexpr int kFileSize = 4109;
inline constexpr int kNotify = 4110;
inline constexpr int kFormFeed = 4111;
inline constexpr int kEntryDate = 4112;
inline constexpr int kEntryTime = 4113;
inline constexpr int kStatus = 4114;
inline constexpr int kUserHold = 4115;
inline constexpr int kOperatorHold = 4116;
inline constexpr int kDefer = 4117;
inline constexpr int kByteStream = 4118;
inline constexpr int kContents = 4119;
inline constexpr int kTargetDate = 4120;
inline constexpr int kTargetTime = 4121;
inline constexpr int kTargetDateLabel = 4122;
inline constexpr int kTargetTimeLabel = 4123;
inline constexpr int kEntryDateLabel = 4124;
inline constexpr int kEntryTimeLabel = 4125;
inline constexpr int kPositionLabel = 4126;
inline constexpr int kCopiesLabel = 4127;
inline constexpr int kForm = 4128;
inline constexpr int kFormLabel = 4129;
/// Shown below the form when the user may not read the printer forms.
inline constexpr int kFormUnreadable = 4130;
inline constexpr int kHelp = 271;

}  // namespace job_details

namespace str {

inline constexpr int kJobListPage = 250;
inline constexpr int kServerAndQueueLabel = 1030;
inline constexpr int kQueueVolumeLabel = 1031;
inline constexpr int kLoginRefused = 5763;
inline constexpr int kCannotGrantQueueRights = 5760;
inline constexpr int kCannotFindQueueServer = 5761;
inline constexpr int kCannotSetOperatorFlags = 2727;

// A job's state in the list.
inline constexpr int kJobReady = 733;
inline constexpr int kJobHeld = 734;
inline constexpr int kJobActive = 735;
inline constexpr int kJobAdding = 736;

// The job editor's status line.
inline constexpr int kJobWaiting = 737;
inline constexpr int kJobDeferred = 738;
inline constexpr int kJobOperatorHold = 739;
inline constexpr int kJobUserHold = 740;
// A text of its own, since the user's hold and the operator's can be set at the same time.
inline constexpr int kJobBothHolds = 741;
inline constexpr int kJobBeingServiced = 742;
inline constexpr int kJobRemoved = 743;
inline constexpr int kUnknownClient = 744;

// printers.h uses 745 and 747 to 752, which lie between kUnknownClient and this number. Look
// through both headers before taking a free one.
inline constexpr int kNoQueueTimer = 753;
inline constexpr int kNoRightToExamineJob = 754;
inline constexpr int kCannotReadQueueJob = 755;
inline constexpr int kCannotReadQueueId = 756;
inline constexpr int kCannotChangeJob = 5764;
inline constexpr int kQueueJobTextTooLong = 5762;

}  // namespace str

namespace help {

// These numbers interleave with the ones in printers.h, which has 14003 and 14006 to 14017.
// HelpContext is a type of its own, so a topic is not just another int like the control and text
// ids.
inline constexpr HelpContext kCreateQueue{14002};
inline constexpr HelpContext kQueueIdentification{14005};
inline constexpr HelpContext kQueueAssignments{14023};
inline constexpr HelpContext kJobList{14024};
inline constexpr HelpContext kJobDetails{14025};
inline constexpr HelpContext kQueueOperators{14026};
inline constexpr HelpContext kQueueUsers{14027};
inline constexpr HelpContext kServerAndQueue{14028};
inline constexpr HelpContext kQueueServerLogin{14029};

}  // namespace help
