// A group of cards on an arc around its node: a hand, the deck, the ground, a trick, a team's won tricks.
// Changes made in one frame lead to one layout at its end.
#pragma once

#include <vector>

#include "table/cards/card.h"
#include "table/cards/pile_layout.h"

namespace korvel {

// A pile's role, which decides the size of its cards and which side they show.
enum class CardPosition { none, Player1, OtherPlayer, GroundOn, GroundOff, TrickPlayer1Team, TrickPlayer2Team };

class CardsPile : public Component {
public:
    struct Setup {
        CardPosition cardPosition = CardPosition::none;
        CardsPileInfo openHand, closeHand;
        bool isAutoSizePlayerHand = false;  // `openHand` is then the arc of twelve cards.
        int maxHolders = 0;                 // So many places are kept even while empty.
        bool twoRowsWhenOn = false;
        float cardScale = 1;  // On top of the role's, and without changing the arc.
    };

    static constexpr Seconds moveDuration = 0.5s;

    explicit CardsPile(Setup setup) : _setup(setup) {}

    // Takes the item out of the pile that held it.
    void Add(Ref<Placeable> item, bool moveAnimation = true);
    void Remove(Ref<Placeable> item);
    void SortByCardID();

    std::vector<Ref<Card>> Cards() const;
    int CardsCount() const { return static_cast<int>(_items.size()); }

    // Open or closed only picks the arc.
    bool HandIsOpen() const { return _isOpen; }
    void SetOpen(bool isOpen);
    CardPosition Role() const { return _setup.cardPosition; }
    void SetCardPosition(CardPosition cardPosition);

    // For what is known only later than the pile is made.
    Setup& Reconfigure() {
        OnValidate();
        return _setup;
    }

    void OnValidate() { _updatePositions = true; }
    void UpdatePositions(Seconds duration = moveDuration, Ease ease = Ease::OutCubic);

private:
    void LateUpdate() override;
    Pose Origin() const;
    CardsPileInfo Arc() const;
    std::vector<Pose> Places() const;
    void MarkEmptyPlaces(const std::vector<Pose>& places);

    Setup _setup;
    std::vector<Ref<Placeable>> _items, _forceSetPosition;
    std::vector<Ref<Node>> _emptyMarks;
    Pose _laidOutAt;
    bool _isOpen = false;
    bool _updatePositions = false;
};

}  // namespace korvel
