// Runs a TimeBar.qml down in real time, as the server's own time-outs run. It never shows 0 seconds.
#pragma once

#include "engine/node.h"

namespace korvel {

Task<> co_ImageFiller(Seconds forceTimeout, Ref<Node> timerImage, std::function<void()> timeoutCallback);

}  // namespace korvel
