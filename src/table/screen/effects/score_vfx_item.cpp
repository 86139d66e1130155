/*
 * Plays a chip's whole course as one coroutine: the badge swells, flies into a slot of the row and
 * there gives way to the card's picture.
 */
#include "table/screen/effects/score_vfx_item.h"

#include <fmt/core.h>

#include "engine/localization.h"

namespace korvel {

Task<> ScoreVFXItem::ShowSocre(Sprite picture, int points, std::function<void()> onComplete) {
    _imgCard.SetSprite(picture);
    _imgScore.SetSprite(Sprite(fmt::format("table/chip-{}{}", points, Strings().Locale() == kPersian ? "-fa" : "")));
    _txtScore.SetText(fmt::format("+{}", points));
    _imgScore->SetScale(1.5f);
    _imgScore->ScaleTo(1, 0.3s).SetEase(Ease::InCubic);
    co_await Wait(0.5s);

    // The slot becomes the parent first, so that the move to local zero ends on it.
    node().SetParent(_scoreContailner->InsertWithAnimation());
    co_await node().LocalMoveTo({}, 0.3s).SetEase(Ease::InCubic);

    _imgScore->SetActive(false);
    _imgCard->SetScale(0);
    _imgCard->SetActive(true);
    _imgCard->ScaleTo(1, 0.3s);
    _txtScore->TweenTo("entered", 1.f, 0.2s).SetDelay(0.1s);
    onComplete();
}

}  // namespace korvel
