// The handle of an asynchronous call, and the rules that every such call keeps.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace korvel::platform {

// Destroying the handle aborts the call. The callback runs at most once, never after that and never inside the call
// that started it; it may destroy its own handle.
class [[nodiscard]] Pending {
public:
    Pending() = default;
    // `call` is whatever keeps the call alive: the service holds it weakly, or it aborts in its destructor.
    explicit Pending(std::shared_ptr<void> call) : _call(std::move(call)) {}
    Pending(Pending&&) noexcept = default;
    Pending& operator=(Pending&&) noexcept = default;

    void Abort() { _call.reset(); }

private:
    std::shared_ptr<void> _call;
};

// For a service that knows its answer at once: delivers it from the event loop.
Pending AnswerSoon(std::function<void()> answer);

}  // namespace korvel::platform
