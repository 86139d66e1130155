// Owns all components and leads them through their lives. For the engine's own sources.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/component.h"

namespace korvel {

class Lifecycle {
public:
    static Lifecycle& Get();

    // The components attached during `build` wake when it has ended.
    void Together(const std::function<void()>& build);
    Component& Add(Node& node, const std::function<std::unique_ptr<Component>()>& construct);
    Ref<Node> Birthplace() const { return _birthplace; }
    std::vector<Component*> All() const;

    // Brings OnEnable and OnDisable up to date with what is visible.
    void NoteVisibilityChange() { _visibilityChanged = true; }
    void RefreshEnabled();

    void FixedUpdate() { Step(&Component::FixedUpdate, Component::kPlainFixedUpdate); }
    void Update() { Step(&Component::Update, Component::kPlainUpdate); }
    void LateUpdate() { Step(&Component::LateUpdate, Component::kPlainLateUpdate); }

    void AnnouncePause(bool paused);
    void AnnounceFocus(bool focused);
    void AnnounceQuit();

    void DestroyLater(Node& node);
    void DestroyLater(Component& component);
    void CarryOutDestructions();

private:
    template <class Visit>
    void ForEachAwake(Visit visit);
    // A still menu takes some eight fixed steps after each rest of its loop: they pass over whoever has nothing to do.
    void Step(void (Component::*phase)(), Component::PlainStep plain);
    void WakeNewcomers();
    void Refresh(Component& component);
    void DestroyDoomedComponents();

    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Ref<Component>> _newcomers;
    std::vector<Ref<Node>> _doomedNodes;
    Ref<Node> _birthplace;
    bool _building = false, _visibilityChanged = false, _anyDoomed = false, _anyToStart = false;
};

}  // namespace korvel
