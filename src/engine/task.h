// The one coroutine type, for timed routines and asynchronous work alike, and what it can wait for.
//
// A Task does nothing until an owner runs it (`Run(Deal())`) or another task awaits it, so it can be queued.
// Coroutines take their parameters by value, and no capturing lambda is one: both would dangle at the first wait.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/ref.h"
#include "engine/time.h"

namespace korvel {

enum class TaskPhase { FixedStep, Frame, EndOfFrame };

namespace detail {

class Routine;

struct PromiseBase {
    Routine* routine = nullptr;
    std::coroutine_handle<> caller;
    std::exception_ptr error;

    // `next`, unless the routine was stopped meanwhile.
    std::coroutine_handle<> ContinueWith(std::coroutine_handle<> next) const noexcept;

    struct ReturnToCaller : std::suspend_always {
        const PromiseBase& promise;
        auto await_suspend(std::coroutine_handle<>) const noexcept { return promise.ContinueWith(promise.caller); }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {{}, *this}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    void return_value(T result) { value.emplace(std::move(result)); }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() const noexcept {}
};

}  // namespace detail

// The compiler holds coroutines to that: a function that returns a Task and is no coroutine must say so with
// [[clang::coro_wrapper]], and a temporary bound to a reference parameter of one is a dangling error.
template <class T>
class [[nodiscard, clang::coro_return_type, clang::coro_lifetimebound]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    // An awaited task runs as a part of its caller: it stops with it, and its error is thrown there.
    // One that is finished, or empty, is not waited for.
    bool await_ready() const noexcept { return !_frame || _frame.done(); }

    template <class Caller>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) noexcept {
        _frame.promise().routine = caller.promise().routine;
        _frame.promise().caller = caller;
        return caller.promise().ContinueWith(_frame);
    }

    T await_resume() {
        if (_frame && _frame.promise().error) std::rethrow_exception(_frame.promise().error);
        if constexpr (!std::is_void_v<T>) {
            if (!_frame) throw std::logic_error("an empty task has no result");
            return std::move(*_frame.promise().value);
        }
    }

private:
    friend class detail::Routine;
    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

// A stored function that makes a task, where std::function cannot serve: its inner call forwards a task without being
// a coroutine, which the compiler refuses unless it is marked as a wrapper. A lambda that forwards is marked too:
// `[this] [[clang::coro_wrapper]] (std::string address) { return Read(std::move(address)); }`.
template <class Signature>
class TaskFunction;

template <class T, class... Args>
class TaskFunction<T(Args...)> {
public:
    template <class Make>
        requires std::is_invocable_r_v<Task<T>, Make&, Args...>
    TaskFunction(Make make) : _make(std::make_unique<Holder<Make>>(std::move(make))) {}

    [[clang::coro_wrapper]] Task<T> operator()(Args... args) const { return _make->Call(std::forward<Args>(args)...); }

private:
    struct Callable {
        virtual ~Callable() = default;
        [[clang::coro_wrapper]] virtual Task<T> Call(Args... args) = 0;
    };

    template <class Make>
    struct Holder final : Callable {
        explicit Holder(Make make) : make(std::move(make)) {}
        [[clang::coro_wrapper]] Task<T> Call(Args... args) override { return make(std::forward<Args>(args)...); }
        Make make;
    };

    std::unique_ptr<Callable> _make;
};

// What a task waits for. The functions below make one.
struct [[nodiscard]] Waiting {
    TaskPhase phase = TaskPhase::Frame;
    std::function<bool()> isOver;  // empty: over at the next pass of the phase
    bool mayGoOnAtOnce = false;

    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}

    template <class Caller>
    bool await_suspend(std::coroutine_handle<Caller> caller) {
        return Suspend(*caller.promise().routine, caller);
    }

    bool Suspend(detail::Routine& routine, std::coroutine_handle<> caller) const;
};

// A timed wait lasts at least until the next frame.
Waiting Wait(Seconds gameTime);
Waiting WaitRealTime(Seconds realTime);
Waiting NextFrame();
Waiting EndOfFrame();
Waiting NextFixedStep();

// Asks at once, then once in every frame.
Waiting WaitUntil(std::function<bool()> condition);
Waiting WaitWhile(std::function<bool()> condition);

// A task that was started. Dropping the handle leaves it running; awaiting it waits for its end.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::Activity> routine) : _routine(std::move(routine)) {}

    bool IsRunning() const;

    // A task that stops itself runs on to its next co_await and ends there.
    void Stop() const;

    Waiting operator co_await() const;

private:
    std::weak_ptr<detail::Activity> _routine;
};

// For the frame loop.
void ResumeTasks(TaskPhase phase);

}  // namespace korvel
