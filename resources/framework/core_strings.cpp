/*
 * Defines the wording of the framework's own messages, among them those about the network
 * database, under the ids of core_strings.h. The anonymous namespace keeps the table private, so
 * other code refers to a text by its id alone.
 */
#include "resources/framework/core_strings.h"

#include "platform/resources/define.h"

namespace {

// The locked, full, gone and plain read-only database messages begin with %s: the caller's text
// comes first, then a blank line and the advice. kDatabaseReadOnlyAtStart, like kNoDetails, takes
// no argument.
const res::Strings kStrings{
    {str::kSnapinFunctionMissing, "A snapin procedure cannot be located."},
    {str::kLoginNameInvalid,
     "Your login name, %s, is no longer valid.  It has changed or a container's name within your "
     "complete name has changed.  Exit the Tessark Administrator and Windows and then log in "
     "again."},
    {str::kNoDetails, "There are no details to show for an object of this class."},

    {str::kDatabaseReadOnly,
     "%s\n\nNothing was changed. Ask whoever administers this workstation to let you write the "
     "file, or set TESSARK_NETWORK to a copy that you may write, and start the Tessark "
     "Administrator again."},
    {str::kDatabaseLocked,
     "%s\n\nNothing was changed, and what you entered is kept. Wait until the other program "
     "is done with the file, or close it, and then try again."},
    {str::kDatabaseFull,
     "%s\n\nNothing was changed, and what you entered is kept. Make room on that disk, and then "
     "try again."},
    {str::kDatabaseGone,
     "%s\n\nStart the Tessark Administrator again to work on the network that is there now, and "
     "do it again there."},
    {str::kDatabaseReadOnlyAtStart,
     "The network database is read-only.\n\nYou can browse the network, but nothing that "
     "you change can be saved. To change it, ask whoever administers this workstation to let you "
     "write the file, and start the Tessark Administrator again."},
};

}  // namespace
