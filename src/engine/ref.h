// Lifetimes: the Object that owns tasks, tweens and subscriptions, and the weak Ref through which it is reached.
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/time.h"

namespace korvel {

template <class T = void>
class Task;
class TaskHandle;

namespace detail {
class Activity;
[[noreturn]] void ThrowEmptyRef();
}  // namespace detail

// Whatever an Object owns ends with it. A local `Object scope;` ties a subscription to a block or a task.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Runs the task at once up to its first wait. It goes on while its owner is hidden or disabled.
    TaskHandle Run(Task<> task);
    TaskHandle RunAfter(Seconds delay, std::function<void()> action);

    void StopAllTasks();
    void KillTweens();

protected:
    // Empties every Ref and ends everything owned, while the derived object is still whole.
    void EndLife();

private:
    template <class>
    friend class Ref;
    friend class detail::Activity;

    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    std::vector<std::shared_ptr<detail::Activity>> _tasks, _tweens;
};

// Reads as empty once its object is destroyed; using an empty one throws. T may be incomplete where it is only held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _object(object), _alive(object ? static_cast<const Object*>(object)->_alive : nullptr) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : _object(other.Get()), _alive(other._alive) {}

    T* Get() const { return _alive && *_alive ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        if (!*this) detail::ThrowEmptyRef();
        return _object;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;

    T* _object = nullptr;
    std::shared_ptr<const bool> _alive;
};

template <class T>
Ref(T*) -> Ref<T>;

namespace detail {

// A task or a tween, as its owner sees it.
class Activity {
public:
    virtual ~Activity() = default;
    virtual void Stop() = 0;
    bool IsActive() const { return _active; }

protected:
    enum class Kind { Task, Tween };
    static void Adopt(Object& owner, Kind kind, const std::shared_ptr<Activity>& activity);

    bool _active = true;
};

}  // namespace detail
}  // namespace korvel
