/*
 * Keeps a fixed pool of trick piles, hands them out in order, and lets a tap fan out a team's pile
 * or lift one trick from it. At most one trick is open, held in _lastOpenedTrick together with the
 * routine that will close it. A trick must be put back before it leaves its team's pile, since
 * putting back goes through that pile.
 */
#include "table/cards/trick_collection.h"

#include <algorithm>

#include "core/match/seats.h"

namespace korvel {
namespace {

constexpr int kTricksPerHand = kHandSize + 1;  // The discards count as one.
constexpr Seconds kFanOutTime = 5s;
constexpr Seconds kShowTime = 3s;
constexpr Seconds kLiftTime = 0.15s;
constexpr float kLiftedScale = 0.85f;
// Smaller depths lie nearer the viewer, so this brings a lifted trick in front of the rest.
constexpr float kLiftedDepth = -100;

// Closed, the first card lies on top, since it carries the trick's number.
constexpr CardsPile::Setup kTrickPile{.cardPosition = CardPosition::GroundOff,
                                      .openHand = {.height = 0.08f, .width = 1.6f, .maxCardAngle = 5},
                                      .closeHand = {.zDistance = 0.01f}};

}  // namespace

TrickCollectionItem::TrickCollectionItem() : cardsPile(node().Attach<CardsPile>(kTrickPile)) {}

void TrickCollectionItem::Place(const Pose& pose, Seconds duration, Ease ease) {
    // Kept even while the trick is lifted, so that PutBack returns it to the latest place its pile
    // gave it.
    _place = pose;
    UpdateOpenView(duration, ease);
}

// The node jumps, and the cards glide after it. A lifted trick goes along with its pile.
void TrickCollectionItem::UpdateOpenView(Seconds duration, Ease ease) {
    Pose pose = _place;
    if (_isLifted) {
        // Needs a pile: a lifted trick that had been removed from its team would have none to ask.
        if (Pile()->Role() == CardPosition::TrickPlayer2Team) pose.position.y += 1;
        pose = {.position = pose.position, .scale = kLiftedScale * Pile()->node().Scale(), .depth = kLiftedDepth};
    }
    node().SetLocalPosition(pose.position);
    node().SetRotation(pose.rotation);
    node().SetScale(pose.scale);
    node().SetDepth(pose.depth);
    cardsPile->UpdatePositions(duration, ease);
}

Task<> TrickCollectionItem::Lift() {
    Pile()->SetOpen(false);
    // The fan closes first. Until this wait ends the trick is not yet lifted, and PutBack may
    // already be called.
    co_await Wait(CardsPile::moveDuration);
    _isLifted = true;
    UpdateOpenView(kLiftTime, Ease::InBounce);
    co_await Wait(kLiftTime);
    ShowCards(true);
}

void TrickCollectionItem::PutBack() {
    Pile()->SetOpen(true);
    // Cleared before UpdateOpenView, which would otherwise choose the lifted pose again.
    _isLifted = false;
    ShowCards(false);
    UpdateOpenView(kLiftTime, Ease::InBounce);
}

void TrickCollectionItem::ShowCards(bool shown) {
    cardsPile->SetOpen(shown);
    cardsPile->SetCardPosition(shown ? CardPosition::GroundOn : CardPosition::GroundOff);
    // The marker belongs to the closed trick and goes while the cards are spread. A pile without
    // cards has no front to mark.
    if (const auto cards = cardsPile->Cards(); !cards.empty()) cards.front()->SetInHandMarker(!shown);
}

TrickCollection::TrickCollection() {
    for (int i = 0; i < kTricksPerHand; ++i) {
        // The pool is made once and its order is the order of use, on which LastTrickIn relies.
        const auto trick = _trickHandHolderObjectsPool.emplace_back(
            node().Spawn("table/cards/TrickPile.qml")->Attach<TrickCollectionItem>());
        trick->node().On("clicked").Add(*this, [this, trick] { OnTap(trick); });
    }
}

Ref<TrickCollectionItem> TrickCollection::NextTrick() {
    // A server that reports more tricks than a hand has makes the last pile thicker.
    const auto trick = _trickHandHolderObjectsPool[std::min(_used++, _trickHandHolderObjectsPool.size() - 1)];
    // Comes before Remove, because PutBack still needs the trick's pile.
    if (trick == _lastOpenedTrick) CloseTrickCollect();
    if (trick->Pile()) trick->Pile()->Remove(trick);
    trick->node().SetActive(true);
    trick->Place({_centre->LocalPosition(), 0, _centre->Scale(), _centre->Depth()}, CardsPile::moveDuration,
                 Ease::OutCubic);
    return trick;
}

Ref<TrickCollectionItem> TrickCollection::LastTrickIn(Ref<CardsPile> teamPile) const {
    // Searched from the back, so the latest trick of the team is found first. The team's pile must
    // be set, since unused tricks have an empty one and would match.
    const auto last = std::find_if(_trickHandHolderObjectsPool.rbegin(), _trickHandHolderObjectsPool.rend(),
                                   [&](const auto& trick) { return trick->Pile() == teamPile; });
    return last == _trickHandHolderObjectsPool.rend() ? nullptr : *last;
}

void TrickCollection::Clear() {
    StopAllTasks();
    // The open trick goes back while it still has a pile; the loop below then takes the piles
    // away.
    CloseTrickCollect();
    _used = 0;
    for (const auto& trick : _trickHandHolderObjectsPool) {
        if (trick->Pile()) trick->Pile()->Remove(trick);
        trick->isFisrtHakemTrick = false;
        trick->node().SetActive(false);
    }
}

void TrickCollection::OnTap(Ref<TrickCollectionItem> trick) {
    const auto side = trick->Pile();
    // Without a side the trick is not yet filed with a team.
    if (!side || trick == _lastOpenedTrick || trick->isFisrtHakemTrick || !mayOpen || !mayOpen()) return;
    if (trick->cardsPile->CardsCount() == 0) return;
    if (_lastOpenedTrick && _lastOpenedTrick->Pile() != side) _closeParentTimeOut = 0s;

    // A single trick needs no fanning out, so the first tap already lifts it.
    if (side->HandIsOpen() || side->CardsCount() == 1) {
        CloseTrickCollect();
        _showCollectedCardCoroutine = Run(OpenTrickCollect(trick, kShowTime));
    } else {
        side->SetOpen(true);
        _closeParentTimeOut = kFanOutTime;
        Run(CountDownToClose(side));
    }
}

// Both teams' piles draw on the one time.
Task<> TrickCollection::CountDownToClose(Ref<CardsPile> parentCardPile) {
    constexpr Seconds kStep = 0.3s;
    // Alone, a pile takes 17 steps of 0.3s to use up 5s, and so closes after about 5.1s.
    while (_closeParentTimeOut > 0s) {
        _closeParentTimeOut -= kStep;
        co_await Wait(kStep);
    }
    parentCardPile->SetOpen(false);
}

Task<> TrickCollection::OpenTrickCollect(Ref<TrickCollectionItem> trick, Seconds delayHide) {
    // Set before the lift begins, so that another tap on the same trick is ignored while its pile
    // is still closing.
    _lastOpenedTrick = trick;
    co_await trick->Lift();
    co_await Wait(delayHide);
    CloseTrickCollect();
}

void TrickCollection::CloseTrickCollect() {
    _showCollectedCardCoroutine.Stop();
    // Emptied before PutBack, so a repeated call finds nothing to put back.
    if (const auto trick = std::exchange(_lastOpenedTrick, nullptr)) trick->PutBack();
}

}  // namespace korvel
