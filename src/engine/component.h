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
// destroyed in the reverse order. One whose item QML destroys by itself ends at once, without OnDisable and OnDestroy.
#pragma once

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
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Lifecycle;

    static Component& Create(Node& node, const std::function<std::unique_ptr<Component>()>& construct);

    Ref<Node> _node;
    bool _awake = false, _enabled = true, _running = false, _started = false, _doomed = false;
};

// A component with a static instance: the youngest one, or empty once that is destroyed.
template <class T, class Base = Component>
class Controller : public Base {
public:
    static Ref<T> Instance() { return static_cast<T*>(_instance.Get()); }

protected:
    template <class... Args>
    explicit Controller(Args&&... args) : Base(std::forward<Args>(args)...) {
        _instance = this;
    }

private:
    static inline Ref<Component> _instance;
};

// Every living component, in the order of waking.
std::vector<Component*> AllComponents();

template <class T>
Ref<T> FindComponent() {
    for (Component* component : AllComponents()) {
        if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return {};
}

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
