// The won tricks of a hand. With the special game play a tap fans a team's tricks out, and another shows one of them.
#pragma once

#include <functional>
#include <vector>

#include "table/cards/cards_pile.h"

namespace korvel {

// One trick: a pile of cards that is itself an item of a team's pile.
class TrickCollectionItem : public Placeable {
public:
    TrickCollectionItem();

    void Place(const Pose& pose, Seconds duration) override;
    void ShowCards(bool shown);

    Ref<CardsPile> cardsPile;
    bool isFisrtHakemTrick = false;  // The discards, which nobody may see again.

private:
    bool _isShowingCollectedCard = false;
};

// Belongs on the cards' layer.
class TrickCollection : public Component {
public:
    TrickCollection();

    // An empty pile in the middle of the table, to gather the next trick in.
    Ref<TrickCollectionItem> NextTrick();
    // Empty while the team has won none.
    Ref<TrickCollectionItem> LastTrickIn(Ref<CardsPile> teamPile) const;
    void Clear();

    // Asked at every tap. While it is unset no trick opens.
    std::function<bool()> mayOpen;

private:
    void OnTap(Ref<TrickCollectionItem> trick);
    void OpenTrickCollect(Ref<TrickCollectionItem> trick);
    void CloseTrickCollect();

    Ref<Node> _centre = Find("centre");
    std::vector<Ref<TrickCollectionItem>> _trickHandHolderObjectsPool;
    std::size_t _used = 0;
    Ref<TrickCollectionItem> _lastOpenedTrick;
    TaskHandle _showCollectedCardCoroutine;
};

}  // namespace korvel
