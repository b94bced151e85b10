/*
 * Asks in a modal dialog for another file name: Ask runs it and returns the name that CanClose
 * read from the field, or nothing if it ends otherwise than with IDOK.
 */
#include "pages/files/salvage_name_dialog.h"

#include "platform/system/format.h"
#include "platform/windows/control_messages.h"
#include "resources/pages_files/salvage.h"

using namespace salvage_name;

namespace qxpagesc {

std::optional<std::string> NSalvageName::Ask(TWindowsObject* parent, std::string_view takenName) {
    NSalvageName dialog(parent, takenName);
    if (dialog.Execute() != IDOK) return std::nullopt;
    return dialog.newName;
}

NSalvageName::NSalvageName(TWindowsObject* parent, std::string_view takenName)
    : NDialog(parent, kTemplate), takenName(takenName) {
    OnChild(kName, EN_CHANGE, &NSalvageName::EnableControls);
    BindHelp(kHelp, help::kSalvageName);
}

void NSalvageName::SetupWindow() {
    NDialog::SetupWindow();
    const std::string caption = GetWindowText(Handle());
    // The template's caption is itself the pattern that takes the name.
    if (!caption.empty()) SetCaption(Format(caption, takenName));
    EnableControls();
}

void NSalvageName::EnableControls() const {
    EnableItem(IDOK, !ItemText(kName).empty());
}

bool NSalvageName::CanClose() {
    // Kept in a member because Ask reads it after Execute has returned.
    newName = ItemText(kName);
    return !newName.empty();
}

}  // namespace qxpagesc
