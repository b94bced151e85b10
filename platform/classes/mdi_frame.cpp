/*
 * Runs a frame window whose menu and MDI client are made in SetupWindow. ContainerFor names the
 * client as the place for child windows, the arranging calls are messages to it, and default
 * handling goes to DefFrameProc, which needs its handle as well.
 */
#include "platform/classes/mdi_frame.h"

#include <algorithm>

#include "platform/classes/module.h"
#include "platform/windows/mdi.h"

TMDIFrame::TMDIFrame(std::string_view title, ResourceName menuName, TModule* module)
    : TWindow(nullptr, title, module), menuName(std::move(menuName)) {}

TMDIFrame::~TMDIFrame() {
    DestroyMenu(menu);
}

HWND TMDIFrame::ActiveChild() const {
    return static_cast<HWND>(SendMessage(client, WM_MDIGETACTIVE));
}

void TMDIFrame::CascadeChildren() const {
    SendMessage(client, WM_MDICASCADE);
}

void TMDIFrame::TileChildren() const {
    SendMessage(client, WM_MDITILE);
}

void TMDIFrame::ArrangeIcons() const {
    SendMessage(client, WM_MDIICONARRANGE);
}

bool TMDIFrame::CloseChildren() {
    const std::vector<HWND> windows = GetChildWindows(client);
    const auto agrees = [](HWND window) {
        TWindowsObject* child = FromHandle(window);
        return !child || child->CanClose();
    };
    // Nothing closes until the asking is done: if the third of three refuses, all three stay open.
    // A window without an object cannot refuse.
    if (!std::ranges::all_of(windows, agrees)) return false;
    for (const HWND window : windows) {
        // The object is looked up anew, as closing one window may have removed another.
        if (TWindowsObject* child = FromHandle(window)) child->ShutDownWindow();
    }
    return true;
}

void TMDIFrame::SetupWindow() {
    if (const TModule* module = GetModule()) {
        menu = LoadMenu(module->Instance(), menuName);
        SetMenu(Handle(), menu);
    }
    // The menu must be in place first, as it takes height from the client rectangle measured here.
    client = CreateWindow({.className = kMdiClientClass,
                           .style = WS_CHILD | WS_VISIBLE,
                           .bounds = GetClientRect(Handle()),
                           .parent = Handle()});
    TWindow::SetupWindow();
}

HWND TMDIFrame::ContainerFor(WindowStyle childStyle) const {
    // A child window goes into the client, while any other gets the frame itself.
    return childStyle & WS_CHILD ? client : Handle();
}

void TMDIFrame::DefWndProc(TMessage& message) {
    message.result =
        DefFrameProc(Handle(), client, message.message, message.wParam, message.lParam);
}
