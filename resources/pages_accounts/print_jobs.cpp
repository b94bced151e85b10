/*
 * Lays out the page that lists print job configurations, the editor for one of them, and the
 * messages for both. The editor is put together from two columns built beforehand as constants,
 * which its dialog then sets side by side. Control and string numbers come from the header, and
 * the templates take effect by being constructed.
 */
#include "resources/pages_accounts/print_jobs.h"

#include "platform/resources/define.h"
#include "resources/controls/elements.h"

using namespace res;

namespace print_jobs_page {
namespace {

// A window class that must be registered before the page is created; Windows otherwise fails to
// create a dialog containing it.
constexpr char kGridClass[] = "Club";

const Page kPage{kTemplate, [] {
                     return Column{
                         "Print Job Configurations:",
                         Custom{kGridClass, kGrid}.Chars(64).Lines(12).Wide().Tall(),
                         Buttons{Button{kNew, "&New..."}, Button{kModify, "&Modify..."},
                                 Button{kDelete, "&Delete"}, Button{kDefault, "De&fault"}},
                     };
                 }};

// Tied to the grid by sharing its number, with the titles in column order: Name, then Owner.
const ColumnTitles kTitles{kGrid, {"Name", "Owner"}};

}  // namespace
}  // namespace print_jobs_page

namespace print_job_editor {
namespace {

// Sizes the edit from the digits expected plus two characters of slack: 5 digits for copies give
// 7, 2 for the tab size give 4, and 4 for the timeout give 6.
Element Number(int id, int digits) {
    return Row{Edit{id}.Chars(digits + 2).Fixed(), Space{}};
}

// Must stay above kDialog, as kDestination must: constants in one file are initialized from top to
// bottom, and the dialog's layout copies from both. Tab Size has a numbered label so that code can
// reach it along with its edit.
const Element kJob = Column{
    Form{
        {"Number of &Copies:", Number(kCopies, 5)},
        {"&File Contents:", DropList{kFileContents}.Chars(14)},
        {Label{kTabSizeLabel, "Tab &Size:"}, Number(kTabSize, 2)},
    },
    CheckBox{kFormFeed, "Fo&rm Feed"},
    CheckBox{kNotify, "&Notify When Done"},
    Group{"Local Printer",
          Column{
              Form{{"&Local Printer:", DropList{kLocalPrinter}.Chars(8)}},
              CheckBox{kAutoEnd, "A&utomatically End Redirection"},
          }},
};

// This element has the same name as the control number in the enclosing namespace and hides it.
// The edit therefore needs the qualified print_job_editor::kDestination; the bare name would mean
// this element, which is still being initialized.
const Element kDestination = Column{
    Form{
        {Label{kDestinationLabel, "Printer/&Queue:"},
         Joined{Edit{print_job_editor::kDestination}.Chars(30), BrowseButton(kBrowse)}},
        {"&Device:", DropList{kDevice}.Chars(30)},
        {"&Mode:", DropList{kMode}.Chars(30)},
        {"F&orm Name:", ComboBox{kForm}.Chars(14)},
    },
    Group{"Banner",
          Column{
              CheckBox{kPrintBanner, "&Print Banner"},
              Form{{Label{kBannerNameLabel, "N&ame:"}, Edit{kBannerName}.Chars(14)},
                   {Label{kBannerFileLabel, "&Banner Name:"}, Edit{kBannerFile}.Chars(14)}},
          }},
    Group{"Timeout",
          Column{
              CheckBox{kEnableTimeout, "&Enable Timeout"},
              Form{{Label{kTimeoutLabel, "&Timeout Count:"}, Number(kTimeout, 4)}},
          }},
};

// The access keys written in the two columns and here are all different, which matters because
// they share one dialog. Here kDestination means the column above, not the control number.
const Dialog kDialog{
    kTemplate, "Print Job Configuration", [] {
        return Column{
            Form{{"Print &Job Name:", Edit{kName}.Chars(34)}},
            Row{kJob, kDestination},
            Buttons{Default{kOk, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace print_job_editor

namespace {

// kOldJobStore ends in two spaces so that kOldJobStoreReaders can follow it in one message.
// kCannotWriteJob needs an error code for its %x.
const Strings kStrings{
    {str::kPrintJobConfiguration, "Print Job Configuration"},
    {str::kNoDefinition, "(NONE)"},
    {str::kEnterConfigurationName, "Please enter a configuration name."},
    {str::kTextContents, "Text"},
    {str::kByteStream, "Byte Stream"},
    {str::kEnterPrinterOrQueue, "Please enter or select a valid printer or queue."},
    {str::kPrinterOrQueueNotFound,
     "The selected printer or queue could not be located. Please select or enter another."},
    {str::kCannotWriteJob,
     "An error occurred writing the print job to the PRTJOBS database.\nError code: %x."},
    {str::kCannotReadJob, "The print job configuration could not be read."},
    {str::kJobChangedElsewhere,
     "The print job configuration was changed at another workstation after it was read here, so "
     "your changes were not saved: they would have undone that change. What you entered is still "
     "shown. To see what is stored now, choose Cancel and open the configuration again."},
    {str::kCannotDeleteJob, "The print job configuration could not be deleted."},
    {str::kCannotSetDefaultJob,
     "The selected print job configuration could not be set as the default configuration."},
    {str::kDuplicateJobName,
     "The job name entered is a duplicate of an existing print job configuration. Please enter a "
     "different name."},
    {str::kJobTextTooLong, "The text does not fit in this field. Please enter a shorter one."},
    {str::kNumberOutOfRange,
     "The number that was entered is invalid. It must be between %1%u and %2%u."},
    {str::kOldJobStore,
     "You are working with a pre-4.10 PRTJOBS database.  If you make ANY changes, the database "
     "will automatically be upgraded to the 4.10 format.  "},
    {str::kOldJobStoreReaders,
     "Only 4.10 or later versions of PRTJOBS, REDIRPRT, SENDPRT, PRTDESK, or Tessark "
     "Administrator can read both formats."},
};

}  // namespace
