#include "table/cards/trick_collection.h"

#include <algorithm>

#include "table/model/seats.h"

namespace korvel {
namespace {

constexpr int kTricksPerHand = kHandSize + 1;  // The discards count as one.
constexpr Seconds kFanOutTime = 5s;
constexpr Seconds kShowTime = 3s;

// Closed, the first card lies on top, since it carries the trick's number.
constexpr CardsPile::Setup kTrickPile{.cardPosition = CardPosition::GroundOff,
                                      .openHand = {.height = 0.08f, .width = 2.2f, .maxCardAngle = 5},
                                      .closeHand = {.zDistance = 0.01f}};

}  // namespace

TrickCollectionItem::TrickCollectionItem() : cardsPile(node().Attach<CardsPile>(kTrickPile)) {}

// The node jumps, and the cards glide after it.
void TrickCollectionItem::Place(const Pose& pose, Seconds duration) {
    const bool lifted = _isShowingCollectedCard;
    node().SetLocalPosition(pose.position);
    node().SetRotation(lifted ? 0 : pose.rotation);
    node().SetScale(lifted ? 0.95f : pose.scale);
    node().SetDepth(lifted ? -200 : pose.depth);
    cardsPile->UpdatePositions(duration);
}

void TrickCollectionItem::ShowCards(bool shown) {
    _isShowingCollectedCard = shown;
    cardsPile->SetOpen(shown);
    cardsPile->SetCardPosition(shown ? CardPosition::GroundOn : CardPosition::GroundOff);
    if (const auto cards = cardsPile->Cards(); !cards.empty()) cards.front()->SetInHandMarker(!shown);
    if (Pile()) Pile()->SetOpen(!shown);
}

TrickCollection::TrickCollection() {
    for (int i = 0; i < kTricksPerHand; ++i) {
        const auto trick = _trickHandHolderObjectsPool.emplace_back(node().Spawn("table/cards/TrickPile.qml")->Attach<TrickCollectionItem>());
        trick->node().On("clicked").Add(*this, [this, trick] { OnTap(trick); });
    }
}

Ref<TrickCollectionItem> TrickCollection::NextTrick() {
    // A server that reports more tricks than a hand has makes the last pile thicker.
    const auto trick = _trickHandHolderObjectsPool[std::min(_used++, _trickHandHolderObjectsPool.size() - 1)];
    if (trick->Pile()) trick->Pile()->Remove(trick);
    trick->node().SetActive(true);
    trick->Place({_centre->LocalPosition(), 0, _centre->Scale(), _centre->Depth()}, CardsPile::moveDuration);
    return trick;
}

Ref<TrickCollectionItem> TrickCollection::LastTrickIn(Ref<CardsPile> teamPile) const {
    const auto last =
        std::find_if(_trickHandHolderObjectsPool.rbegin(), _trickHandHolderObjectsPool.rend(), [&](const auto& trick) { return trick->Pile() == teamPile; });
    return last == _trickHandHolderObjectsPool.rend() ? nullptr : *last;
}

void TrickCollection::Clear() {
    StopAllTasks();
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
    if (!side || trick == _lastOpenedTrick || trick->isFisrtHakemTrick || !mayOpen || !mayOpen()) return;
    if (side->HandIsOpen() || side->CardsCount() == 1) return OpenTrickCollect(trick);
    side->SetOpen(true);
    RunAfter(kFanOutTime, [side] { side->SetOpen(false); });
}

void TrickCollection::OpenTrickCollect(Ref<TrickCollectionItem> trick) {
    CloseTrickCollect();
    _lastOpenedTrick = trick;
    trick->ShowCards(true);
    _showCollectedCardCoroutine = RunAfter(CardsPile::moveDuration + kShowTime, [this] { CloseTrickCollect(); });
}

void TrickCollection::CloseTrickCollect() {
    _showCollectedCardCoroutine.Stop();
    if (const auto trick = std::exchange(_lastOpenedTrick, nullptr)) trick->ShowCards(false);
}

}  // namespace korvel
