#pragma once

#include "platform/windows/common_dialog.h"
#include "platform/windows/messages.h"

class QDialog;

namespace windows {

/// Adds a Help button to the dialog's row of buttons.
void AddHelpButton(QDialog& dialog, HWND owner, CommonDialogKind kind);
/// Whether the user accepted it.
bool RunCommonDialog(QDialog& dialog);

}  // namespace windows
