// Runs a TimeBar.qml down in real time, as the server's own time-outs run. It never shows 0 seconds.
#pragma once

#include "engine/node.h"

namespace korvel {

Task<> RunTimeBar(Ref<Node> bar, Seconds length);

}  // namespace korvel
