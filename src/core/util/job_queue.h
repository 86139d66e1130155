// Brings work from any thread into a chosen phase of the frame loop.
#pragma once

#include <array>
#include <functional>
#include <mutex>
#include <queue>

#include "core/util/singleton.h"

namespace korvel {

enum class FramePhase { PerFrame, FixedStep, LateFrame };

class JobQueue final : public Singleton<JobQueue> {
public:
    JobQueue();
    ~JobQueue() override;

    // On the main thread, or from another that holds this queue. A job that a job adds to its own phase runs in the
    // same pass.
    void AddJob(std::function<void()> action, FramePhase eventFunction = FramePhase::PerFrame);

    // From any thread at any time: a network or a device answers when it likes, also once the game has ended. The job
    // goes to the queue of the running game, or is dropped where there is none. Returns whether it was taken.
    static bool Post(std::function<void()> action, FramePhase eventFunction = FramePhase::PerFrame);

private:
    void Update() override { ExecuteJobs(FramePhase::PerFrame); }
    void FixedUpdate() override { ExecuteJobs(FramePhase::FixedStep); }
    void LateUpdate() override { ExecuteJobs(FramePhase::LateFrame); }
    void ExecuteJobs(FramePhase eventFunction);

    std::mutex _lock;
    std::array<std::queue<std::function<void()>>, 3> _jobs;
};

using MainThreadQueue = JobQueue;

}  // namespace korvel
