// The clocks, and durations as the game writes them: `0.5s`, `250ms`, `Seconds(timeOut)`.
#pragma once

#include <chrono>
#include <cstdint>

namespace korvel {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

namespace Time {

inline constexpr Seconds kFixedStep = 20ms;

// The game clock. It skips the time in which no frame ran, so nothing jumps after a stall.
Seconds Now();
Seconds Delta();

// The time since start-up, stalls and pauses included.
Seconds Real();
Seconds RealDelta();

// The device's calendar clock, since 1970 in UTC.
std::chrono::milliseconds Unix();

std::int64_t FrameCount();

// For the frame loop.
void SetUnix(std::chrono::milliseconds now);
void BeginFrame(Seconds elapsed);

}  // namespace Time
}  // namespace korvel
