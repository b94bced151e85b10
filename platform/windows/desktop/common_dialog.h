#pragma once

#include "platform/windows/common_dialog.h"
#include "platform/windows/messages.h"

class QDialog;
class QDialogButtonBox;
class QString;

namespace windows {

QDialogButtonBox& ButtonsOf(const QDialog& dialog);
/// Adds a Help button to the dialog's row of buttons.
void AddHelpButton(QDialog& dialog, HWND owner, CommonDialogKind kind);
/// Whether the user accepted it.
bool RunCommonDialog(QDialog& dialog);
/// Asks the user if there is such a file. The toolkit would ask in a loop of its own, where the
/// program's messages and timers stand still.
bool MayReplace(const QDialog& dialog, const QString& file);

}  // namespace windows
