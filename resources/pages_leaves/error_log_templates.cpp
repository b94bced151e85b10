/*
 * Lays out the page that shows a server's error log, with the button that clears it, and supplies
 * its title and messages.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/error_log.h"

using namespace res;

namespace error_log {
namespace {

// The log is read-only text that takes up the spare room. With a horizontal scroll bar, long
// entries run on instead of wrapping, so one entry stays on one line. The Space before the button
// takes the rest of the row and pushes it to the right.
const Page kPage{kTemplate, [] {
                     return Column{
                         MultiLineEdit{kText}
                             .With(WS_VSCROLL | WS_HSCROLL)
                             .ReadOnly()
                             .Chars(72)
                             .Lines(16)
                             .Wide()
                             .Tall(),
                         Row{Space{}, Button{kClear, "&Clear Error Log"}.Fixed()},
                     };
                 }};

const Strings kStrings{
    {str::kErrorLogPage, "Error Log"},
    {str::kCannotCloseErrorLog,
     "An error occurred during an attempt to close the server error log file."},
    {str::kCannotReadErrorLog, "The server error log file could not be read."},
    {str::kCannotClearErrorLog, "The server error log file could not be cleared."},
    {str::kErrorLogTooLong,
     "The Tessark Administrator is unable to display the entire contents of the error log. The "
     "latest changes to the error log will be partially displayed."},
};

}  // namespace
}  // namespace error_log
