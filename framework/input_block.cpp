#include "framework/input_block.h"

namespace qxframe {

InputBlock::InputBlock(const TWindowsObject* front) {
    for (const TWindowsObject* object = front; object; object = object->Parent()) {
        const HWND window = object->Handle();
        if ((GetWindowStyle(window) & WS_CHILD) || !IsWindowEnabled(window)) continue;
        EnableWindow(window, false);
        disabled.push_back(window);
    }
}

InputBlock::~InputBlock() {
    for (const HWND window : disabled) EnableWindow(window, true);
}

}  // namespace qxframe
