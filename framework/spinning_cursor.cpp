#include "framework/spinning_cursor.h"

#include <algorithm>
#include <vector>

#include "framework/resources.h"
#include "platform/system/time.h"
#include "platform/windows/input.h"

namespace {

constexpr int kFrameCount = 8;
constexpr std::uint64_t kMillisecondsPerFrame = 125;
constexpr std::uint64_t kMillisecondsPerSecond = 1000;

/// Shared, so that nested operations show one even animation.
struct Animation {
    std::vector<Cursor> frames;
    int nextFrame = 0;
    std::uint64_t nextFrameTime = 0;

    const Cursor& Advance(std::uint64_t now) {
        for (auto frame = frames.size(); frame < kFrameCount; ++frame) {
            frames.push_back(LoadCursor(ConsoleResources(), Format("spin_cursor_%d", frame)));
        }
        nextFrameTime = now + kMillisecondsPerFrame;
        return frames[std::exchange(nextFrame, (nextFrame + 1) % kFrameCount)];
    }
} animation;

}  // namespace

NSpinningCursor::NSpinningCursor(unsigned delaySeconds)
    : firstFrameTime(GetTickCount() + delaySeconds * kMillisecondsPerSecond) {}

NSpinningCursor::~NSpinningCursor() {
    // A cursor that another has shown since, such as a cancelled dialog giving back the one it
    // replaced, is not taken back to the one that this replaced.
    const bool isSpinning =
        std::ranges::find(animation.frames, GetCursor()) != animation.frames.end();
    if (savedCursor && isSpinning) SetCursor(*savedCursor);
}

void NSpinningCursor::Spin() {
    const std::uint64_t now = GetTickCount();
    if (now < firstFrameTime || now < animation.nextFrameTime) return;
    Cursor replaced = SetCursor(animation.Advance(now));
    if (!savedCursor) savedCursor = std::move(replaced);
}

void NSpinningCursor::ShutDownSpinningCursor() {
    animation = {};
}
