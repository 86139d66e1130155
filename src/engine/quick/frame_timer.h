// Calls for frames on real time: sixty a second while anything happens, and few while the game rests.
#pragma once

#include <QTimer>
#include <functional>

#include "engine/time.h"

namespace korvel {

class FrameTimer final : public QObject {
public:
    explicit FrameTimer(std::function<void(Seconds elapsed)> step);

private:
    using Clock = std::chrono::steady_clock;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void Frame();

    std::function<void(Seconds)> _step;
    QTimer _timer;
    Clock::time_point _lastFrame = Clock::now();
    bool _resting = false, _woken = false;
};

}  // namespace korvel
