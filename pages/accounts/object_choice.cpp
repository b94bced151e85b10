#include "pages/accounts/object_choice.h"

#include "dircore/select/select_object.h"
#include "framework/resources.h"
#include "platform/classes/edit.h"
#include "resources/browser/dialogs.h"

namespace qxpagesb {

bool ChooseInto(TWindowsObject* parent, std::string_view context, TEdit& field,
                std::string_view className) {
    const std::optional<std::string> chosen =
        SelectObject(parent, {.context = std::string(context),
                              .classes = {std::string(className)},
                              .selectionLabel = ResourceString(str::kSelectedObjectsLabel)});
    if (!chosen) return false;
    field.SetText(*chosen);
    return true;
}

}  // namespace qxpagesb
