/*
 * Lays out the print queue's dialogs and pages as trees of controls and supplies the texts that
 * its windows show. A Dialog or Page pairs a template name from queues.h with a lambda that
 * returns the tree, and the control ids come from the namespace of the same window. A tree holds
 * captions, ids and sizes but no behavior, so the code that runs a window meets this layout only
 * through those names and numbers.
 */
#include "platform/resources/define.h"
#include "resources/controls/elements.h"
#include "resources/pagectl/elements.h"
#include "resources/print_common/name_pages.h"
#include "resources/print_queues/queues.h"

using namespace res;

namespace create_queue {
namespace {

// One edit serves both kinds of queue, so its caption has an id of its own and can be changed. The
// caption here is the same text as str::kQueueVolumeLabel, and str::kServerAndQueueLabel is the
// other one: keep the three in step.
const Dialog kCreate{kTemplate, "Create Print Queue", [] {
                         return CreationLayout(
                             {
                                 Radio{kDirectoryQueue, "Directory &Service Queue"},
                                 Radio{kReference, "&Reference a Bindery Queue"},
                                 Form{{"Print Queue &Name:", NewNameEdit()},
                                      {Label{kPlaceLabel, "Print Queue &Volume:"},
                                       Joined{Edit{kPlace}.Chars(44), BrowseButton(kBrowse)}}},
                             },
                             "Create &Another Print Queue");
                     }};

}  // namespace
}  // namespace create_queue

namespace server_queue {
namespace {

const Dialog kChooser{
    kTemplate, "Network Server and Queue", [] {
        // Each list's caption stands directly before the list, because Windows passes the access
        // key of a static text on to the next control.
        return Column{
            // A server's longest name and a queue's may make a path wider than any window: it
            // scrolls.
            Form{{"Server\\Queue:", LongValue{kPath}.Chars(48)}},
            Row{Column{"&Servers:", ListBox{kServers}.Chars(24).Lines(10).Tall()},
                Column{"&Queues:", ListBox{kQueues}.Chars(24).Lines(10).Tall()}},
            CheckBox{kAttachedOnly, "&List Only Attached Servers"},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace server_queue

namespace queue_login {
namespace {

// ES_PASSWORD makes the edit show a mask character in place of what is typed; the text read from
// it is still the real one.
const Dialog kLogin{
    kTemplate, "Server Login", [] {
        return Column{
            // Wide enough for a server's longest name in ordinary letters; one of wide letters
            // scrolls.
            Form{{"Server:", LongValue{kServer}.Chars(48)},
                 {"&User Name:", Edit{kUser}.Chars(32)},
                 {"&Password:", Edit{kPassword}.Chars(32).With(ES_PASSWORD)}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace queue_login

namespace queue_identification {
namespace {

// Builds the part that both identification pages share. Only the caption of kPlace differs, so
// code can fill either page through the same ids.
Element Names(const char* placeLabel) {
    Element form = FieldLayout(kIdentification,
                               Form{{"Name:", ObjectNameValue()}, {placeLabel, LongValue{kPlace}}});
    // Appended after the fields, so the row stands below the whole form.
    form.children.push_back(UnreadableFieldsRow());
    return form;
}

// The flags use the access keys J, S and A because the field table already takes N, D, L, P and O
// on this page.
const Page kIdentify{
    kTemplate, [] {
        return Column{
            Names("Volume:"),
            Group{"Operator Flags",
                  Column{CheckBox{kUsersSubmit, "Allow Users To Submit Print &Jobs"},
                         CheckBox{kServersService, "Allow Service By Current Print &Servers"},
                         CheckBox{kServersAttach, "Allow New Print Servers To &Attach"}}},
        };
    }};

// A reference gets no operator flags, so code for this page must not expect kUsersSubmit,
// kServersService or kServersAttach to exist.
const Page kReferenceIdentify{kReferenceTemplate, [] { return Names("Server\\Queue:"); }};

}  // namespace
}  // namespace queue_identification

namespace queue_assignments {
namespace {

// WS_HSCROLL alone shows no bar: a list box scrolls sideways only after LB_SETHORIZONTALEXTENT has
// given it an extent wider than itself.
const Page kAssignments{
    kTemplate, [] {
        return Column{
            "Authorized Print Servers:",
            ListBox{kPrintServers}.With(WS_HSCROLL).Chars(56).Lines(6).Wide().Tall(),
            "Printers Servicing Print Queue:",
            ListBox{kPrinters}.With(WS_HSCROLL).Chars(56).Lines(6).Wide().Tall(),
        };
    }};

}  // namespace
}  // namespace queue_assignments

namespace job_list {
namespace {

// The window class of the grid. It must be registered before the page is created, since Windows
// cannot create a control of an unknown class.
constexpr char kGridClass[] = "Club";

const Page kJobs{kTemplate, [] {
                     return Column{
                         Form{{"Print Queue:", Value{kQueueName}.Chars(48)},
                              {"Number of Jobs:", Value{kCount}.Chars(8)}},
                         Custom{kGridClass, kGrid}.Chars(80).Lines(12).Wide().Tall(),
                         Buttons{Button{kDetails, "Job De&tails..."}, Button{kHold, "Hold &Job"},
                                 Button{kResume, "&Resume"}, Button{kDelete, "&Delete"}},
                     };
                 }};

// The titles are stored under the grid's own id, and their order is the order of the columns: a
// new one in the middle shifts the cells after it.
const ColumnTitles kTitles{kGrid, {"Seq", "Job Name", "Description", "Form", "Status", "Job ID"}};

}  // namespace
}  // namespace job_list

namespace job_details {
namespace {

// Two characters more than the digits leave some room around the number: 5 digits give an edit of
// 7, and 2 digits one of 4.
Element Number(int id, int digits) {
    return Row{Edit{id}.Chars(digits + 2).Fixed(), Space{}};
}

// The left half of the job editor. The status has two lines of 36 characters because its texts can
// be longer than one: "Print job will be serviced at the target date and time" has 54. Captions
// with ids can be reached together with the edits that they describe.
const Element kJob = Column{
    Form{
        {"Print Job:", Value{kNumber}.Chars(10)},
        {"File Size:", Value{kFileSize}.Chars(12)},
        {"Client:", Value{kClient}.Chars(36)},
        {"&Description:", Edit{kDescription}.Chars(36)},
        {"Status:", Text{kStatus, ""}.Chars(36).Lines(2)},
    },
    CheckBox{kUserHold, "&User Hold:"},
    CheckBox{kOperatorHold, "Opera&tor Hold:"},
    Form{
        {Label{kPositionLabel, "Ser&vice Sequence:"}, Number(kPosition, 5)},
        {Label{kCopiesLabel, "Number of &Copies:"}, Number(kCopies, 5)},
    },
    Group{"File Contents",
          Column{Radio{kByteStream, "B&yte Stream"}, Radio{kText, "Te&xt"},
                 Form{{Label{kTabSizeLabel, "Tab &Size:"}, Number(kTabSize, 2)}}},
          kContents},
    CheckBox{kFormFeed, "Fo&rm Feed"},
    CheckBox{kNotify, "&Notify When Job is Printed"},
};

// The right half. Its access keys must differ from those of the left half too, as both end up in
// one dialog.
const Element kPrinting = Column{
    Form{
        {Label{kEntryDateLabel, "Entry Date:"}, DateSpin(kEntryDate)},
        {Label{kEntryTimeLabel, "Entry Time:"}, TimeSpin(kEntryTime)},
        {Label{kFormLabel, "F&orm:"}, DropList{kForm}.Chars(16)},
    },
    Text{kFormUnreadable, "You may not read the printer forms, so the job's form cannot be shown."}
        .Chars(30)
        .Lines(2),
    Group{"Banner",
          Column{CheckBox{kBannerBox, "&Print Banner"},
                 Form{{Label{kNameLabel, "N&ame:"}, Edit{kName}.Chars(15)},
                      {Label{kBannerNameLabel, "&Banner Name:"}, Edit{kBannerName}.Chars(15)}}}},
    Group{"Deferred Printing",
          Column{CheckBox{kDefer, "De&fer Printing"},
                 Form{{Label{kTargetDateLabel, "Target Date:"}, DateSpin(kTargetDate)},
                      {Label{kTargetTimeLabel, "Target Time:"}, TimeSpin(kTargetTime)}}}},
};

// kJob and kPrinting stand above this object because objects of one source file are initialized in
// the order of their definitions; a dialog placed before them could lay out empty halves. With
// Help, the sixteen access keys of the dialog are all different.
const Dialog kDialog{
    kTemplate, "Print Job Detail", [] {
        return Column{
            Row{kJob, kPrinting},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace job_details

namespace {

// None of these texts has a placeholder, so they can be shown as they stand. An ampersand marks an
// access key in the two captions, and a doubled backslash in the source is a single one on the
// screen.
const Strings kStrings{
    {str::kAssignmentsPage, "Assignments"},
    {str::kJobListPage, "Job List"},
    {str::kServerAndQueueLabel, "&Server\\Queue:"},
    {str::kQueueVolumeLabel, "Print Queue &Volume:"},
    {str::kLoginRefused, "The server did not accept the user name and password."},
    {str::kCannotGrantQueueRights,
     "The print queue has been created, but the rights to see it could not be granted."},
    {str::kCannotFindQueueServer,
     "The server named before the \"\\\" cannot be reached. Choose the server and queue again."},
    {str::kCannotSetOperatorFlags, "Could not set the queue operator flags."},
    {str::kJobReady, "Ready"},
    {str::kJobHeld, "Held"},
    {str::kJobActive, "Active"},
    {str::kJobAdding, "Adding"},
    {str::kJobWaiting, "Print job is ready and waiting for the print server"},
    {str::kJobDeferred, "Print job will be serviced at the target date and time"},
    {str::kJobOperatorHold, "Print job has operator hold"},
    {str::kJobUserHold, "Print job has user hold"},
    {str::kJobBothHolds, "Print job has both user and operator holds"},
    {str::kJobBeingServiced, "Print job is being serviced"},
    {str::kJobRemoved, "Print job has been removed from the print queue"},
    {str::kUnknownClient, "Unknown"},
    {str::kNoQueueTimer,
     "The system timer cannot be read. The queue job list will not be updated."},
    {str::kNoRightToExamineJob, "You do not have sufficient rights to examine the queue job."},
    {str::kCannotReadQueueJob,
     "An error occurred during an attempt to read the queue job information."},
    {str::kCannotReadQueueId,
     "The print queue ID cannot be read.  Verify that the queue volume is mounted, then try "
     "again."},
    {str::kCannotChangeJob, "The server did not accept the changes to the print job."},
    {str::kQueueJobTextTooLong, "The text does not fit in this field. Please enter a shorter one."},
};

}  // namespace
