#include "table/screen/effects/animated_hlg_inserter.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr float kSlotWidth = 0.74f;
// How far from the row's middle the middle of a chip may lie: the row beneath the box keeps off the window's edge
// and the top seat's name, and a long one closes up, its chips over each other as cards in a hand.
constexpr float kReach = 1.9f;
constexpr Seconds kMoveDuration = 0.3s;
constexpr Ease kMoveEase = Ease::OutCubic;

Vec2 PlaceOf(std::size_t index, std::size_t count) {
    const float middle = static_cast<float>(count - 1) / 2;
    const float width = count > 1 ? std::min(kSlotWidth, kReach / middle) : kSlotWidth;
    return {width * (static_cast<float>(index) - middle), 0};
}

}  // namespace

Ref<Node> AnimatedHLGInserter::InsertWithAnimation() {
    const std::size_t count = _slots.size() + 1;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        _slots[i]->KillTweens();
        _slots[i]->LocalMoveTo(PlaceOf(i, count), kMoveDuration).SetEase(kMoveEase);
    }
    const Ref<Node> slot = _slots.emplace_back(node().Spawn());
    slot->SetLocalPosition(PlaceOf(count - 1, count));
    return slot;
}

Task<> AnimatedHLGInserter::RemoveChildsWithAnimation(Seconds delay) {
    co_await Wait(delay);
    Tween lastFlight;
    for (const auto slots = std::exchange(_slots, {}); const Ref<Node>& slot : slots) {
        slot->KillTweens();
        slot->ScaleTo(0.4f, kMoveDuration);
        lastFlight = slot->MoveTo(_removeTarget->WorldPosition(), kMoveDuration).SetEase(kMoveEase);
        lastFlight.OnComplete(*slot, [slot] { slot->Destroy(); });
        co_await Wait(0.1s);
    }
    co_await lastFlight;
}

}  // namespace korvel
