#pragma once

// Dialogs made from templates, their keyboard navigation, and message boxes.

#include <optional>
#include <string>
#include <string_view>

#include "platform/resources/layout.h"
#include "platform/windows/message_loop.h"
#include "platform/windows/window.h"

/// The metrics of the desktop's font and style.
QX_API LayoutMetrics GetLayoutMetrics();
/// The size and the controls that a dialog would have.
QX_API std::optional<DialogLayout> LoadDialogLayout(HINSTANCE library, const ResourceName& name);

/// A plain dialog procedure. It answers 0 for a message that should get the default treatment.
using DialogProc = WindowProc;

struct DialogParams {
    HINSTANCE library = 0;
    ResourceName name;
    /// The parent of a page, the owner of any other dialog; may be 0.
    HWND parent = 0;
    DialogProc procedure;
    /// The lParam of WM_INITDIALOG.
    LPARAM param = 0;
    /// kDialogClass, or a class that has it as its base.
    std::string className = kDialogClass;
    /// Runs as soon as the handle exists, before the controls do.
    std::function<void(HWND)> attach;
};

/// A modeless dialog, hidden unless its template has WS_VISIBLE; 0 when it could not be made or
/// was destroyed during WM_INITDIALOG.
QX_API HWND CreateDialog(const DialogParams& params);
/// Runs a modal dialog and answers the result given to EndDialog: -1 when it could not be made,
/// IDCANCEL when it was destroyed or the program is quitting. One that ends during WM_INITDIALOG
/// never shows. The windows that were there before take no input meanwhile.
QX_API int DialogBox(const DialogParams& params);
/// The window lives on until its modal run returns. The first result stands.
QX_API void EndDialog(HWND dialog, int result);

/// Handles a message that is for the dialog or one of its children, with Tab, Enter, Esc, the
/// arrows and the mnemonics; false for any other. Any window with controls can be the dialog.
QX_API bool IsDialogMessage(HWND dialog, MSG& message);
QX_API HWND GetNextDlgTabItem(HWND dialog, HWND control, bool backwards);

// Controls by id. An absent one is like a stale handle.
QX_API HWND GetDlgItem(HWND dialog, int id);
QX_API LRESULT SendDlgItemMessage(HWND dialog, int id, unsigned message, WPARAM wParam = 0,
                                  LPARAM lParam = 0);
QX_API std::string GetDlgItemText(HWND dialog, int id);
QX_API void SetDlgItemText(HWND dialog, int id, std::string_view text);
/// None for a text that is not a number of 16 bits, signed or not.
QX_API std::optional<int> GetDlgItemInt(HWND dialog, int id, bool isSigned = false);
QX_API void SetDlgItemInt(HWND dialog, int id, long value);
QX_API void CheckDlgButton(HWND dialog, int id, int state);
QX_API int IsDlgButtonChecked(HWND dialog, int id);
QX_API void CheckRadioButton(HWND dialog, int first, int last, int checked);

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;

/// Shows plain text and answers the id of the chosen button. With or without an owner it blocks
/// every window, lies above the active one, and gives the focus back afterwards.
QX_API int MessageBox(HWND owner, std::string_view text, std::string_view caption,
                      unsigned flags = MB_OK);
