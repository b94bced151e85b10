#pragma once

// What the print and file dialogs share.

/// The Help button sends the dialog's owner the message that is registered under this name.
/// lParam: const CommonDialogHelp*.
inline constexpr char kCommonDialogHelpMessage[] = "commdlg_help";

enum class CommonDialogKind { kPrint = 52, kFile = 72 };

struct CommonDialogHelp {
    CommonDialogKind kind;
};
