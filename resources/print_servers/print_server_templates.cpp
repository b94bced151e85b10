/*
 * Lays out the print server's dialogs and pages and supplies their texts. The layouts pair a
 * template name with a lambda that builds the tree of controls, while the string table at the end
 * holds messages and also texts that replace those of controls, such as the caption of the
 * auditing button. Several of the messages are format strings, so the code that shows them has to
 * pass arguments of the right number, order and type.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/print_servers/print_servers.h"

using namespace res;

namespace create_print_server {
namespace {

// A new print server needs nothing but a name, so the form has a single row.
const Dialog kCreate{kTemplate, "Create Print Server", [] {
                         return CreationLayout({Form{{"Print Server &Name:", NewNameEdit()}}},
                                               "Create &Another Print Server");
                     }};

}  // namespace
}  // namespace create_print_server

namespace print_server_identification {
namespace {

// Version and status go into the shared identification layout as extra rows, and the buttons are
// placed below the finished form. The access keys U and C therefore have to stay free of those in
// the field table kIdentification.
Element IdentifyLayout() {
    Element form = IdentificationLayout(
        kIdentification,
        "Name:", {Row{"Version:", Value{kVersion}}, Row{"Status:", Value{kStatus}}});
    return Column{form, Buttons{Button{kUnload, "&Unload..."},
                                Button{kChangePassword, "&Change Password..."}}};
}

const Page kIdentify{kTemplate, [] { return IdentifyLayout(); }};

}  // namespace
}  // namespace print_server_identification

namespace print_server_assignments {
namespace {

// The grid's window class has to be registered before the page is created, as for the job list in
// queue_templates.cpp.
constexpr char kGridClass[] = "Club";

// The template holds both the grid and the explanation, so the window's code decides when the text
// is visible. Without it, an empty grid would look like a print server that has no printers.
const Page kAssignments{kTemplate, [] {
                            return Column{
                                Custom{kGridClass, kGrid}.Chars(60).Lines(12).Wide().Tall(),
                                Buttons{Button{kPrinterNumber, "&Printer Number"},
                                        Button{kAdd, "&Add..."}, Button{kDelete, "&Delete"}},
                                Text{kUnreadable,
                                     "You may not read this print server's "
                                     "assignments, so they cannot be shown."},
                            };
                        }};

const ColumnTitles kTitles{kGrid, {"Printer", "Number"}};

}  // namespace
}  // namespace print_server_assignments

namespace printer_number {
namespace {

// The highest printer number, 254, has three digits, and an edit of 5 characters leaves room for
// two more. The layout does not limit the value: 255 can be typed, and kPrinterNumberRange is the
// message for such a number.
const Dialog kNumberDialog{
    kTemplate, "Printer Number", [] {
        return Column{
            Form{{"&Printer Number:", Row{Edit{kNumber}.Chars(5).Fixed(), Space{}}}},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace printer_number

namespace queue_option {
namespace {

// The message is empty here because its text, kBinderyQueueReference, needs the names of a queue
// and a server first. SS_NOPREFIX keeps an ampersand in such a name: without it, "R&D" would
// appear as "RD" with the D underlined. Five lines of 60 characters hold the roughly 220 of the
// text and leave about 80 for the names. The default button sends kContinue, not IDOK, so a
// handler that waits for IDOK does not see it.
const Dialog kOption{
    kTemplate, "Bindery Queue Reference", [] {
        return Column{
            Text{kMessage, ""}.With(SS_NOPREFIX).Chars(60).Lines(5).Wide(),
            Radio{kConfigure, "&Configure queue to be serviced by the print server"},
            Radio{kDoNotConfigure, "&Do not configure queue to be serviced by the print server"},
            Buttons{Default{kContinue, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace queue_option

namespace confirm_unload {
namespace {

// The layout sets neither radio button, so a choice exists only once the window's code or the user
// has made one.
const Dialog kConfirm{
    kTemplate, "Unload Print Server", [] {
        return Column{
            Radio{kImmediately, "Unload Print Server &Immediately"},
            Radio{kAfterJobs, "Unload Print Server &After Current Jobs"},
            Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{kHelp, "&Help"}},
        };
    }};

}  // namespace
}  // namespace confirm_unload

namespace print_server_audit {
namespace {

// The edit is read-only, so the user changes the number through the spin control alone and no
// typed text has to be checked. Code can still set the edit's text.
Element Stepped(int edit, int spin) {
    return Row{Joined{Edit{edit}.Chars(12).ReadOnly().Fixed(), Spin{spin}}, Space{}};
}

// The limits are indented under the check box that they depend on. The log has a horizontal scroll
// bar, which stops a multi-line edit from wrapping, so each entry stays on its own line. The first
// button's caption matches str::kEnableAuditing; its counterpart, "Disa&ble Auditing", takes the B
// because D already belongs to Delete.
const Page kAudit{
    kTemplate, [] {
        return Column{
            Form{{"Status:", Value{kStatus}.Chars(24)},
                 {"Location:", Value{kLocation}.Chars(56)},
                 {"Current Size (KB):", Value{kSize}.Chars(12)}},
            Row{CheckBox{kLimit, "&Limit Size:"}, Space{}},
            Indent{Form{{"Si&ze Limit (KB):", Stepped(kLimitKilobytes, kLimitKilobytesSpin)},
                        {"Ma&ximum Print Jobs:", Stepped(kMaximumJobs, kMaximumJobsSpin)}}},
            MultiLineEdit{kLog}
                .With(WS_VSCROLL | WS_HSCROLL)
                .ReadOnly()
                .Chars(64)
                .Lines(8)
                .Wide()
                .Tall(),
            Buttons{Button{kEnable, "&Enable Auditing"}, Button{kView, "&View"},
                    Button{kDelete, "&Delete"}},
        };
    }};

}  // namespace
}  // namespace print_server_audit

namespace {

// Placeholders are filled in the order in which they stand: kBinderyQueueReference takes the queue
// and then the server, kCannotRemoveQueue the queue and then the printer. A reworded text must
// keep that order. In kAuditLogPartly, %ld needs a long and %% prints one percent sign, so 40
// gives "The final 40% of the log". The audit log texts add the backslash and file name
// themselves, so they expect a directory without a trailing backslash.
const Strings kStrings{
    {str::kAuditingLogPage, "Auditing Log"},
    {str::kPrintServerRunning, "Running"},
    {str::kPrintServerGoingDown, "Going Down"},
    {str::kPrintServerDown, "Down"},
    {str::kPrintServerInitializing, "Initializing"},
    {str::kPrintServerTypeUnknown, "Unknown"},
    {str::kPrintServerDosProgram, "Dedicated DOS EXE"},
    {str::kPrintServerModule, "Tessark Loadable Module"},
    {str::kPrintServerValueAdded, "Value Added Process"},
    {str::kUnloadNeedsOperator, "Only an operator of the print server may unload it."},
    {str::kCannotUnloadPrintServer, "The print server could not be unloaded."},
    {str::kRemovePrintServerPassword,
     "You entered a blank password.  A blank password will remove the password for the print "
     "server.  \nDo you want to remove the print server password?"},
    {str::kNoAuditDirectory,
     "An error occured determining the location of the print server's audit log."},
    {str::kInvalidPrintServerName, "Prthost, %s, is not a valid print server name."},
    {str::kEnableAuditing, "&Enable Auditing"},
    {str::kAuditingNotEnabled, "Not Enabled"},
    {str::kDisableAuditing, "Disa&ble Auditing"},
    {str::kAuditingEnabled, "Enabled"},
    {str::kCannotCreateAuditHeader,
     "Could not create audit header file.\nAuditing is not enabled."},
    {str::kAuditHeaderTooManyFiles,
     "Could not open the audit header file because too many files are open.\nAuditing is not "
     "enabled."},
    {str::kAuditHeaderDenied,
     "Could not open the audit header file.\nAccess denied.\nAuditing is not enabled."},
    {str::kAuditLogMissing, "The file %s\\PRTHOST.LOG does not exist."},
    {str::kAuditLogTooManyFiles, "Could not open the log file because too many files are open."},
    {str::kAuditLogDenied, "Could not open the log file.\nAccess denied."},
    {str::kAuditLogNoMemory, "Not enough memory to view file."},
    {str::kAuditLogPartly,
     "Not enough contiguous memory to view entire log.\nThe final %ld%% of the log will be "
     "displayed."},
    {str::kInformationCaption, "Information"},
    {str::kDeleteAuditLog, "Delete file: %s\\PRTHOST.LOG?"},
    {str::kDeleteAuditLogCaption, "Delete print server audit log"},
    {str::kCannotDeleteAuditLog, "Could not delete file."},
    {str::kCannotCheckQueues,
     "An Error Occured while attempting to determine the queue types for printer, %s.\n\nDo you "
     "want to add this printer to the print server without checking for bindery reference "
     "queues?"},
    {str::kBinderyQueueReference,
     "The printer that you are adding has a queue, %s, that is a Bindery Queue Reference. To "
     "configure this queue to be serviced by this print server, you will be required to log in "
     "to the server, %s, as a supervisor equivalent."},
    {str::kCannotRemoveQueue, "Queue, %s, could not be deleted from printer, %s."},
    {str::kNoMorePrinters, "No more printers can be added to this print server."},
    {str::kPrinterNumberRange, "Printer numbers must be in the range 0 to 254."},
    {str::kPrinterNumberInUse, "The selected printer number is already in use."},
};

}  // namespace
