/*
 * Answers both details and rename of a bindery object with one modal information dialog. The two
 * final classes differ just in the template and help context that they pass to the shared base.
 */
#include "pages/leaves/bindery.h"

#include "framework/dialog.h"
#include "framework/view.h"
#include "resources/pages_leaves/bindery.h"

namespace qxpagesa {
namespace {

class BinderyInformation : public NDialog {
public:
    BinderyInformation(TWindowsObject* parent, const char* name, HelpContext help)
        : NDialog(parent, name) {
        BindHelp(bindery::kHelp, help);
    }
};

}  // namespace

// Stores the template name as a bare pointer, so the text must live as long as the icon.
NVisIconDSBindery::NVisIconDSBindery(const NVisIconDSInit& init, const char* information,
                                     HelpContext help)
    : NVisIconDS(init), information(information), help(help) {}

void NVisIconDSBindery::Details() {
    BinderyInformation(GetView(), information, help).Execute();
}

bool NVisIconDSBindery::Rename() {
    Details();
    // False reports that no rename took place.
    return false;
}

NVisIconDSBindery_Object::NVisIconDSBindery_Object(const NVisIconDSInit& init)
    : NVisIconDSBindery(init, bindery::kObjectTemplate, help::kBinderyObject) {}

NVisIconDSBindery_Queue::NVisIconDSBindery_Queue(const NVisIconDSInit& init)
    : NVisIconDSBindery(init, bindery::kQueueTemplate, help::kBinderyQueue) {}

}  // namespace qxpagesa
