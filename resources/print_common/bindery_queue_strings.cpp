#include "platform/resources/define.h"
#include "resources/print_common/bindery_queue.h"

using namespace res;

namespace {

const Strings kStrings{
    {str::kLogOutOfServer,
     "Do you want to log out of server, %s?\n\nYou don't have sufficient rights on server, %s.  "
     "You must log out of that server and log in as a supervisor equivalent."},
    {str::kQueueGone,
     "Do you want to add queue, %s, to the printer anyway?\n\nQueue, %s, no longer exists on "
     "server, %s."},
    {str::kCannotAttach, "Could not attach to server, %s."},
    {str::kCannotLogIn, "Could not log in to server, %s, as user, %s."},
    {str::kCannotAssociateQueue,
     "Do you want this queue to remain on the printer's list?\n\nThe bindery associations for "
     "queue, %s, could not be established on server, %s."},
};

}  // namespace
