// Work that the server puts off, on the transport's clock.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/transport.h"

namespace korvel::standin {

using platform::Seconds;
using namespace std::chrono_literals;

// Destroying or replacing it cancels the work, also from inside that work.
class [[nodiscard]] Timer {
public:
    Timer() = default;
    Timer(Timer&&) = default;
    Timer& operator=(Timer&&) = default;

    void Cancel() { _work.reset(); }
    bool IsPending() const { return _work && *_work; }

private:
    friend class Timers;
    std::shared_ptr<std::function<void()>> _work;
};

class Timers {
public:
    explicit Timers(const platform::Transport& clock) : _clock(clock) {}

    Timer After(Seconds delay, std::function<void()> work);
    // Runs what is due, earliest first and otherwise in the order of asking. An error is logged and ends only its work.
    void RunDue();

private:
    const platform::Transport& _clock;
    std::multimap<Seconds, std::weak_ptr<std::function<void()>>> _queue;
};

}  // namespace korvel::standin
