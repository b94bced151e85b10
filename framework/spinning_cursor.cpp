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
    /// The shape that the frames took the place of. A spinning cursor that begins over another's
    /// frame gives back this one, and not a frame that nothing would turn any more.
    Cursor underneath;
    int nextFrame = 0;
    std::uint64_t nextFrameTime = 0;

    const Cursor& Advance(std::uint64_t now) {
        for (auto frame = frames.size(); frame < kFrameCount; ++frame) {
            frames.push_back(LoadCursor(ConsoleResources(), Format("spin_cursor_%d", frame)));
        }
        nextFrameTime = now + kMillisecondsPerFrame;
        return frames[std::exchange(nextFrame, (nextFrame + 1) % kFrameCount)];
    }

    bool Shows(const Cursor& cursor) const {
        return std::ranges::find(frames, cursor) != frames.end();
    }
} animation;

}  // namespace

NSpinningCursor::NSpinningCursor(unsigned delaySeconds)
    : firstFrameTime(GetTickCount() + delaySeconds * kMillisecondsPerSecond) {}

NSpinningCursor::~NSpinningCursor() {
    // A cursor that another has shown since, such as a cancelled dialog giving back the one it
    // replaced, is not taken back to the one that this replaced.
    if (savedCursor && animation.Shows(GetCursor())) SetCursor(*savedCursor);
}

void NSpinningCursor::Spin() {
    const std::uint64_t now = GetTickCount();
    if (now < firstFrameTime || now < animation.nextFrameTime) return;
    Cursor replaced = SetCursor(animation.Advance(now));
    if (!animation.Shows(replaced)) animation.underneath = std::move(replaced);
    if (!savedCursor) savedCursor = animation.underneath;
}

void NSpinningCursor::ShutDownSpinningCursor() {
    animation = {};
}
