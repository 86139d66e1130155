// The instrument of the list figures.
#pragma once

#include <functional>
#include <vector>

#include "engine/time.h"
#include "engine/virtual_list.h"

namespace korvel::bench {

// Scrolls `list` from top to bottom, one row a frame, and gives the time that each frame takes for `step` and for
// drawing.
std::vector<Seconds> ScrollFrames(const VirtualList& list, const std::function<void()>& step);

}  // namespace korvel::bench
