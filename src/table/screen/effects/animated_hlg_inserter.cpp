#include "table/screen/effects/animated_hlg_inserter.h"

namespace korvel {
namespace {

constexpr float kSlotWidth = 0.74f;
constexpr Seconds kMoveDuration = 0.3s;
constexpr Ease kMoveEase = Ease::OutCubic;

Vec2 PlaceOf(std::size_t index, std::size_t count) {
    return {kSlotWidth * (static_cast<float>(index) - static_cast<float>(count - 1) / 2), 0};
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
