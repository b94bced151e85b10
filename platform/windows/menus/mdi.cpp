/*
 * Connects a frame, its client and the children through messages. The frame's procedure sizes the
 * client and passes focus to it, the child's reports hiding, and the key translation asks the
 * client for its active or next child.
 */
#include "platform/windows/mdi.h"

#include "platform/windows/input.h"
#include "platform/windows/menus/mdi_client.h"

using namespace windows;

LRESULT DefFrameProc(HWND frame, HWND client, unsigned message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE && wParam != SIZE_MINIMIZED) MoveWindow(client, GetClientRect(frame));
    if (message == WM_SETFOCUS && IsWindow(client)) {
        SetFocus(client);
        return 0;
    }
    return DefWindowProc(frame, message, wParam, lParam);
}

LRESULT DefMDIChildProc(HWND child, unsigned message, WPARAM wParam, LPARAM lParam) {
    const CallScope scope;
    MdiClient* client = Window::FindAs<MdiClient>(GetParent(child));
    // `wParam` is 0 when the child is being hidden; if it was active, the client then activates
    // the most recently used child that is still visible.
    if (client && message == WM_SHOWWINDOW && !wParam) client->Withdraw(child);
    return DefWindowProc(child, message, wParam, lParam);
}

bool TranslateMDISysAccel(HWND client, const MSG& message) {
    if (message.message != WM_KEYDOWN || !IsKeyDown(VK_CONTROL)) return false;
    const HWND frame = GetParent(client);
    if (message.window != frame && !IsChild(frame, message.window)) return false;

    switch (message.wParam) {
    case VK_F4:
        // With no active child this goes to handle 0, and the key still counts as handled.
        SendMessage(static_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE)), WM_SYSCOMMAND,
                    SC_CLOSE);
        return true;
    case VK_F6:
    case VK_TAB: SendMessage(client, WM_MDINEXT, 0, IsKeyDown(VK_SHIFT)); return true;
    default: return false;
    }
}
