#pragma once

#include "platform/windows/window.h"

/// Counts the messages of one kind that a window is sent while this lives, and passes them on.
class MessageCount {
public:
    MessageCount(HWND window, unsigned message) : window(window) {
        next = SubclassWindow(window, [this, message](HWND to, unsigned sent, WPARAM w, LPARAM l) {
            if (sent == message) ++count;
            return next(to, sent, w, l);
        });
    }
    ~MessageCount() {
        if (IsWindow(window)) SubclassWindow(window, next);
    }
    MessageCount(const MessageCount&) = delete;
    MessageCount& operator=(const MessageCount&) = delete;

    int Count() const { return count; }

private:
    HWND window;
    WindowProc next;
    int count = 0;
};
