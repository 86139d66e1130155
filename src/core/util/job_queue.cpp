#include "core/util/job_queue.h"

#include "engine/errors.h"

namespace korvel {
namespace {

// The queue that Post hands to. Plain statics, which stay usable while the process ends: another thread may still
// post then. Only the main thread changes them.
std::mutex liveLock;
JobQueue* live = nullptr;

}  // namespace

JobQueue::JobQueue() {
    const std::scoped_lock lock(liveLock);
    // A second copy is destroyed before it wakes, and never takes the first one's place.
    if (Persistent<JobQueue>::Instance().Get() == this) live = this;
}

JobQueue::~JobQueue() {
    const std::scoped_lock lock(liveLock);
    if (live == this) live = nullptr;
}

void JobQueue::AddJob(std::function<void()> action, FramePhase eventFunction) {
    const std::scoped_lock lock(_lock);
    if (action) _jobs.at(static_cast<std::size_t>(eventFunction)).push(std::move(action));
}

bool JobQueue::Post(std::function<void()> action, FramePhase eventFunction) {
    const std::scoped_lock lock(liveLock);
    if (!live) return false;
    live->AddJob(std::move(action), eventFunction);
    return true;
}

// A job runs outside the lock, so that another thread may post meanwhile without the two waiting on each other.
void JobQueue::ExecuteJobs(FramePhase eventFunction) {
    auto& jobs = _jobs.at(static_cast<std::size_t>(eventFunction));
    for (;;) {
        std::function<void()> job;
        {
            const std::scoped_lock lock(_lock);
            if (jobs.empty()) return;
            job = std::move(jobs.front());
            jobs.pop();
        }
        Guarded("a job", job);
    }
}

}  // namespace korvel
