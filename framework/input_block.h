#pragma once

#include <vector>

#include "platform/classes/window_object.h"

namespace qxframe {

/// Keeps input from an object's window and from all that lie behind it, for as long as it lives.
/// Work that handles messages between its steps needs that, or the user could close them under it.
class InputBlock {
public:
    explicit InputBlock(const TWindowsObject* front);
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    std::vector<HWND> disabled;
};

}  // namespace qxframe
