/*
 * Runs the step from a single-shot timer that each frame starts again, with a wait that depends on
 * what Rest::Take returns. An event filter on the whole application cuts a long wait short.
 */
#include "engine/quick/frame_timer.h"

#include <QCoreApplication>
#include <algorithm>

#include "engine/rest.h"

namespace korvel {
namespace {

constexpr Seconds kFrameInterval = 16ms;

}  // namespace

FrameTimer::FrameTimer(std::function<void(Seconds)> step) : _step(std::move(step)) {
    QCoreApplication::instance()->installEventFilter(this);
    _timer.setTimerType(Qt::PreciseTimer);
    _timer.setSingleShot(true);
    _timer.callOnTimeout(this, &FrameTimer::Frame);
    _timer.start(0);
}

void FrameTimer::Frame() {
    _resting = false;
    const Clock::time_point now = Clock::now();
    _step(now - std::exchange(_lastFrame, now));
    if (std::exchange(_woken, false)) Rest::Interrupt();

    const Seconds rest = Rest::Take();
    _resting = rest > kFrameInterval;
    // The wait counts from the frame's start: after a step of 5 ms, 11 of the 16 remain, and after
    // one of 20 ms none.
    const Seconds left = std::max(rest, kFrameInterval) - (Clock::now() - now);
    _timer.start(std::max(std::chrono::ceil<std::chrono::milliseconds>(left), 0ms));
}

bool FrameTimer::eventFilter(QObject* watched, QEvent* event) {
    const bool fromPlayer = watched->isWindowType() && (event->isInputEvent() || event->type() == QEvent::Resize);
    const bool fromNetwork = event->type() == QEvent::SockAct || event->type() == QEvent::MetaCall;
    if (!fromPlayer && !fromNetwork) return false;

    _woken = true;
    // Only the first event of a rest brings the frame forward; otherwise one is due within 16 ms
    // anyway.
    if (!std::exchange(_resting, false)) return false;
    // The clocks catch up before a tap starts its waits. No other receiver than the window is sure to outlive a step.
    fromPlayer ? Frame() : _timer.start(0);
    return false;
}

}  // namespace korvel
