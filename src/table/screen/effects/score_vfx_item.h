// One chip (Chip.qml): a badge with its points while it flies, and the card's picture once it lies in the row.
#pragma once

#include "engine/widgets.h"
#include "table/screen/effects/animated_hlg_inserter.h"

namespace korvel {

class ScoreVFXItem : public Component {
public:
    explicit ScoreVFXItem(Ref<AnimatedHLGInserter> scoreContailner) : _scoreContailner(std::move(scoreContailner)) {}

    // `onComplete` runs when the chip has settled.
    Task<> ShowSocre(Sprite picture, int points, std::function<void()> onComplete);

private:
    Ref<AnimatedHLGInserter> _scoreContailner;
    Image _imgCard = Find("picture"), _imgScore = Find("badge");
    Text _txtScore = Find("value");
};

}  // namespace korvel
