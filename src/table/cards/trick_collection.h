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

    void Place(const Pose& pose, Seconds duration, Ease ease) override;
    // The one lifts the trick out of its team's pile and spreads its cards; the other puts it back.
    Task<> Lift();
    void PutBack();

    Ref<CardsPile> cardsPile;
    bool isFisrtHakemTrick = false;  // The discards, which nobody may see again.

private:
    void ShowCards(bool shown);
    void UpdateOpenView(Seconds duration, Ease ease);

    Pose _place;  // In its pile.
    bool _isLifted = false;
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
    Task<> CountDownToClose(Ref<CardsPile> parentCardPile);
    Task<> OpenTrickCollect(Ref<TrickCollectionItem> trick, Seconds delayHide);
    void CloseTrickCollect();

    Ref<Node> _centre = Find("centre");
    std::vector<Ref<TrickCollectionItem>> _trickHandHolderObjectsPool;
    std::size_t _used = 0;
    Ref<TrickCollectionItem> _lastOpenedTrick;
    TaskHandle _showCollectedCardCoroutine;
    Seconds _closeParentTimeOut{};
};

}  // namespace korvel
