// One item of a scene, as the game sees it.
//
// A node's position is that of its centre, measured from its parent's centre in world units with y up; angles run
// counter-clockwise in degrees. Move only items that have no anchors and are in no layout, and give them a parent
// whose size does not follow the window's (an Item of no size, anchored where it belongs).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/event.h"
#include "engine/geometry.h"
#include "engine/tween.h"

class QQuickItem;
class QString;

namespace korvel {

class Component;

class Node final : public Object {
public:
    using Property = std::variant<bool, int, float, std::string, Color>;

    struct ShakeOptions {
        float strength = 1;
        int vibrato = 10;
    };

    // The tree

    std::string Name() const;
    void SetName(std::string_view name);

    // The nearest descendant with this objectName; "dialog/close" searches step by step. Find throws when there is
    // none.
    Ref<Node> Find(std::string_view path) const;
    Ref<Node> TryFind(std::string_view path) const;

    Ref<Node> Parent() const;
    std::vector<Ref<Node>> Children() const;
    Ref<Node> SceneRoot() const;

    // A new child: a copy of a QML file named from src/ ("table/cards/Card.qml"), or without a file an empty item.
    Ref<Node> Spawn(std::string_view qmlFile = {});

    // Keeps the node's place, angle and size in the world. An empty parent means the scene's root.
    void SetParent(Ref<Node> parent);
    void SetSiblingIndex(int index);

    // Takes effect, with the components and nodes below, at the end of the current step.
    void Destroy();

    // Components (engine/component.h)

    template <class T, class... Args>
    Ref<T> Attach(Args&&... args);

    template <class T>
    Ref<T> GetComponent() const;

    template <class T>
    Ref<T> GetComponentInParent() const;

    // Look

    void SetActive(bool active);
    bool IsActive() const;  // itself and all its parents

    // A node that is not interactable ignores the pointer, and so does everything below it.
    void SetInteractable(bool interactable);
    bool IsInteractable() const;

    float Alpha() const;
    void SetAlpha(float alpha);

    // Place

    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);

    float Rotation() const;
    void SetRotation(float degrees);
    float WorldRotation() const;

    float Scale() const;
    void SetScale(float scale);
    float WorldScale() const;
    // The device pixels that one unit of this node's own space covers.
    float PixelsPerUnit() const;

    // Smaller is nearer. Depth orders a node among its siblings only.
    float Depth() const;
    void SetDepth(float depth);

    Vec2 Size() const;
    void SetSize(Vec2 size);

    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    bool Contains(Vec2 world) const;

    // Tweens. Each starts from the value that the node has when the tween's delay is over.

    Tween MoveTo(Vec2 world, Seconds duration);
    Tween LocalMoveTo(Vec2 local, Seconds duration);
    Tween RotateTo(float degrees, Seconds duration);  // the shorter way round
    Tween ScaleTo(float scale, Seconds duration);
    Tween FadeTo(float alpha, Seconds duration);
    Tween TweenTo(std::string property, float value, Seconds duration);
    Tween TweenTo(std::string property, Color value, Seconds duration);
    Tween Shake(Seconds duration, ShakeOptions options);

    // Whatever the QML declares. An unknown name throws; setting a property ends its QML binding.

    bool Has(const char* property) const;
    void Set(const char* property, const Property& value);

    template <class T>
    T Get(const char* property) const;  // T is one of the kinds of Property

    Event<>& On(const std::string& signal);

    // Calls a QML function without parameters. Returns false when the item has none of that name.
    bool TryCall(const char* function);

    // Deferred items (engine/quick/deferred.h). A node found by a deferred item's name stands for the item to be made:
    // until then it is hidden, hiding it does nothing, and anything else done with it, searching inside it included,
    // makes the item first. A search that finds no such name elsewhere makes the deferred items below and looks again.

    bool IsMade() const;
    void Make() { Live(); }
    // Runs `then` at once when the item is made already, or else as soon as it is made.
    void WhenMade(Object& owner, std::function<void()> then);

    // For the engine's own sources and the test driver

    static Ref<Node> Of(QQuickItem* item);
    QQuickItem& Item() const { return Live(); }
    // The item as it is: a deferred item stays unmade.
    QQuickItem& ItemAsIs() const { return *_item; }
    void DestroyNow();

private:
    friend class Component;
    explicit Node(QQuickItem& item) : _item(&item) {}
    QQuickItem& Live() const;
    static QQuickItem& MadeFrom(QQuickItem& item);
    static QQuickItem* NearestNamedMaking(const QQuickItem& top, const QString& name);

    // The deferred item until it is made, and the made item from then on.
    QQuickItem* _item;
    Event<> _made;
    std::vector<Ref<Component>> _components;
    std::map<std::string, Event<>> _signals;
};

}  // namespace korvel
