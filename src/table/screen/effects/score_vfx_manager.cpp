/*
 * Turns a counting card or a won trick into a chip that starts at the given place, runs its own
 * animation and sounds when it settles. The trick's chip also carries a callback that empties the
 * row, so with chips switched on the caller's `onComplete` waits for both the landing and the
 * clearing.
 */
#include "table/screen/effects/score_vfx_manager.h"

#include "core/statics.h"
#include "table/cards/card_assets.h"
#include "table/screen/effects/score_vfx_item.h"

namespace korvel {
namespace {

constexpr int kTrickPoints = 5;
constexpr std::string_view kGiveScoreVFX = "score_give", kClearScoreVFX = "score_clear";
// From the middle of a card to its upper corner, so that the chip hides little of it.
constexpr Vec2 kBesideCard{0.6f, 0.9f};

// A ten gives 10; a rank that is not listed gives 0, which ShowNewCardScoreVFX takes as no chip.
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
    ShowNewScoreVFX(source + kBesideCard, FaceOf(card), PointsOf(card.rank));
}

void ScoreVFXManager::ShowNewHandScoreVFX(Vec2 source, Sprite cardBack, std::function<void()> onComplete) {
    if (Statics->ScoreVFXIsActive) {
        // The clearing hangs on this chip's landing, so it can't begin while the chip is still on
        // its way.
        ShowNewScoreVFX(source, std::move(cardBack), kTrickPoints, [this, onComplete] { Run(ClearVFXs(onComplete)); });
    } else if (onComplete) {
        onComplete();
    }
}

void ScoreVFXManager::ShowNewScoreVFX(Vec2 source, Sprite picture, int points, std::function<void()> onComplete) {
    const auto chip =
        _scoreContailner->node().Spawn("table/screen/effects/Chip.qml")->Attach<ScoreVFXItem>(_scoreContailner);
    chip->node().SetWorldPosition(source);
    chip->Run(chip->ShowSocre(std::move(picture), points, [this, onComplete] {
        if (onComplete) onComplete();
        PlaySound(kGiveScoreVFX, 0.8f);
    }));
}

Task<> ScoreVFXManager::ClearVFXs(std::function<void()> onComplete) {
    co_await _scoreContailner->RemoveChildsWithAnimation(0.5s);
    if (onComplete) onComplete();
    PlaySound(kClearScoreVFX, 1);
}

void ScoreVFXManager::PlaySound(std::string_view clip, float pitch) {
    // Both clips share one source, so the pitch is set anew for each.
    _audioSource.SetPitch(pitch);
    _audioSource.Play(clip);
}

}  // namespace korvel
