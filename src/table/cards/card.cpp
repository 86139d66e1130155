/*
 * Draws a card through named properties of its node and moves it to the pose that its pile asks
 * for. Place remembers the last pose as the target, so a pile may lay itself out often without
 * restarting a flight. While the card is held, Place does nothing and DragCard moves it;
 * BackToPlayerHand ends that and has the pile lay itself out again.
 */
#include "table/cards/card.h"

#include <cmath>

#include <fmt/core.h>

#include "table/cards/cards_pile.h"

namespace korvel {
namespace {

constexpr float kFlyingLift = 100;
constexpr float kHeldDepth = -1000;
constexpr float scaleToPickUpCard = 1.35f;
constexpr float kLaidScale = 1.1f;
constexpr Seconds kPickUpTime = 0.1s;
constexpr float kDimmed = 0.5f;

}  // namespace

Card::Card(int id) : CardValue(FromId(id)) {
    using platform::EnumName;
    node().SetName(IsJokerCard() ? fmt::format("Card_{}_{}", EnumName(rank), id)
                                 : fmt::format("Card_{}_{}_{}", EnumName(suit), EnumName(rank), id));
}

void Card::SetFace(const Sprite& face) {
    node().Set("face", face.Name());
}

void Card::SetBack(const Sprite& back, int packNumber) {
    node().Set("back", back.Name());
    node().Set("pack", packNumber);
}

void Card::Place(const Pose& pose, Seconds duration, Ease ease) {
    if (_isDragging || _target == pose) return;
    _target = pose;
    node().KillTweens();

    // On its way to another pile it flies above everything that rests.
    node().SetDepth(_restsIn == Pile() ? pose.depth : pose.depth - kFlyingLift);
    // The move starts wherever the card is now, even halfway through another one. The starting
    // angle is rewritten to lie within 180 degrees of the new one, which gives the shorter way
    // round: from 350 to 10 the remainder of 340 is -20, so the card turns from -10 to 10.
    const Pose from{.position = node().LocalPosition(),
                    .rotation = pose.rotation + std::remainder(node().Rotation() - pose.rotation, 360.f),
                    .scale = node().Scale()};
    const auto step = [this, from, pose, turn = node().Get<float>("turn")](float t) {
        node().SetLocalPosition(Lerp(from.position, pose.position, t));
        node().SetRotation(Lerp(from.rotation, pose.rotation, t));
        node().SetScale(Lerp(from.scale, pose.scale, t));
        node().Set("turn", Lerp(turn, pose.faceUp ? 1.f : 0.f, t));
        if (t < 1) return;
        // Only a finished move records the pile, so a card that is redirected before it lands in a
        // new pile keeps flying above the others.
        node().SetDepth(pose.depth);
        _restsIn = Pile();
    };
    if (duration > 0s) {
        Animate(node(), duration, step).SetEase(ease);
    } else {
        step(1);
    }
}

void Card::SetDragConfig() {
    _isDragging = true;
    // The target is forgotten because the pile may later ask for the very pose that the card had
    // before it was picked up, and Place would ignore that as already reached.
    _target.reset();
    node().KillTweens();
    node().Set("selectCartOuter", true);
    node().SetDepth(kHeldDepth);
    node().TweenTo("turn", 1.f, kPickUpTime);
    node().ScaleTo(scaleToPickUpCard, kPickUpTime).SetEase(Ease::Linear);
    node().RotateTo(0, kPickUpTime).SetEase(Ease::Linear);
}

void Card::DragCard(Vec2 world) {
    if (_isDragging) node().SetWorldPosition(world);
}

void Card::LayDown() {
    node().Set("selectCartOuter", false);
    node().ScaleTo(kLaidScale, 2 * kPickUpTime);
}

void Card::BackToPlayerHand() {
    if (!std::exchange(_isDragging, false)) return;
    node().Set("selectCartOuter", false);
    if (Pile()) Pile()->OnValidate();
}

void Card::SetCardPlayability(bool canPlay) {
    // A fade under way stops where it is, and the next one starts from that value.
    KillTweens();
    const float from = node().Get<float>("dim"), to = canPlay ? 0 : kDimmed;
    if (from == to) return;
    Animate(*this, canPlay ? 0.25s : 0.4s, [=, this](float t) { node().Set("dim", Lerp(from, to, t)); });
}

void Card::SetHighestCard(bool isHighest) {
    node().Set("highestCardOuter", isHighest);
}

void Card::ShowTrickNumber(int number) {
    node().Set("trickNumber", std::to_string(number));
}

void Card::ResetTrickNumber() {
    node().Set("trickNumber", std::string());
}

void Card::SetInHandMarker(bool shown) {
    node().Set("inHandCartOuter", shown);
}

void Card::ResetCardConfig() {
    BackToPlayerHand();
    SetCardPlayability(true);
    SetHighestCard(false);
    SetInHandMarker(false);
    ResetTrickNumber();
}

std::vector<CardValue> ValuesOf(const std::vector<Ref<Card>>& cards) {
    std::vector<CardValue> values;
    for (const auto& card : cards) values.push_back(*card);
    return values;
}

}  // namespace korvel
