#include "core/util/job_queue.h"

namespace korvel {

void JobQueue::AddJob(std::function<void()> action, FramePhase eventFunction) {
    const std::scoped_lock lock(_lock);
    if (action) _jobs.at(static_cast<std::size_t>(eventFunction)).push(std::move(action));
}

void JobQueue::ExecuteJobs(FramePhase eventFunction) {
    const std::scoped_lock lock(_lock);
    for (auto& jobs = _jobs.at(static_cast<std::size_t>(eventFunction)); !jobs.empty(); jobs.pop()) {
        Guarded("a job", jobs.front());
    }
}

}  // namespace korvel
