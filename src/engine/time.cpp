/*
 * Keeps a game clock and a real clock that advance only in BeginFrame, and derives calendar time
 * from the real one.
 */
#include "engine/time.h"

#include <algorithm>

#include "engine/per_run.h"

namespace korvel::Time {
namespace {

constexpr Seconds kLongestFrame = 250ms;

struct Clocks {
    Seconds game{}, gameDelta{}, real{}, realDelta{}, unixAtStart{};
    std::int64_t frames = 0;
};

PerRun<Clocks> clocks;

}  // namespace

Seconds Now() {
    return clocks->game;
}

Seconds Delta() {
    return clocks->gameDelta;
}

Seconds Real() {
    return clocks->real;
}

Seconds RealDelta() {
    return clocks->realDelta;
}

std::chrono::milliseconds Unix() {
    return std::chrono::round<std::chrono::milliseconds>(clocks->unixAtStart + clocks->real);
}

std::int64_t FrameCount() {
    return clocks->frames;
}

void SetUnix(std::chrono::milliseconds now) {
    // Stores the start and not the moment, so that Unix moves on with the real clock.
    clocks->unixAtStart = now - clocks->real;
}

void BeginFrame(Seconds elapsed) {
    clocks->realDelta = elapsed;
    // A frame of 3s moves the real clock by 3s but this one by 0.25s.
    clocks->gameDelta = std::min(elapsed, kLongestFrame);
    clocks->real += clocks->realDelta;
    clocks->game += clocks->gameDelta;
    ++clocks->frames;
}

}  // namespace korvel::Time
