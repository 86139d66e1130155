// A list of listeners, each of which lasts as long as its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/errors.h"
#include "engine/ref.h"

namespace korvel {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Object& owner, Handler handler) {
        std::erase_if(_listeners, [](const auto& listener) { return !listener->owner; });
        _listeners.push_back(std::make_shared<Listener>(&owner, std::move(handler)));
    }

    template <class Owner, class Result, class Base, class... Params>
    void Add(Owner& owner, Result (Base::*method)(Params...)) {
        Add(owner, [&owner, method](Args... args) { return (owner.*method)(args...); });
    }

    // Makes this the only listener, so that binding again never stacks handlers.
    void Set(Object& owner, Handler handler) {
        Clear();
        Add(owner, std::move(handler));
    }

    void Remove(const Object& owner) {
        for (const auto& listener : _listeners) {
            if (listener->owner.Get() == &owner) listener->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& listener : _listeners) listener->owner = nullptr;
    }

    bool HasListeners() const {
        for (const auto& listener : _listeners) {
            if (listener->owner) return true;
        }
        return false;
    }

    // Calls, in the order of subscription, those who were listening when it began and have not left since.
    // A handler may destroy the event.
    void operator()(Args... args) const {
        for (const auto snapshot = _listeners; const auto& listener : snapshot) {
            if (listener->owner) Guarded("an event handler", [&] { listener->handler(args...); });
        }
    }

private:
    struct Listener {
        Ref<Object> owner;
        Handler handler;
    };

    std::vector<std::shared_ptr<Listener>> _listeners;
};

}  // namespace korvel
