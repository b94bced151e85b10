/*
 * Turns a key press into a command by searching the table, then lets the window update the menus
 * on the way to that command before deciding between WM_COMMAND and a beep. The key counts as
 * handled in both cases.
 */
#include <algorithm>

#include "platform/windows/input.h"
#include "platform/windows/menus/menu_table.h"
#include "platform/windows/window.h"

using namespace windows;

namespace {

constexpr int kFromAccelerator = 1;

/// Lets the window bring the command's item up to date, as it does for a user who goes there.
bool IsOffered(HWND window, int command) {
    const HMENU bar = GetMenu(window);
    const std::vector<MenuPlace> path = PathToCommand(bar, command);
    // A command that the bar doesn't hold has no item to gray it, so it is sent.
    if (path.empty()) return true;

    SendMessage(window, WM_INITMENU, bar);
    for (const auto [menu, position] : path) {
        if (const HMENU popup = GetSubMenu(menu, position)) {
            SendMessage(window, WM_INITMENUPOPUP, popup, position);
        }
    }
    // Searched afresh, since the handlers may have changed the menus or replaced the bar. One
    // grayed popup on the path is enough to refuse the command.
    return std::ranges::none_of(PathToCommand(GetMenu(window), command), [](MenuPlace place) {
        return Menu::Find(place.menu)->items[place.position].flags & (MF_GRAYED | MF_DISABLED);
    });
}

}  // namespace

bool TranslateAccelerator(HWND window, const AcceleratorTable& table, const MSG& message) {
    if (message.message != WM_KEYDOWN || !IsWindowEnabled(window)) return false;
    // The keys of a dialog in front are not the window's.
    if (message.window != window && !IsChild(window, message.window)) return false;

    const auto found = std::ranges::find_if(table, [&](const Accelerator& accelerator) {
        // Both states must match exactly: Ctrl+Shift+S does not find an entry for Ctrl+S.
        return accelerator.key == message.wParam && accelerator.shift == IsKeyDown(VK_SHIFT) &&
               accelerator.control == IsKeyDown(VK_CONTROL);
    });
    if (found == table.end()) return false;
    const int command = found->command;
    if (IsOffered(window, command)) {
        SendMessage(window, WM_COMMAND, command, MakeLong(0, kFromAccelerator));
    } else {
        MessageBeep();
    }
    return true;
}
