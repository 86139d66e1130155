// What is fetched between the login and the main menu: tutorials, league pictures and the player's card packs.
#pragma once

#include <vector>

#include "core/data/item_types.h"
#include "engine/widgets.h"

namespace korvel {

// Belongs on the bar that shows its progress.
class Preloader final : public Component {
public:
    // Every wait has a limit, so a slow server delays the start but never blocks it. False when a card pack
    // could not be loaded. The bar may still show afterwards.
    Task<bool> LoadEverything();
    void Hide();

private:
    Task<> WaitForOnboardingTutorial();
    Task<bool> LoadCardPacks(std::vector<CardPackType> packs);

    void Show(float value);
    Tween Sweep(float from, float to, Seconds duration);

    Image progressSliderLoading{&node()};
    Text txtPercentOfLoadingRemoteAssets{&node()};
};

}  // namespace korvel
