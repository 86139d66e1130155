#include "table/screen/time_bar.h"

#include <cmath>

#include "engine/widgets.h"

namespace korvel {

Task<> RunTimeBar(Ref<Node> bar, Seconds length) {
    const Text seconds = bar->Find("seconds");
    const Seconds start = Time::Real();
    for (Seconds left = length; left > 0s; left = length - (Time::Real() - start)) {
        const int whole = static_cast<int>(std::ceil(left.count()));
        seconds.SetText(std::to_string(whole));
        bar->Set("fill", static_cast<float>(left / length));
        bar->Set("urgent", Seconds(whole) <= length / 4);
        co_await NextFrame();
    }
}

}  // namespace korvel
