/*
 * Redraws the bar once per frame from the time passed since the start, so slow frames do not
 * stretch the time-out, and then calls back; a time-out of zero calls back at once.
 */
#include "table/screen/time_bar.h"

#include <cmath>

#include "engine/widgets.h"

namespace korvel {

Task<> co_ImageFiller(Seconds forceTimeout, Ref<Node> timerImage, std::function<void()> timeoutCallback) {
    const Text timeoutText = timerImage->Find("seconds");
    const Seconds start = Time::Real();
    for (Seconds left = forceTimeout; left > 0s; left = forceTimeout - (Time::Real() - start)) {
        // Rounds up: 2.1 s left shows 3, and 0.1 s still shows 1.
        const int whole = static_cast<int>(std::ceil(left.count()));
        timeoutText.SetText(std::to_string(whole));
        timerImage->Set("fill", static_cast<float>(left / forceTimeout));
        co_await NextFrame();
    }
    timeoutCallback();
}

}  // namespace korvel
