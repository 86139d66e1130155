// Durations, as the game writes them: `0.5s`, `250ms`, `Seconds(timeOut)`.
#pragma once

#include <chrono>

namespace korvel {

using Seconds = std::chrono::duration<double>;
using namespace std::chrono_literals;

}  // namespace korvel
