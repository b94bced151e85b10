#pragma once

#include <cstdint>
#include <optional>

#include "platform/windows/drawing.h"

/// Animates the pointer during long work, and gives it its shape back at the end of its life unless
/// another shape has taken the animation's place meanwhile.
class QX_API NSpinningCursor {
public:
    /// Work that ends within the delay shows nothing.
    explicit NSpinningCursor(unsigned delaySeconds = 0);
    ~NSpinningCursor();
    NSpinningCursor(const NSpinningCursor&) = delete;
    NSpinningCursor& operator=(const NSpinningCursor&) = delete;

    /// Shows the next frame if one is due. Cheap enough for every step of the work.
    void Spin();

    /// Lets go of the frames that all spinning cursors share.
    static void ShutDownSpinningCursor();

private:
    std::uint64_t firstFrameTime;
    std::optional<Cursor> savedCursor;
};
