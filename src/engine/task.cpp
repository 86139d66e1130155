/*
 * Runs coroutines in passes, one for each call of ResumeTasks. A started routine runs until a
 * Waiting parks it with its innermost frame; a later pass of the same phase asks whether the wait
 * is over and resumes that frame. An awaited task hands control back to its caller within the same
 * resume. Stopping clears the active flag, and the frames are destroyed once none of their code is
 * running.
 */
#include "engine/task.h"

#include <vector>

#include "engine/errors.h"
#include "engine/per_run.h"
#include "engine/rest.h"

namespace korvel {
namespace {

// Sums of frame times are not exact; without this a wait of whole frames could last one more.
constexpr Seconds kClockTolerance = 1us;

PerRun<std::vector<std::shared_ptr<detail::Routine>>> routines;
PerRun<std::int64_t> passCount;

Waiting WaitOnClock(Seconds (*clock)(), Seconds duration) {
    // The deadline is fixed when the wait is made, not when it is awaited. Each check also limits
    // the rest to the time left, so the loop does not sleep past it.
    return {.isOver = [clock, end = clock() + duration - kClockTolerance] {
        const Seconds left = end - clock();
        Rest::NoLongerThan(left);
        return left <= 0s;
    }};
}

Task<> CallAfter(Seconds delay, std::function<void()> action) {
    co_await Wait(delay);
    action();
}

}  // namespace

// One started task with the chain of tasks that it awaits.
class detail::Routine final : public Activity {
public:
    explicit Routine(Task<> root) : _root(std::move(root)), _innermost(_root._frame) {
        _root._frame.promise().routine = this;
    }

    static TaskHandle Start(Object& owner, Task<> task) {
        const auto routine = std::make_shared<Routine>(std::move(task));
        // If the owner's life has ended, this stops the routine and destroys its frames; Resume
        // then returns before touching them.
        Adopt(owner, Kind::Task, routine);
        routines->push_back(routine);
        routine->Resume();
        return TaskHandle(routine);
    }

    void Stop() override {
        _active = false;
        if (!_executing) _root = {};
    }

    void Park(const Waiting& waiting, std::coroutine_handle<> innermost) {
        // The Waiting lives in the suspended frame, so this pointer holds only until that frame is
        // resumed or destroyed.
        _waiting = &waiting;
        _innermost = innermost;
        // A frame wait begun in frame 7 can end in frame 8 at the earliest; an end-of-frame wait
        // begun in pass 41 can end in pass 42 of the same frame.
        _parkedAt = Moment(waiting.phase);
    }

    void ResumeIfDue(TaskPhase phase) {
        // The active check must come first: after a stop, _waiting may point into a destroyed
        // frame.
        if (!_active || _waiting->phase != phase || _parkedAt == Moment(phase)) return;
        bool due = true;
        // If the condition throws, `due` stays true, but Execute has stopped the routine and
        // Resume does nothing.
        if (_waiting->isOver) Execute([&] { due = _waiting->isOver(); });
        if (due) Resume();
    }

private:
    // A wait never ends in the frame, or for the other phases in the pass, in which it began.
    static std::int64_t Moment(TaskPhase phase) { return phase == TaskPhase::Frame ? Time::FrameCount() : *passCount; }

    void Resume() {
        if (!_active) return;
        Rest::Interrupt();
        Execute([&] {
            _innermost.resume();
            if (!_root._frame.done()) return;
            _active = false;
            // Throws the root task's stored error, if there is one, inside Guarded.
            _root.await_resume();
        });
    }

    // The frames must outlast any code of theirs that is running, so a stop from inside takes effect afterwards.
    template <class Work>
    void Execute(Work work) {
        _executing = true;
        const bool succeeded = Guarded("a task", work);
        _executing = false;
        // A finished routine also passes here, which frees its frames.
        if (!succeeded || !_active) Stop();
    }

    // Must stay declared before _innermost, whose initializer reads it.
    Task<> _root;
    std::coroutine_handle<> _innermost;
    const Waiting* _waiting = nullptr;
    std::int64_t _parkedAt = 0;
    bool _executing = false;
};

std::coroutine_handle<> detail::PromiseBase::ContinueWith(std::coroutine_handle<> next) const noexcept {
    // With no caller, as for the root task, or after a stop, control returns to Resume.
    return next && routine->IsActive() ? next : std::noop_coroutine();
}

bool Waiting::Suspend(detail::Routine& routine, std::coroutine_handle<> caller) const {
    // A stopped routine is parked even if its condition holds, so it runs no further before its
    // frames are destroyed.
    if (routine.IsActive() && mayGoOnAtOnce && isOver()) return false;
    routine.Park(*this, caller);
    return true;
}

Waiting Wait(Seconds gameTime) {
    return WaitOnClock(Time::Now, gameTime);
}

Waiting WaitRealTime(Seconds realTime) {
    return WaitOnClock(Time::Real, realTime);
}

Waiting NextFrame() {
    return {.phase = TaskPhase::Frame};
}

Waiting EndOfFrame() {
    return {.phase = TaskPhase::EndOfFrame};
}

Waiting NextFixedStep() {
    return {.phase = TaskPhase::FixedStep};
}

Waiting WaitUntil(std::function<bool()> condition) {
    return {.isOver = std::move(condition), .mayGoOnAtOnce = true};
}

Waiting WaitWhile(std::function<bool()> condition) {
    return WaitUntil([condition = std::move(condition)] { return !condition(); });
}

bool TaskHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->IsActive();
}

void TaskHandle::Stop() const {
    if (const auto routine = _routine.lock()) routine->Stop();
}

Waiting TaskHandle::operator co_await() const {
    // An empty handle or an ended task counts as not running, so awaiting it goes on at once.
    return WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

TaskHandle Object::Run(Task<> task) {
    return task ? detail::Routine::Start(*this, std::move(task)) : TaskHandle();
}

TaskHandle Object::RunAfter(Seconds delay, std::function<void()> action) {
    return Run(CallAfter(delay, std::move(action)));
}

void ResumeTasks(TaskPhase phase) {
    ++*passCount;
    // By index: a step may start further tasks.
    for (std::size_t i = 0, count = routines->size(); i < count; ++i) (*routines)[i]->ResumeIfDue(phase);
    // Erased only after the loop: the indexes stay valid, and the list keeps a routine alive while
    // it runs, even if its owner lets go of it.
    std::erase_if(*routines, [](const auto& routine) { return !routine->IsActive(); });
}

}  // namespace korvel
