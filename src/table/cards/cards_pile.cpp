/*
 * Keeps an ordered list of items and turns it into poses on an arc around the node. Changes only
 * call OnValidate; LateUpdate then lays the pile out once, or again when the node itself has
 * moved. UpdatePositions takes the poses from Places, which reads the arc, the role and the setup,
 * and hands one to each item. The poses are in the space of the node's parent, where the marks for
 * empty places are spawned too.
 */
#include "table/cards/cards_pile.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/random.h"

namespace korvel {
namespace {

float ScaleOf(CardPosition role) {
    switch (role) {
        case CardPosition::Player1:
            return 1.2f;
        case CardPosition::GroundOn:
        case CardPosition::GroundOff:
            return 0.85f;
        case CardPosition::TrickPlayer1Team:
        case CardPosition::TrickPlayer2Team:
            return 0.4f;
        default:
            return 1;
    }
}

Vec2 Turned(Vec2 point, float degrees) {
    const float angle = degrees * std::numbers::pi_v<float> / 180;
    return {point.x * std::cos(angle) - point.y * std::sin(angle),
            point.x * std::sin(angle) + point.y * std::cos(angle)};
}

}  // namespace

void CardsPile::Add(Ref<Placeable> item, bool moveAnimation) {
    // Remove clears the item's pile, so it has to come before the new one is set. An item that is
    // already here goes to the end.
    if (item->_pile) item->_pile->Remove(item);
    item->_pile = this;
    _items.push_back(item);
    if (!moveAnimation) _forceSetPosition.push_back(item);
    OnValidate();
}

void CardsPile::Remove(Ref<Placeable> item) {
    if (std::erase(_items, item) == 0) return;
    std::erase(_forceSetPosition, item);
    item->_pile = nullptr;
    OnValidate();
}

void CardsPile::SortByCardID() {
    if (Role() == CardPosition::OtherPlayer) {
        // Where a card is drawn from must not tell what it is.
        for (int i = CardsCount() - 1; i > 0; --i) std::swap(_items[i], _items[Random::Range(0, i + 1)]);
    } else {
        // The cards are copied out first, because the list is emptied and then refilled in the
        // order that InHandOrder gives their values.
        const auto cards = Cards();
        _items.clear();
        for (const CardValue& value : InHandOrder(ValuesOf(cards))) {
            _items.emplace_back(*std::ranges::find(cards, value.id, [](const auto& card) { return card->id; }));
        }
    }
    OnValidate();
}

std::vector<Ref<Card>> CardsPile::Cards() const {
    std::vector<Ref<Card>> cards;
    for (const auto& item : _items) {
        if (auto* card = dynamic_cast<Card*>(item.Get())) cards.emplace_back(card);
    }
    return cards;
}

void CardsPile::SetOpen(bool isOpen) {
    _isOpen = isOpen;
    OnValidate();
}

void CardsPile::SetCardPosition(CardPosition cardPosition) {
    _setup.cardPosition = cardPosition;
    OnValidate();
}

// The node moves when the window is resized, and when the pile is a deck or a trick.
void CardsPile::LateUpdate() {
    if (_updatePositions || Origin() != _laidOutAt) UpdatePositions();
}

void CardsPile::UpdatePositions(Seconds duration, Ease ease) {
    // Cleared before the items are placed, so that a change made meanwhile still leads to another
    // layout.
    _updatePositions = false;
    _laidOutAt = Origin();
    const std::vector<Pose> places = Places();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // The erase both asks and forgets: an item added without animation jumps to its first
        // place here and glides from the next layout on.
        _items[i]->Place(places[i], std::erase(_forceSetPosition, _items[i]) > 0 ? 0s : duration, ease);
    }
    MarkEmptyPlaces(places);
}

Pose CardsPile::Origin() const {
    return {node().LocalPosition(), node().Rotation(), node().Scale(), node().Depth()};
}

CardsPileInfo CardsPile::Arc() const {
    if (!_isOpen) return _setup.closeHand;
    CardsPileInfo arc = _setup.openHand;
    if (_setup.isAutoSizePlayerHand) {
        // The rise shrinks with the square of the width, so that a short hand keeps the curve of a full one.
        const float share = AutoHandWidth(arc.width, CardsCount(), Role() == CardPosition::Player1) / arc.width;
        // With a share of 0.5, a width of 7.85 becomes 3.925 and a height of 0.22 becomes 0.055.
        arc.width *= share;
        arc.height *= share * share;
    }
    return arc;
}

std::vector<Pose> CardsPile::Places() const {
    const Pose origin = Origin();
    std::vector<Pose> places;
    // There are places for all items and for all kept holders, whichever are more. UpdatePositions
    // and MarkEmptyPlaces index the result by those two counts without a check.
    for (CardHolder holder : HoldersOnArc(Arc(), std::max(CardsCount(), _setup.maxHolders))) {
        if (_setup.twoRowsWhenOn && Role() == CardPosition::GroundOn) {
            // Neighbours on the arc alternate between the rows: places 0, 2 and 4 go up, 1 and 3
            // down, and each keeps its x.
            holder.position.y = places.size() % 2 == 0 ? 1 : -1.55f;
        }
        places.push_back({.position = origin.position + Turned(holder.position, origin.rotation) * origin.scale,
                          .rotation = origin.rotation + holder.angle,
                          .scale = origin.scale * ScaleOf(Role()) * _setup.cardScale,
                          .depth = origin.depth + holder.depth,
                          .faceUp = Role() == CardPosition::Player1 || Role() == CardPosition::GroundOn});
    }
    return places;
}

void CardsPile::MarkEmptyPlaces(const std::vector<Pose>& places) {
    for (int i = 0; i < _setup.maxHolders; ++i) {
        // Marks are made when first needed and then reused; hidden ones stay in the list.
        if (i == std::ssize(_emptyMarks)) _emptyMarks.push_back(node().Parent()->Spawn("table/cards/EmptyPlace.qml"));
        Node& mark = *_emptyMarks[i];
        // With four holders and three cards, only mark 3 shows.
        mark.SetActive(i >= CardsCount() && _isOpen && Role() == CardPosition::GroundOn);
        mark.SetLocalPosition(places[i].position);
        mark.SetScale(places[i].scale);
    }
}

}  // namespace korvel
