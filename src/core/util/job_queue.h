// Brings work from any thread into a chosen phase of the frame loop.
#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <queue>

#include "core/util/singleton.h"

namespace korvel {

enum class FramePhase { PerFrame, FixedStep, LateFrame };

// The main thread must have asked for the instance before another thread uses it.
class JobQueue final : public Singleton<JobQueue> {
public:
    // A job that a job adds to its own phase runs in the same pass.
    void AddJob(std::function<void()> action, FramePhase eventFunction = FramePhase::PerFrame);

private:
    void Update() override { ExecuteJobs(FramePhase::PerFrame); }
    void FixedUpdate() override { ExecuteJobs(FramePhase::FixedStep); }
    void LateUpdate() override { ExecuteJobs(FramePhase::LateFrame); }
    void ExecuteJobs(FramePhase eventFunction);

    std::recursive_mutex _lock;
    std::array<std::queue<std::function<void()>>, 3> _jobs;
};

using MainThreadQueue = JobQueue;

}  // namespace korvel
