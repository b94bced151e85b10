// The calls that only look a handle up and pass the work on.

#include "platform/system/text.h"
#include "platform/windows/core/window.h"

using windows::CallScope;
using windows::Window;

// The answer says only whether the handle was live on entry; the pointer is compared with null
// afterwards, not followed.
bool DestroyWindow(HWND handle) {
    Window* window = Window::Find(handle);
    if (window) window->Destroy();
    return window != nullptr;
}

bool IsWindow(HWND handle) {
    return Window::Find(handle) != nullptr;
}

LRESULT SendMessage(HWND handle, unsigned message, WPARAM wParam, LPARAM lParam) {
    Window* window = Window::Find(handle);
    return window ? window->Send(message, wParam, lParam) : 0;
}

LRESULT DefWindowProc(HWND handle, unsigned message, WPARAM wParam, LPARAM lParam) {
    Window* window = Window::Find(handle);
    // This path does not go through Send, so it opens its own scope: the window found above then
    // stays allocated even if DefaultProc leads to its destruction.
    const CallScope scope;
    return window ? window->DefaultProc(message, wParam, lParam) : 0;
}

WindowProc SubclassWindow(HWND handle, WindowProc procedure) {
    Window* window = Window::Find(handle);
    // A stale handle or an empty procedure changes nothing and yields DefWindowProc, so the result
    // can still be called.
    return window && procedure ? window->Subclass(std::move(procedure)) : DefWindowProc;
}

HWND GetParent(HWND handle) {
    const Window* window = Window::Find(handle);
    if (!window) return 0;
    // 0 can thus mean a stale handle or a top-level window without an owner.
    return window->Parent() ? window->Parent()->Handle() : window->Owner();
}

bool IsChild(HWND parent, HWND window) {
    const Window* outer = Window::Find(parent);
    // Contains counts a window as inside itself, so equal handles are ruled out first.
    return outer && parent != window && outer->Contains(Window::Find(window));
}

std::vector<HWND> GetChildWindows(HWND parent) {
    const Window* window = Window::Find(parent);
    return window ? window->Children() : std::vector<HWND>{};
}

HWND FindWindow(std::string_view className) {
    // All() lists the oldest first, so among several matches the oldest wins; children without a
    // frame are passed over.
    for (const HWND handle : Window::All()) {
        const Window& window = *Window::Find(handle);
        if (window.IsFramed() && EqualsIgnoringCase(window.Class().name, className)) return handle;
    }
    return 0;
}

std::string GetClassName(HWND handle) {
    const Window* window = Window::Find(handle);
    return window ? window->Class().name : std::string();
}

int GetDlgCtrlID(HWND handle) {
    const Window* window = Window::Find(handle);
    return window ? window->Id() : 0;
}

WindowStyle GetWindowStyle(HWND handle) {
    const Window* window = Window::Find(handle);
    return window ? window->Style() : 0;
}

void SetWindowStyle(HWND handle, WindowStyle style) {
    if (Window* window = Window::Find(handle)) window->SetStyle(style);
}

std::string GetWindowText(HWND window) {
    std::string text;
    // The parameter is the address of a std::string, not of a character buffer, and the 0 is no
    // length limit: a procedure that answers this message must write to that type.
    SendMessage(window, WM_GETTEXT, 0, ToParam(&text));
    return text;
}

void SetWindowText(HWND window, std::string_view text) {
    // A string_view need not end in a null, hence the copy. It lives only until SendMessage
    // returns, so a receiver must not keep the pointer.
    SendMessage(window, WM_SETTEXT, 0, ToParam(std::string(text).c_str()));
}

bool SetProp(HWND handle, std::string_view name, LPARAM value) {
    Window* window = Window::Find(handle);
    if (window) window->properties[ToUpper(name)] = value;
    return window != nullptr;
}

LPARAM GetProp(HWND handle, std::string_view name) {
    const Window* window = Window::Find(handle);
    if (!window) return 0;
    const auto found = window->properties.find(ToUpper(name));
    // A missing property and one stored as 0 look the same.
    return found == window->properties.end() ? 0 : found->second;
}

LPARAM RemoveProp(HWND handle, std::string_view name) {
    // The value must be read before the entry is erased.
    const LPARAM value = GetProp(handle, name);
    if (Window* window = Window::Find(handle)) window->properties.erase(ToUpper(name));
    return value;
}

void ShowWindow(HWND handle, ShowCommand command) {
    if (Window* window = Window::Find(handle)) window->Show(command);
}

bool IsWindowVisible(HWND handle) {
    const Window* window = Window::Find(handle);
    return window && window->IsShown();
}

void EnableWindow(HWND handle, bool enable) {
    if (Window* window = Window::Find(handle)) window->Enable(enable);
}

bool IsWindowEnabled(HWND handle) {
    const Window* window = Window::Find(handle);
    // Only the window's own bit counts: a child of a disabled parent still reads as enabled,
    // whereas IsWindowVisible takes ancestors into account.
    return window && !window->HasStyle(WS_DISABLED);
}
