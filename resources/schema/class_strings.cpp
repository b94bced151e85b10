/*
 * Supplies the texts that the models of users and servers show, keyed by the numbers in the
 * header. The table is built when the program's static objects are constructed, and nothing
 * outside can name it, so callers reach a text only through its number. A number declared in the
 * header without a row here would still compile.
 */
#include "resources/schema/class_strings.h"

#include "platform/resources/define.h"

namespace {

// The three trustee texts are parts of one message. The first takes the created directory's
// location for its %s, and the second ends in a colon and a blank line, so the INI lines it
// announces must be added after it. Among the server texts, the active and unknown status ones are
// questions that need an answer, while the one for 4.0 servers is a refusal.
const res::Strings kStrings{
    {str::kLanguageName, "English"},
    {str::kEveryoneGroup, "Everyone"},
    {str::kKeyPairNotGenerated, "An object key pair could not be generated."},
    {str::kTrusteesPendingSync,
     "Due to pending ZRT synchronization, trustee assignments for this User could not be made to "
     "Home or KVB directories being created on %s.\n\n"},
    {str::kTrusteesUseMaster,
     "To avoid this problem when creating additional Users with Home or KVB directories, add the "
     "following lines to the QXSHELL.INI file in your Windows directory:\n\n"},
    {str::kTrusteesRetryOrCancel,
     "To retry trustee assignments for this User, select Retry.\nTo complete this User creation "
     "without assigning trustees, select Cancel."},

    {str::kDeleteActiveServer,
     "The selected server is active. Do you still want to delete the Server object?"},
    {str::kDeleteServerOfUnknownStatus,
     "The status of the server is unknown. Do you still want to delete the Server object?"},
    {str::kCannotDeleteDirectoryServer,
     "You cannot delete a 4.0 Server object using the Tessark Administrator. Use the Partition "
     "Manager."},
    {str::kServerAlreadyInTree,
     "A server of the same name already exists in the Directory tree.  It cannot be added again."},
    {str::kServerAddressUnknown,
     "The server cannot be added. The server's network address cannot be determined."},
    {str::kServerVersionUnknown,
     "The server cannot be added. The server's version cannot be determined."},
    {str::kServerTreeUnknown,
     "The name of the Directory tree used by this server cannot be determined."},
    {str::kNoPreferredServer, "A preferred server connection cannot be established."},
    {str::kServerTooOld, "3.10 servers are not supported."},
};

}  // namespace
