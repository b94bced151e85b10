#pragma once

// The console's message boxes: `ShowError(str::kNoRights)`, `ShowError({str::kNotFound, name})`.
// Each lies above the active window and blocks every other. Unexpected failures are shown by
// NFatalMsgDlg instead.

#include "framework/resources.h"
#include "platform/windows/dialog.h"

/// `flags` are MB_ values. Answers the id of the chosen button.
QX_API int ShowMessage(const UiText& text, unsigned flags, const UiText& caption = str::kCaption);

QX_API void ShowInformation(const UiText& text, const UiText& caption = str::kCaption);
QX_API void ShowWarning(const UiText& text, const UiText& caption = str::kCaption);
QX_API void ShowError(const UiText& text, const UiText& caption = str::kCaption);
/// Asks with Yes and No.
QX_API bool Confirm(const UiText& question, const UiText& caption = str::kCaption);

/// If `result` says that the network's database stopped a call, as it does when the file is
/// read-only, another program holds it or its disk is full, tells the user so and what to do, and
/// answers true.
QX_API bool ShowDatabaseFailure(int result);
