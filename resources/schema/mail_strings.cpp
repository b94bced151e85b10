/*
 * Supplies the messages about mailboxes and messaging objects, and lays out the dialog that asks
 * what to do with leftover mail. The dialog's function captures nothing, so its layout depends
 * only on constants; the caller learns the choice through the control numbers in retain_mail. The
 * three radio buttons are alternatives, and OK is the default button.
 */
#include "resources/schema/mail_strings.h"

#include "platform/resources/define.h"

namespace {

using namespace res;

// Four texts contain one %s and must be formatted before use: two take a Mailbox ID, and the two
// about someone's mail take its owner. The invalid ID text spells out the rule, including the
// limit of eight characters, so it must change together with the check that enforces it. The two
// texts about deleting messaging objects are questions and need a way to decline.
const Strings kStrings{
    {str::kChangesMayFail,
     "An error occurred during an attempt to save changes. The operation may fail."},
    {str::kDeleteMailOf, "Do you want to delete the existing mail for %s?"},
    {str::kMailboxIdExists, "The Mailbox ID %s already exists.  Please enter a unique Mailbox ID."},
    {str::kCannotMapName, "The name could not be mapped to an ID. The current operation may fail."},
    {str::kMailboxNotCopied,
     "The mail of %s could not be copied completely to its new mailbox. It has been kept in the "
     "old one."},
    {str::kInvalidMailboxId,
     "The Mailbox ID %s is invalid. A Mailbox ID is one name of at most eight characters, without "
     "periods, wildcards or separators."},
    {str::kConfirmDeleteMessagingServer,
     "Deleting a Messaging Server from the Tessark Administrator is highly discouraged.  The "
     "preferred method is to load KVBDEINS.RQM on the host Tessark Server.  Do you still want to "
     "delete the Messaging Server object with the Tessark Administrator?"},
    {str::kConfirmDeleteRoutingGroup,
     "Deleting this Message Routing Group may require reinstallation of one or more messaging "
     "servers.  Are you sure you want to delete it?"},
};

// clang-format off
const Dialog kRetainMail{retain_mail::kTemplate, "Tessark Administrator",
    [] { return Column{
        Text{"Mail files still exist for one or more users.  Select the option for handling the "
             "mail."}.Chars(44),
        Radio{retain_mail::kDeleteAll, "&Delete all mail files for all users"},
        Radio{retain_mail::kRetainAll, "&Retain all mail files for all users"},
        Radio{retain_mail::kAskEach, "&Individually select option for each user"},
        Buttons{Default{IDOK, "OK"}, Button{IDCANCEL, "Cancel"}, Button{retain_mail::kHelp, "&Help"}},
    }; }};
// clang-format on

}  // namespace
