/*
 * Looks at the Qt Quick scene as a player would, and feeds input events to its window. Walk goes
 * through the shown items in paint order, so a later match lies above an earlier one; HitAt
 * searches in reverse, topmost first, to learn which item would take a press. FindGrip uses that
 * to pick a free point in world coordinates, which SendPointer turns back into window coordinates
 * before it sends the event.
 */
#include "support/screen.h"

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <array>
#include <ranges>

#include "engine/quick/stage.h"
#include "support/driver.h"

namespace korvel::screen {
namespace {

QQuickItem& Root() {
    return Stage::Get().Root();
}

// The world's origin is the middle of the root, and its y axis points up where Qt's points down:
// (0, 1) lies kLayoutUnitsPerWorldUnit above the middle. ToWorld must remain the exact inverse.
QPointF ToWindow(Vec2 world) {
    return Root().mapToScene(Root().boundingRect().center() + QPointF(world.x, -world.y) * kLayoutUnitsPerWorldUnit);
}

Vec2 ToWorld(QPointF window) {
    const QPointF offset = (Root().mapFromScene(window) - Root().boundingRect().center()) / kLayoutUnitsPerWorldUnit;
    return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
}

QList<QQuickItem*> InPaintOrder(const QQuickItem& parent) {
    auto children = parent.childItems();
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z)) {
        // Siblings with the same z are painted in child order, so the sort has to be stable: z
        // values 0, 1, 0 give the first, the third, then the second.
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    }
    return children;
}

void Walk(QQuickItem& item, const std::function<void(QQuickItem&)>& visit) {
    // Each of these hides the whole subtree, so the walk stops here. An item that is still fading
    // in, at an opacity of 0.01, already counts as shown.
    if (!item.isVisible() || item.opacity() == 0 || item.scale() == 0) return;
    visit(item);
    for (const auto children = InPaintOrder(item); QQuickItem * child : children) Walk(*child, visit);
}

// The last name must be the item's own; the others must occur in order among its ancestors, with
// any items between them. So "userAgreement/accept" finds "accept" at any depth inside
// "userAgreement".
bool LiesOnPath(const QQuickItem& item, const QStringList& path) {
    if (item.objectName() != path.back()) return false;
    auto wanted = path.rbegin() + 1;
    for (const QQuickItem* above = item.parentItem(); above && wanted != path.rend(); above = above->parentItem()) {
        if (above->objectName() == *wanted) ++wanted;
    }
    return wanted == path.rend();
}

const QQuickItem* HitAt(const QQuickItem& item, QPointF window) {
    // Opacity is left out, unlike in Walk, because Qt still delivers presses to a fully
    // transparent item.
    if (!item.isVisible() || !item.isEnabled() || item.scale() == 0) return nullptr;
    const auto inside = [&] { return item.contains(item.mapFromScene(window)); };
    // Only a clipping item confines its children. Without clipping they may reach beyond its
    // edges, so they are searched even when the point misses the item itself.
    if (item.clip() && !inside()) return nullptr;
    const auto children = InPaintOrder(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (const QQuickItem* hit = HitAt(**child, window)) return hit;
    }
    // A text accepts presses only for the sake of links, and passes them on.
    const bool takesPresses = item.acceptedMouseButtons().testFlag(Qt::LeftButton) && !item.inherits("QQuickText");
    return takesPresses && inside() ? &item : nullptr;
}

void Send(QInputEvent&& event) {
    // Qt Quick tells double clicks and the speed of a flick by these stamps, and an event built by
    // hand starts with zero.
    event.setTimestamp(std::chrono::round<std::chrono::milliseconds>(Time::Real()).count());
    QCoreApplication::sendEvent(&Stage::Get().Window(), &event);
}

// An unshown window has no keyboard until it is told so.
void TakeFocus() {
    QFocusEvent focus(QEvent::FocusIn);
    if (!Stage::Get().Window().activeFocusItem()) QCoreApplication::sendEvent(&Stage::Get().Window(), &focus);
}

void SendTouch(Action action, QPointF place) {
    // One device serves all touches, so that a move or a release continues the press that came
    // before it.
    static QPointingDevice* const device = QTest::createTouchDevice();
    auto touch = QTest::touchEvent(&Stage::Get().Window(), device);
    if (action == Action::Press) touch.press(0, place.toPoint());
    if (action == Action::Move) touch.move(0, place.toPoint());
    if (action == Action::Release) touch.release(0, place.toPoint());
    touch.commit();
}

}  // namespace

void ForEachShown(const std::function<void(QQuickItem&)>& visit) {
    Walk(Root(), visit);
}

QQuickItem* FindShown(std::string_view path) {
    const QStringList names = QString::fromUtf8(path).split('/');
    QQuickItem* topmost = nullptr;
    ForEachShown([&](QQuickItem& item) {
        // Later items are painted over earlier ones, so the last match wins. Without a match the
        // result is null.
        if (LiesOnPath(item, names)) topmost = &item;
    });
    return topmost;
}

std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    ForEachShown([&](QQuickItem& item) {
        if (!item.inherits("QQuickText") && !item.inherits("QQuickTextInput")) return;
        if (auto text = AsRead(item.property("text").toString().toStdString()); !text.empty()) {
            texts.push_back(std::move(text));
        }
    });
    return texts;
}

std::optional<Vec2> FindGrip(const QQuickItem& item) {
    // From the middle outwards: of a card in a fan only a strip is free.
    static constexpr std::array kFractions{0.5, 0.3, 0.7, 0.15, 0.85, 0.08, 0.92, 0.03, 0.97};
    if (!item.isVisible() || !item.isEnabled()) return {};
    // Tries the whole middle row before any other: an item of 100 by 200 is probed at (50, 100),
    // then (30, 100), (70, 100) and so on, up to 81 points.
    for (const qreal y : kFractions) {
        for (const qreal x : kFractions) {
            // Rounded before the test, since SendTouch presses whole pixels: the point checked is
            // then the point touched.
            const QPointF place = item.mapToScene({item.width() * x, item.height() * y}).toPoint();
            const QQuickItem* hit = HitAt(Root(), place);
            // A hit on something inside the item counts too, such as the MouseArea of a button.
            // Anything else means that the point is covered.
            if (hit && (hit == &item || item.isAncestorOf(hit))) return ToWorld(place);
        }
    }
    return {};
}

void ScrollIntoView(const QQuickItem& item) {
    // Works from the innermost view outwards. The place is measured anew for each, because
    // scrolling an inner view has already moved the item.
    for (QQuickItem* view = item.parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const QRectF place = item.mapRectToItem(view, item.boundingRect());
        // Moves no further than needed: in a view 300 wide, an item from 280 to 340 scrolls by 40,
        // one from -20 to 40 scrolls by -20, and one that fits stays put. If it sticks out on both
        // sides, its left or top edge wins.
        const auto scroll = [view](const char* position, qreal before, qreal beyond) {
            view->setProperty(position,
                              view->property(position).toReal() + (before < 0 ? before : std::max(beyond, 0.0)));
        };
        scroll("contentX", place.left(), place.right() - view->width());
        scroll("contentY", place.top(), place.bottom() - view->height());
    }
}

void SendPointer(Action action, Vec2 world, bool byFinger) {
    const QPointF place = ToWindow(world);
    TakeFocus();
    if (byFinger) return SendTouch(action, place);
    // Indexed by the value of Action, so the order must match its enumerators.
    static constexpr std::array kTypes{QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    // The first button is the one that changed, the second what is held afterwards. A move
    // therefore changes none but holds the left one, which makes it a drag, and a release leaves
    // none held.
    Send(QMouseEvent(kTypes.at(static_cast<int>(action)), place, place, place,
                     action == Action::Move ? Qt::NoButton : Qt::LeftButton,
                     action == Action::Release ? Qt::NoButton : Qt::LeftButton, {}));
}

void SendKey(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    // Both events are handled before this returns, with no time passing between them. They go to
    // whatever has the focus already.
    Send(QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    Send(QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

}  // namespace korvel::screen
