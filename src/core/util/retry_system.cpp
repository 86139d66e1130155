/*
 * Waits out the initial delay, then alternates runs of the callback with pauses until the
 * condition fails, the schedule ends or the token is cancelled. The waits report a cancellation by
 * throwing, and the handler around the whole coroutine body turns that into a normal end.
 */
#include "core/util/retry_system.h"

#include <algorithm>

#include "platform/log.h"

namespace korvel::RetrySystem {
namespace {

Task<> WaitUnlessCancelled(Seconds duration, CancellationToken token) {
    const Seconds end = Time::Now() + duration;
    co_await WaitUntil([&] { return token.IsCancelled() || Time::Now() >= end; });
    if (token.IsCancelled()) throw OperationCancelled();
}

}  // namespace

Task<> Retry(TaskFunction<void()> retryCallback, std::function<bool()> retryCondition, Schedule schedule,
             CancellationToken token) try {
    const auto& intervals = schedule.intervalInMilliSeconds;
    co_await WaitUnlessCancelled(schedule.initialDelayInMilliSeconds, token);
    for (std::size_t attempt = 0; retryCondition(); ++attempt) {
        co_await retryCallback();
        // Two intervals allow three runs: attempts 0 and 1 pause afterwards, attempt 2 equals the
        // size and ends. Leaving on an empty list also keeps `size() - 1` below from wrapping.
        if (intervals.empty() || (!schedule.isEndless && attempt == intervals.size())) break;
        // At least a frame, or an endless retry without a pause would never let go.
        co_await WaitUnlessCancelled(std::max<Seconds>(intervals[std::min(attempt, intervals.size() - 1)], 1ms), token);
    }
} catch (const OperationCancelled& cancellation) {
    Log::Info("Retry Task is cancelled: {}", cancellation.what());
}

}  // namespace korvel::RetrySystem
