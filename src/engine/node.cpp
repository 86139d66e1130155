// A node's tree, place and QML properties. Its tweens are in node_tweens.cpp.

#include "engine/node.h"

#include <QQmlProperty>
#include <QQuickItem>
#include <deque>
#include <stdexcept>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/lifecycle.h"
#include "engine/per_run.h"
#include "engine/quick/deferred.h"
#include "engine/quick/stage.h"

namespace korvel {
namespace {

// Most items never get a node; one is made when the game first asks for it.
PerRun<std::unordered_map<const QQuickItem*, std::unique_ptr<Node>>> nodes;

// Qt counts an item's own coordinates from its top left corner.
QPointF CentreOf(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

// Qt's y grows downwards, so y changes sign: in a frame of 200 by 100, the offset {0, 0} is the
// point (100, 50), and a positive y gives less than 50.
QPointF ToLayout(Vec2 offset, const QQuickItem& frame) {
    return CentreOf(frame) + QPointF(offset.x, -offset.y) * kLayoutUnitsPerWorldUnit;
}

Vec2 FromLayout(QPointF point, const QQuickItem& frame) {
    const QPointF offset = (point - CentreOf(frame)) / kLayoutUnitsPerWorldUnit;
    return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
}

// Goes through both items' own coordinates and leaves to mapToItem the positions, turns and scales
// that lie between them.
Vec2 Convert(Vec2 offset, const QQuickItem& from, const QQuickItem& to) {
    return FromLayout(from.mapToItem(&to, ToLayout(offset, from)), to);
}

// Breadth first, so the shallowest match wins, and among equals the one reached first. `top`
// itself is never a match.
QQuickItem* NearestNamed(const QQuickItem& top, const QString& name) {
    for (std::deque<const QQuickItem*> open{&top}; !open.empty(); open.pop_front()) {
        for (QQuickItem* child : open.front()->childItems()) {
            if (child->objectName() == name) return child;
            open.push_back(child);
        }
    }
    return nullptr;
}

std::vector<quick::Deferred*> Unmade(const QQuickItem& top) {
    std::vector<quick::Deferred*> unmade;
    for (std::deque<const QQuickItem*> open{&top}; !open.empty(); open.pop_front()) {
        for (QQuickItem* child : open.front()->childItems()) {
            if (auto* deferred = qobject_cast<quick::Deferred*>(child); deferred && !deferred->Made()) {
                unmade.push_back(deferred);
            } else {
                open.push_back(child);
            }
        }
    }
    return unmade;
}

std::runtime_error Lacks(const Node& node, std::string_view kind, std::string_view name) {
    return std::runtime_error(
        fmt::format("\"{}\" in the scene \"{}\" has no {} \"{}\"", node.Name(), node.SceneRoot()->Name(), kind, name));
}

QVariant ToVariant(const std::string& text) {
    return QString::fromStdString(text);
}

QVariant ToVariant(Color color) {
    const auto unit = [](float value) { return std::clamp(value, 0.f, 1.f); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

QVariant ToVariant(auto number) {
    return number;
}

}  // namespace

// One node per item, however often it is asked for, so components and signal handlers stay with
// it. A null item gives an empty Ref.
Ref<Node> Node::Of(QQuickItem* item) {
    if (!item) return {};
    auto& node = (*nodes)[item];
    if (!node) {
        node.reset(new Node(*item));
        QObject::connect(item, &QObject::destroyed, [item] { nodes->extract(item); });
    }
    return node.get();
}

// The node of a deferred item becomes the made item's, so that whoever holds it now holds that, and hears it made.
QQuickItem& Node::MadeFrom(QQuickItem& item) {
    auto* deferred = qobject_cast<quick::Deferred*>(&item);
    if (!deferred) return item;
    if (deferred->Made()) return *deferred->Made();
    QQuickItem& made = deferred->Make();
    // Only the key changes: the Node object stays at its address, so pointers and references to it
    // hold.
    auto held = nodes->extract(deferred);
    if (held.empty()) return made;
    Node& node = *held.mapped();
    node._item = &made;
    held.key() = &made;
    nodes->insert(std::move(held));
    // The handler that Of connected looks for the deferred item's key, which is no longer in the
    // map.
    QObject::connect(&made, &QObject::destroyed, [item = &made] { nodes->extract(item); });
    Lifecycle::Get().NoteVisibilityChange();
    // Raised last, when the map and `_item` both lead to the made item, so a listener may use the
    // node at once.
    node._made();
    return made;
}

// Deferred items hold no names but their own until they are made.
QQuickItem* Node::NearestNamedMaking(const QQuickItem& top, const QString& name) {
    // Each round makes the outermost deferred items, whose insides may hold more. A name inside
    // two nested ones takes three searches; one that is nowhere is given up only when nothing is
    // left to make.
    for (;;) {
        if (QQuickItem* found = NearestNamed(top, name)) return found;
        const std::vector<quick::Deferred*> unmade = Unmade(top);
        if (unmade.empty()) return nullptr;
        for (quick::Deferred* deferred : unmade) MadeFrom(*deferred);
    }
}

std::string Node::Name() const {
    return Live().objectName().toStdString();
}

void Node::SetName(std::string_view name) {
    Live().setObjectName(QString::fromUtf8(name));
}

// Each part is looked for at any depth below the item before it. There is no going back: if the
// nearest "dialog" has no "close", a farther one is not tried.
Ref<Node> Node::TryFind(std::string_view path) const {
    QQuickItem* item = &Live();
    const QStringList names = QString::fromUtf8(path).split('/');
    for (qsizetype i = 0; i < names.size() && item; ++i) {
        item = NearestNamedMaking(*item, names[i]);
        // The search goes on inside it.
        if (item && i + 1 < names.size()) item = &MadeFrom(*item);
    }
    return Of(item);
}

Ref<Node> Node::Find(std::string_view path) const {
    if (auto found = TryFind(path)) return found;
    throw Lacks(*this, "widget", path);
}

Ref<Node> Node::Parent() const {
    return _item == &Stage::Get().Root() ? nullptr : Of(_item->parentItem());
}

std::vector<Ref<Node>> Node::Children() const {
    std::vector<Ref<Node>> children;
    for (QQuickItem* child : Live().childItems()) children.push_back(Of(child));
    return children;
}

// Climbs to the item two levels below the stage's root; for that item the answer is itself. Reads
// `_item`, so asking does not make a deferred item.
Ref<Node> Node::SceneRoot() const {
    QQuickItem* item = _item;
    while (item->parentItem() && item->parentItem()->parentItem() != &Stage::Get().Root()) item = item->parentItem();
    return Of(item);
}

Ref<Node> Node::Spawn(std::string_view qmlFile) {
    return Of(qmlFile.empty() ? new QQuickItem(&Live()) : &Stage::Get().Instantiate(qmlFile, Live()));
}

void Node::SetParent(Ref<Node> parent) {
    if (!parent) parent = SceneRoot();
    if (&parent->Live() == Live().parentItem()) return;
    // Read before the move, since all three follow from the parents.
    const Vec2 position = WorldPosition();
    const float rotation = WorldRotation(), scale = WorldScale();

    // Qt keeps two parents: the first owns and deletes the item, the second places and draws it.
    // With only the second changed, the node would still die with its old parent.
    Live().setParent(&parent->Live());
    Live().setParentItem(&parent->Live());
    // Angles add up and scales multiply along the parents: a world angle of 30 under a parent at
    // 10 becomes 20, and a world scale of 2 under a parent at 0.5 becomes 4.
    SetRotation(rotation - parent->WorldRotation());
    // Under a parent of no size every place is the same place.
    if (const float parentScale = parent->WorldScale(); parentScale != 0) {
        SetScale(scale / parentScale);
        SetWorldPosition(position);
    } else {
        SetLocalPosition({});
    }
    Lifecycle::Get().RefreshEnabled();
}

// The index counts the other siblings, as the node is taken out of the list first. With A, B and
// C, moving B to 1 leaves it between them; 2 or more puts it last, and less than 0 first.
void Node::SetSiblingIndex(int index) {
    auto siblings = Live().parentItem()->childItems();
    siblings.removeOne(&Live());
    if (index < siblings.size()) {
        Live().stackBefore(siblings.at(std::max(index, 0)));
    } else if (!siblings.empty()) {
        Live().stackAfter(siblings.back());
    }
}

void Node::Destroy() {
    Lifecycle::Get().DestroyLater(*this);
}

void Node::DestroyNow() {
    // The nodes go first: a dying item still emits signals, and nobody may hear them.
    QQuickItem* top = _item;
    // The first turn destroys this node itself, so from here on only locals may be used, no
    // members.
    for (std::vector<QQuickItem*> open{top}; !open.empty();) {
        const QQuickItem* item = open.back();
        open.pop_back();
        for (QQuickItem* child : item->childItems()) open.push_back(child);
        nodes->extract(item);
    }
    delete top;
}

void Node::SetActive(bool active) {
    if (!active && !IsMade()) return;
    Live().setVisible(active);
    Lifecycle::Get().RefreshEnabled();
}

bool Node::IsActive() const {
    return _item->isVisible();
}

bool Node::IsMade() const {
    const auto* deferred = qobject_cast<const quick::Deferred*>(_item);
    return !deferred || deferred->Made();
}

void Node::WhenMade(Object& owner, std::function<void()> then) {
    if (IsMade()) return then();
    _made.Add(owner, std::move(then));
}

// Nearly all methods reach the item through this, so even a getter such as Alpha makes a deferred
// one. What must leave it unmade reads `_item`, as IsActive, Parent and SceneRoot do.
QQuickItem& Node::Live() const {
    return IsMade() ? *_item : MadeFrom(*_item);
}

void Node::SetInteractable(bool interactable) {
    Live().setEnabled(interactable);
}

bool Node::IsInteractable() const {
    return Live().isEnabled();
}

float Node::Alpha() const {
    return static_cast<float>(Live().opacity());
}

void Node::SetAlpha(float alpha) {
    Live().setOpacity(alpha);
}

// Qt places an item by its top left corner, so half the size is added to reach the centre. A
// parent item is required.
Vec2 Node::LocalPosition() const {
    return FromLayout(Live().position() + CentreOf(Live()), *Live().parentItem());
}

void Node::SetLocalPosition(Vec2 position) {
    Live().setPosition(ToLayout(position, *Live().parentItem()) - CentreOf(Live()));
}

Vec2 Node::WorldPosition() const {
    return ToWorld({});
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(Convert(position, Stage::Get().Root(), *Live().parentItem()));
}

// Qt's angles run clockwise, hence the sign here, in SetRotation and in WorldRotation.
float Node::Rotation() const {
    return static_cast<float>(-Live().rotation());
}

void Node::SetRotation(float degrees) {
    Live().setRotation(-degrees);
}

float Node::WorldRotation() const {
    qreal sum = 0;
    for (const QQuickItem* item = &Live(); item; item = item->parentItem()) sum -= item->rotation();
    return static_cast<float>(sum);
}

float Node::Scale() const {
    return static_cast<float>(Live().scale());
}

void Node::SetScale(float scale) {
    Live().setScale(scale);
}

// The climb takes in the scale of the stage's root, which is divided out again: 2 in a parent of
// 0.5 under a root of 3 gives 3 / 3 = 1.
float Node::WorldScale() const {
    qreal product = 1;
    for (const QQuickItem* item = &Live(); item; item = item->parentItem()) product *= item->scale();
    return static_cast<float>(product / Stage::Get().Root().scale());
}

float Node::PixelsPerUnit() const {
    qreal product = Stage::Get().Scale() * kLayoutUnitsPerWorldUnit;
    for (const QQuickItem* item = &Live(); item; item = item->parentItem()) product *= item->scale();
    return static_cast<float>(product / Stage::Get().Root().scale());
}

float Node::Depth() const {
    return static_cast<float>(-Live().z());
}

void Node::SetDepth(float depth) {
    Live().setZ(-depth);
}

Vec2 Node::Size() const {
    return Vec2{static_cast<float>(Live().width()), static_cast<float>(Live().height())} *
           (1 / kLayoutUnitsPerWorldUnit);
}

void Node::SetSize(Vec2 size) {
    Live().setSize(QSizeF(size.x, size.y) * kLayoutUnitsPerWorldUnit);
}

Vec2 Node::ToWorld(Vec2 local) const {
    return Convert(local, Live(), Stage::Get().Root());
}

Vec2 Node::ToLocal(Vec2 world) const {
    return Convert(world, Stage::Get().Root(), Live());
}

bool Node::Contains(Vec2 world) const {
    return Live().contains(ToLayout(ToLocal(world), Live()));
}

bool Node::Has(const char* property) const {
    return Live().metaObject()->indexOfProperty(property) >= 0;
}

void Node::Set(const char* property, const Property& value) {
    const QVariant variant = std::visit([](const auto& held) { return ToVariant(held); }, value);
    // Unlike setProperty, write adds no dynamic property for an unknown name but fails, as it does
    // for a value of the wrong kind.
    if (!QQmlProperty::write(&Live(), QLatin1String(property), variant)) throw Lacks(*this, "such property", property);
}

template <class T>
T Node::Get(const char* property) const {
    const QVariant value = Live().property(property);
    if (!value.isValid()) throw Lacks(*this, "property", property);
    if constexpr (std::is_same_v<T, std::string>) {
        return value.toString().toStdString();
    } else if constexpr (std::is_same_v<T, Color>) {
        const auto color = value.value<QColor>();
        return {color.redF(), color.greenF(), color.blueF(), color.alphaF()};
    } else {
        return value.value<T>();
    }
}

// The template's body is in this source only, so others can use just these kinds. A new kind in
// Property needs its line here.
template bool Node::Get(const char*) const;
template int Node::Get(const char*) const;
template float Node::Get(const char*) const;
template std::string Node::Get(const char*) const;
template Color Node::Get(const char*) const;

Event<>& Node::On(const std::string& signal) {
    if (const auto found = _signals.find(signal); found != _signals.end()) return found->second;

    const QMetaObject& type = *Live().metaObject();
    // From the most derived type back to QObject, so that a type's own signal is found before an
    // inherited one of the same name.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const QMetaMethod method = type.method(i);
        if (method.methodType() != QMetaMethod::Signal || method.name() != signal.c_str()) continue;
        // A map's entries stay put as others are added, so the relay may hold a reference.
        Event<>& event = _signals[signal];
        // `self` is tested first because the event lives in the node and goes with it. Only
        // "clicked" has to pass AdmitsClick.
        new SignalRelay(Live(), method, [self = Ref(this), &event, isClick = signal == "clicked"] {
            if (self && (!isClick || Stage::Get().AdmitsClick(*self))) event();
        });
        return event;
    }
    throw Lacks(*this, "signal", signal);
}

bool Node::TryCall(const char* function) {
    // Qt looks methods up by signature, "open" as "open()", so a function with parameters is not
    // found.
    const int index = Live().metaObject()->indexOfMethod(QByteArray(function) + "()");
    return index >= 0 && Live().metaObject()->method(index).invoke(&Live());
}

}  // namespace korvel
