// Behaviour on a node: every screen's controller and every service is a component.
//
// Members bind their widgets where they are declared, and Awake wires them:
//
//     class Greeter : public Controller<Greeter> {
//         void Awake() override { _close.OnClick(*this, [this] { node().SetActive(false); }); }
//         Button _close = Find("close");
//         Ref<PlayerPanel> _panel = Find("seat")->Attach<PlayerPanel>();
//     };
//
// The order of a life: construction; Awake, also on a hidden node; OnEnable when the node shows; Start before the
// first step in which it is enabled; the steps; OnDisable; OnDestroy. All of a scene's components are constructed
// before the first one wakes. They wake in the order attached, one attached by a constructor before its maker, and are
// destroyed in the reverse order. One whose item QML destroys by itself ends at once, without OnDisable and OnDestroy;
// one destroyed before it wakes never wakes, nor hears OnDestroy.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/node.h"

namespace korvel {

class Component : public Object {
public:
    Node& node() const { return *_node; }
    Ref<Node> Find(std::string_view path) const { return node().Find(path); }

    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }

    // Takes effect at the end of the current step. The node stays.
    void Destroy();

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Left as they are, the steps say so the first time, and the lifecycle passes this component by in them after;
    // an override therefore never calls these.
    virtual void FixedUpdate() { _plainSteps |= kPlainFixedUpdate; }
    virtual void Update() { _plainSteps |= kPlainUpdate; }
    virtual void LateUpdate() { _plainSteps |= kPlainLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Lifecycle;

    static Component& Create(Node& node, const std::function<std::unique_ptr<Component>()>& construct);

    enum PlainStep : std::uint8_t { kPlainFixedUpdate = 1, kPlainUpdate = 2, kPlainLateUpdate = 4 };

    Ref<Node> _node;
    bool _awake = false, _enabled = true, _running = false, _started = false, _doomed = false;
    std::uint8_t _plainSteps = 0;
};

// Which copy a component's static instance names while two are alive. Either way it reads as empty once that copy is
// destroyed, and nothing but the copy itself sets it.
enum class Wins {
    // A persistent service outlives the scenes, so a copy that a scene or a test brings along would do its work twice:
    // the copy is destroyed before it wakes, and the first stays. Only the copy goes, as one kept node may carry
    // several services.
    First,
    // A screen's controller: the scene that opened last is the one on screen, while the last one's may still be ending.
    Youngest,
};

// A component with one static instance, claimed when it is constructed.
template <class T, Wins wins, class Base = Component>
class Unique : public Base {
public:
    static Ref<T> Instance() { return static_cast<T*>(_instance.Get()); }

protected:
    template <class... Args>
    explicit Unique(Args&&... args) : Base(std::forward<Args>(args)...) {
        if (wins == Wins::First && _instance) {
            this->Destroy();
        } else {
            _instance = this;
        }
    }

private:
    static inline Ref<Component> _instance;
};

// A screen's controller, or anything else of which the youngest counts: `class Greeter : public Controller<Greeter>`.
template <class T, class Base = Component>
using Controller = Unique<T, Wins::Youngest, Base>;

// A persistent service, attached to a node kept across scenes.
template <class T, class Base = Component>
using Persistent = Unique<T, Wins::First, Base>;

// Every living component, in the order of waking.
std::vector<Component*> AllComponents();

template <class T>
Ref<T> FindComponent() {
    for (Component* component : AllComponents()) {
        if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return {};
}

// The component of an item that is made only when first reached into (engine/quick/deferred.h): it is attached as the
// item is made, by whatever makes it, and using it makes the item.
//
//     Later<Referral> _referral{Find("referralDialog")};
template <class T>
class Later {
public:
    template <class... Args>
    explicit Later(Ref<Node> node, Args... args) : _node(std::move(node)) {
        _node->WhenMade(*_node, [node = _node, args...] { node->Attach<T>(args...); });
    }

    T* operator->() const { return &*Get(); }
    Ref<T> Get() const {
        _node->Make();
        return _node->GetComponent<T>();
    }
    bool IsMade() const { return _node->IsMade(); }
    const Ref<Node>& node() const { return _node; }

private:
    Ref<Node> _node;
};

template <class T, class... Args>
Ref<T> Node::Attach(Args&&... args) {
    return static_cast<T*>(&Component::Create(*this, [&] { return std::make_unique<T>(std::forward<Args>(args)...); }));
}

template <class T>
Ref<T> Node::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* found = dynamic_cast<T*>(component.Get())) return found;
    }
    return {};
}

template <class T>
Ref<T> Node::GetComponentInParent() const {
    if (auto found = GetComponent<T>()) return found;
    const auto parent = Parent();
    return parent ? parent->GetComponentInParent<T>() : nullptr;
}

}  // namespace korvel
