/*
 * Picks objects by switching the dialog to the container of the first one and choosing each by its
 * short name.
 */
#include "dircore/names.h"
#include "platform/windows/dialog.h"
#include "resources/dircore/dialogs.h"
#include "tests/support/console/console.h"

Console& Console::PickAll(const std::vector<std::string>& objects) {
    if (Title() != "Select Object") Fail("There is no object to pick in \"" + Title() + '"');
    const std::string container = ParentName(objects.at(0));
    if (Text(select_object::kContext) != container) {
        Click(select_object::kChangeContext).Fill(change_context::kContext, container).Click(IDOK);
    }
    for (const std::string& object : objects) {
        // The first click starts the selection; the later ones hold Ctrl, which adds to it.
        Choose(select_object::kObjects, MakeShortName(object),
               {.control = &object != &objects.front()});
    }
    return Click(IDOK);
}
