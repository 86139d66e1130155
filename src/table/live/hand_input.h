// The player's drags at the live table: a card is picked up, follows the pointer, and is played or discarded by
// letting it go anywhere above the hand.
#pragma once

#include "table/cards/card.h"

namespace korvel {

class GameManager;

class HandInput : public Component {
public:
    explicit HandInput(GameManager& table);

private:
    void OnPress(Ref<Card> card);
    void OnDrag(Ref<Card> card);
    void OnRelease(Ref<Card> card);
    void OnCancel();
    bool MayDiscardMore() const;
    bool MayPlay(const Card& card) const;

    Ref<GameManager> _table;
    Ref<Card> _held;
    Vec2 _offset;  // From the pointer to the held card.
};

}  // namespace korvel
