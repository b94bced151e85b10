#pragma once

#include "platform/windows/core/window.h"

namespace windows {

/// Whether "&" marks that character in the text, in either case.
bool HasMnemonic(std::string_view text, char32_t character);
/// The control with its siblings, from one with WS_GROUP up to the next.
std::vector<HWND> GroupOf(HWND control);
/// As the keyboard does it: an edit gets its whole text selected.
void FocusControl(HWND control);
/// The default answer to WM_NEXTDLGCTL.
void GoToNextControl(Window& dialog, WPARAM wParam, LPARAM lParam);

}  // namespace windows
