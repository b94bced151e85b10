#include "pagectl/details/class_icon.h"

#include "framework/view.h"
#include "pagectl/dialogs/rename_dialog.h"

bool NVisIconDSRenamable::Rename() {
    auto* const object = dynamic_cast<NModelDS*>(GetModel());
    if (!object) return false;
    return NRenDialog(GetView(), *object).Execute() == IDOK;
}
