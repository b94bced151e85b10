/*
 * Builds two information dialogs, for bindery objects and bindery queues, from one layout.
 */
#include "platform/resources/define.h"
#include "resources/pagectl/elements.h"
#include "resources/pages_leaves/bindery.h"

using namespace res;

namespace bindery {
namespace {

// The title heads the text as well as the window. There is no Cancel button, yet Windows still
// sends IDCANCEL when Escape is pressed, so the dialog's code has to handle it.
Element Information(const char* title) {
    return Column{
        Text(title),
        Text("Bindery services has caused this object to appear in the Directory tree.  It does "
             "not convert to a Directory Services object.  If you desire to manage the object, "
             "refer to an appropriate bindery utility.")
            .Chars(60),
        Buttons{Default{IDOK, "OK"}, Button{kHelp, "&Help"}},
    };
}

const Dialog kObject{kObjectTemplate, "Bindery Object",
                     [] { return Information("Bindery Object"); }};
const Dialog kQueue{kQueueTemplate, "Bindery Queue", [] { return Information("Bindery Queue"); }};

}  // namespace
}  // namespace bindery
