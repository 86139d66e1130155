#include "table/screen/effects/score_vfx_manager.h"

#include <fmt/core.h>

#include "core/statics.h"

namespace korvel {
namespace {

constexpr int kTrickPoints = 5;
constexpr float kSlotWidth = 0.74f;
constexpr Seconds kSlide = 0.3s;
// From the middle of a card to its upper corner, so that the chip hides little of it.
constexpr Vec2 kBesideCard{0.6f, 0.9f};

constexpr int PointsOf(Rank rank) {
    switch (rank) {
        case Rank::FIVE:
            return 5;
        case Rank::TEN:
        case Rank::ACE:
            return 10;
        case Rank::BLACK_JOKER:
            return 15;
        case Rank::RED_JOKER:
            return 20;
        default:
            return 0;
    }
}

}  // namespace

void ScoreVFXManager::ShowNewCardScoreVFX(Vec2 source, CardValue card) {
    if (!Statics->ScoreVFXIsActive || PointsOf(card.rank) == 0) return;
    Run(ShowChip(source + kBesideCard, Sprite(fmt::format("cards/faces/{}", card.id)), PointsOf(card.rank)));
}

void ScoreVFXManager::ShowNewHandScoreVFX(Vec2 source, Sprite cardBack, std::function<void()> onComplete) {
    if (Statics->ScoreVFXIsActive) {
        Run(CollectTrick(source, std::move(cardBack), std::move(onComplete)));
    } else if (onComplete) {
        onComplete();
    }
}

Task<> ScoreVFXManager::ShowChip(Vec2 source, Sprite picture, int points) {
    const Ref<Node> chip = _row->Spawn("table/screen/effects/Chip.qml");
    chip->Set("points", points);
    chip->Set("picture", picture.Name());
    chip->SetWorldPosition(source);
    chip->SetScale(1.5f);
    chip->ScaleTo(1, 0.3s).SetEase(Ease::InCubic);
    co_await Wait(0.5s);

    const Vec2 slot{kSlotWidth * static_cast<float>(_chips.size()), 0};
    _chips.push_back(chip);
    co_await chip->LocalMoveTo(slot, kSlide).SetEase(Ease::InCubic);
    if (!chip) co_return;
    chip->TweenTo("settled", 1.f, 0.3s);
    PlaySound("score_give", 0.8f);
}

Task<> ScoreVFXManager::CollectTrick(Vec2 source, Sprite cardBack, std::function<void()> onComplete) {
    co_await ShowChip(source, std::move(cardBack), kTrickPoints);
    co_await Wait(0.5s);

    Tween lastFlight;
    for (const auto chips = std::exchange(_chips, {}); const Ref<Node>& chip : chips) {
        chip->KillTweens();
        chip->ScaleTo(0.4f, kSlide);
        lastFlight = chip->MoveTo(_removeTarget->WorldPosition(), kSlide).SetEase(Ease::OutCubic);
        lastFlight.OnComplete(*chip, [chip] { chip->Destroy(); });
        co_await Wait(0.1s);
    }
    co_await lastFlight;
    if (onComplete) onComplete();
    PlaySound("score_clear", 1);
}

void ScoreVFXManager::PlaySound(std::string_view clip, float pitch) {
    _audioSource.SetPitch(pitch);
    _audioSource.Play(clip);
}

}  // namespace korvel
