// The chips that show a trick's points: they line up as the cards land, and fly to the tarvo box when it is collected.
#pragma once

#include "core/sound/base_sound_manager.h"
#include "engine/sprite.h"
#include "table/model/card_types.h"
#include "table/screen/effects/animated_hlg_inserter.h"

namespace korvel {

// Sources are places in the world.
class ScoreVFXManager : public Component {
public:
    // A card that counts nothing makes no chip.
    void ShowNewCardScoreVFX(Vec2 source, CardValue card);

    // The trick's own chip, after which the row is cleared. With chips switched off `onComplete` runs at once.
    void ShowNewHandScoreVFX(Vec2 source, Sprite cardBack, std::function<void()> onComplete);

private:
    void ShowNewScoreVFX(Vec2 source, Sprite picture, int points, std::function<void()> onComplete = {});
    Task<> ClearVFXs(std::function<void()> onComplete);
    void PlaySound(std::string_view clip, float pitch);

    Ref<AnimatedHLGInserter> _scoreContailner = Find("chipRow")->Attach<AnimatedHLGInserter>(Find("chipTarget"));
    AudioSource _audioSource{BaseSoundManager::TableSfxGroup()};
};

}  // namespace korvel
