/*
 * Leads components from construction through Awake, OnEnable, Start and the step callbacks to
 * OnDisable and OnDestroy. A newcomer is queued and wakes when the outermost Together ends. Each
 * step first settles which components run, then starts those that have not started, then calls its
 * phase. Destroying only marks; CarryOutDestructions removes the marked ones later. The callbacks
 * run inside Guarded, so one that throws does not keep the others from their turn.
 */
#include "engine/lifecycle.h"

#include <QQuickItem>
#include <QScopedValueRollback>
#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "engine/per_run.h"
#include "engine/rest.h"

namespace korvel {

// The node comes from Birthplace, which Add sets only while `construct` runs, so a derived
// constructor can already use it. Anywhere else it is empty and this throws.
Component::Component() : _node(Lifecycle::Get().Birthplace()) {
    if (!_node) throw std::logic_error("a component is made by Node::Attach");
}

Component& Component::Create(Node& node, const std::function<std::unique_ptr<Component>()>& construct) {
    Component* component = nullptr;
    // Waking is held back until the node lists the component, so Awake already finds it there.
    Lifecycle::Get().Together([&] {
        component = &Lifecycle::Get().Add(node, construct);
        node._components.emplace_back(component);
    });
    return *component;
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Must come first: RefreshEnabled does nothing unless a change was noted.
    Lifecycle::Get().NoteVisibilityChange();
    Lifecycle::Get().RefreshEnabled();
}

void Component::Destroy() {
    Lifecycle::Get().DestroyLater(*this);
}

std::vector<Component*> AllComponents() {
    return Lifecycle::Get().All();
}

Lifecycle& Lifecycle::Get() {
    static PerRun<Lifecycle> lifecycle;
    return *lifecycle;
}

// By index, since a callback may attach more; none is removed before the step ends.
template <class Visit>
void Lifecycle::ForEachAwake(Visit visit) {
    // The count is fixed at the start, so a component attached by a visit is not visited before
    // the next pass.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component& component = *_components[i];
        if (component._awake && component._node) Guarded("a component", [&] { visit(component); });
    }
}

void Lifecycle::Together(const std::function<void()>& build) {
    {
        // Restores the former value, which is true in a nested call, so only the outermost one
        // wakes the newcomers.
        const QScopedValueRollback building(_building, true);
        build();
    }
    if (!_building) WakeNewcomers();
}

Component& Lifecycle::Add(Node& node, const std::function<std::unique_ptr<Component>()>& construct) {
    const QScopedValueRollback birthplace(_birthplace, Ref(&node));
    auto component = construct();
    const auto follow = [&node, orphan = Ref(component.get())] {
        QQuickItem& item = node.ItemAsIs();
        QObject::connect(&item, &QQuickItem::visibleChanged, [] { Get().NoteVisibilityChange(); });
        // QML may destroy an item by itself, as a Repeater does when its model changes.
        QObject::connect(&item, &QObject::destroyed, [orphan] {
            if (!orphan) return;
            orphan->Destroy();
            orphan->EndLife();
        });
    };
    follow();
    // A deferred item's node moves to the made item.
    if (!node.IsMade()) node.WhenMade(*component, follow);
    _newcomers.emplace_back(component.get());
    Rest::Interrupt();
    return *_components.emplace_back(std::move(component));
}

std::vector<Component*> Lifecycle::All() const {
    std::vector<Component*> all;
    for (const auto& component : _components) {
        if (component->_node) all.push_back(component.get());
    }
    return all;
}

void Lifecycle::WakeNewcomers() {
    // The list is taken first because Awake may attach more: those enter a fresh list and wake
    // when their own Together ends.
    for (const auto& newcomer : std::exchange(_newcomers, {})) {
        Component* component = newcomer.Get();
        // Whoever is doomed before waking gets neither Awake nor, later, OnDestroy.
        if (!component || component->_doomed) continue;
        Guarded("Awake", [&] { component->Awake(); });
        component->_awake = true;
        if (newcomer) Guarded("OnEnable", [&] { Refresh(*component); });
    }
}

void Lifecycle::Refresh(Component& component) {
    const bool running = component._enabled && component.node().IsActive();
    // The new state is stored before the callback, so OnEnable and OnDisable run only on a real
    // change, even if the callback causes another refresh.
    if (running == std::exchange(component._running, running)) return;
    if (running && !component._started) _anyToStart = true;
    running ? component.OnEnable() : component.OnDisable();
}

void Lifecycle::RefreshEnabled() {
    if (std::exchange(_visibilityChanged, false)) ForEachAwake([this](Component& component) { Refresh(component); });
}

void Lifecycle::Step(void (Component::*phase)(), Component::PlainStep plain) {
    RefreshEnabled();
    if (std::exchange(_anyToStart, false)) {
        ForEachAwake([](Component& component) {
            // Marked as started before the call, so a Start that throws is not tried again. A
            // component enabled too late for this pass has the next step start it, and the phase
            // below passes over it until then.
            if (component._running && !std::exchange(component._started, true)) component.Start();
        });
    }
    ForEachAwake([phase, plain](Component& component) {
        if (component._running && component._started && !(component._plainSteps & plain)) (component.*phase)();
    });
}

void Lifecycle::AnnouncePause(bool paused) {
    ForEachAwake([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Lifecycle::AnnounceFocus(bool focused) {
    ForEachAwake([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void Lifecycle::AnnounceQuit() {
    ForEachAwake([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::DestroyLater(Node& node) {
    _doomedNodes.emplace_back(&node);
}

void Lifecycle::DestroyLater(Component& component) {
    component._doomed = _anyDoomed = true;
}

void Lifecycle::CarryOutDestructions() {
    // OnDestroy may doom more, or attach to a node that is about to go.
    for (;;) {
        for (const auto& doomed : _doomedNodes) {
            if (!doomed) continue;
            for (const auto& component : _components) {
                if (!component->_node) continue;
                const QQuickItem& item = component->node().ItemAsIs();
                const QQuickItem& top = doomed->ItemAsIs();
                // A doomed node takes the components of its whole subtree with it. The loop ends
                // with a pass that dooms nobody: one node with two components needs one pass to
                // remove them and a second to find none.
                if (&item == &top || top.isAncestorOf(&item)) DestroyLater(*component);
            }
        }
        if (!std::exchange(_anyDoomed, false)) break;
        DestroyDoomedComponents();
    }
    // Nodes go only after their components. A node doomed from here on waits for the next call.
    for (const auto& doomed : std::exchange(_doomedNodes, {})) {
        if (doomed) doomed->DestroyNow();
    }
}

// In three rounds, so that OnDestroy and the clean-up of stopped tasks still find their neighbours whole.
void Lifecycle::DestroyDoomedComponents() {
    std::vector<Component*> doomed;
    for (const auto& component : _components) {
        if (component->_doomed) doomed.push_back(component.get());
    }
    // Later components go first, so one goes before those it was attached after.
    std::ranges::reverse(doomed);

    for (Component* component : doomed) {
        if (!std::exchange(component->_awake, false) || !component->_node) continue;
        if (std::exchange(component->_running, false)) Guarded("OnDisable", [&] { component->OnDisable(); });
        Guarded("OnDestroy", [&] { component->OnDestroy(); });
    }
    for (Component* component : doomed) component->EndLife();
    for (Component* component : doomed) {
        const auto slot = std::ranges::find(_components, component, &std::unique_ptr<Component>::get);
        // Keeps the component alive until its slot is erased, so its destructor runs when the list
        // no longer has a hole.
        const auto last = std::move(*slot);
        _components.erase(slot);
    }
}

}  // namespace korvel
