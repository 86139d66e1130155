/*
 * Keeps postponed work in order of its due time and holds it only weakly, so that the Timer given
 * to the caller decides whether it still runs.
 */
#include "standin/timers.h"

#include <utility>

#include "platform/log.h"

namespace korvel::standin {

Timer Timers::After(Seconds delay, std::function<void()> work) {
    Timer timer;
    timer._work = std::make_shared<std::function<void()>>(std::move(work));
    _queue.emplace(_clock.Now() + delay, timer._work);
    return timer;
}

void Timers::RunDue() {
    const Seconds now = _clock.Now();
    while (!_queue.empty() && _queue.begin()->first <= now) {
        const auto work = _queue.extract(_queue.begin()).mapped().lock();
        if (!work) continue;
        try {
            // Emptied before the call, so IsPending is already false inside the work.
            std::exchange(*work, nullptr)();
        } catch (const std::exception& error) {
            Log::Error("Stand-in: a timer failed: {}", error.what());
        }
    }
}

}  // namespace korvel::standin
