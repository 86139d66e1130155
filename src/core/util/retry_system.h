// Repeats an asynchronous step on a schedule.
#pragma once

#include <functional>
#include <vector>

#include "core/util/cancellation.h"
#include "engine/task.h"

namespace korvel::RetrySystem {

struct Schedule {
    std::vector<std::chrono::milliseconds> intervalInMilliSeconds;
    std::chrono::milliseconds initialDelayInMilliSeconds{};
    bool isEndless = false;  // the last interval repeats
};

// Runs `retryCallback` for as long as `retryCondition` holds and the schedule lasts. A cancellation ends it quietly.
Task<> Retry(TaskFunction<void()> retryCallback, std::function<bool()> retryCondition, Schedule schedule,
             CancellationToken token = {});

}  // namespace korvel::RetrySystem
