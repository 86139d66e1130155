/*
 * Prepares the main menu's content while a bar reports progress. LoadEverything starts the
 * tutorial load without waiting for it, gives a first start a limited time to receive the
 * onboarding pictures, passes on the league sprite requests and then loads the purchased card
 * packs. Show, Sweep and Hide handle the bar for all of these steps, and a stored flag lets later
 * starts skip the packs.
 */
#include "entry/loading/preloader.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "core/data/player_data_manager.h"
#include "core/data/player_profile_manager.h"
#include "core/images/remote_sprite_provider.h"
#include "core/match/leagues_container.h"
#include "core/statics.h"
#include "core/tutorials/game_tutorial_helper.h"
#include "engine/application.h"

namespace korvel {
namespace {

constexpr auto kPacksAreLoaded = "IsRemoteAssetsDownloaded";

bool HasTutorialList() {
    return GameTutorialHelper::Instance()->isInintilized && GameTutorialData::TutorialsData();
}

bool HasOnboardingPictures() {
    return HasTutorialList() && GameTutorialData::TutorialsData()->SpritesIsLoaded(TutorialType::onboarding);
}

// The deadline is fixed at the call. The wait does not tell whether the condition came true or
// time ran out, so callers test the condition again.
Waiting WaitAtMost(Seconds limit, bool (*isDone)()) {
    return WaitUntil([isDone, deadline = Time::Now() + limit] { return isDone() || Time::Now() >= deadline; });
}

}  // namespace

Task<bool> Preloader::LoadEverything() {
    Hide();
    Run(GameTutorialHelper::Instance()->LoadGameTutorialData());
    co_await NextFrame();
    if (Statics->OnboardingTutorialIsActive && IsFirstStart()) co_await WaitForOnboardingTutorial();
    RemoteSpriteProvider::InitializeProvider();
    RemoteSpriteProvider::PreloadSprites(LeaguesContainer::GetAllPreloadRequests());

    const auto packs =
        PlayerDataManager::LoadFromBinaryFile<PlayerCardPacks>(PlayerDataFileName::CardPacks).purchasedCardPacks;
    if (packs.empty() || Prefs().GetInt(kPacksAreLoaded) != 0) {
        co_await Wait(2s);
        co_return true;
    }
    if (!co_await LoadCardPacks(packs)) co_return false;
    // Written only after every pack has loaded, so a start that failed tries the packs again next
    // time.
    Prefs().SetInt(kPacksAreLoaded, 1);
    co_await Wait(1.25s);
    co_return true;
}

Task<> Preloader::WaitForOnboardingTutorial() {
    co_await WaitAtMost(5s, [] { return GameTutorialHelper::Instance()->isInintilized; });
    if (!HasTutorialList()) {
        Sweep(0, 1, 15s);
        co_await WaitAtMost(15s, HasTutorialList);
        Hide();
    }
    if (!HasTutorialList() || HasOnboardingPictures()) co_return;

    // The limit grows with the list: three onboarding entries allow 30 seconds.
    const Seconds limit = 10s * GameTutorialData::TutorialsData()->GetTutorialsData(TutorialType::onboarding).size();
    Sweep(0, 1, limit);
    co_await WaitAtMost(limit, HasOnboardingPictures);
    // Pictures that arrive early leave the bar part way, so the last sweep goes on from there
    // instead of jumping.
    if (const float reached = progressSliderLoading.Fill(); reached < 1) {
        Sweep(reached, 1, 2s);
        co_await Wait(1s);
    }
    co_await Wait(0.25s);
    Hide();
}

Task<bool> Preloader::LoadCardPacks(std::vector<CardPackType> packs) {
    constexpr float kSwept = 0.7f;
    co_await Sweep(0, kSwept, 0.5s);
    co_await Wait(0.3s);

    std::size_t loaded = 0;
    // Packs load one after another. Value 0 gives "cards/pack1", and the addition is done in 64
    // bits so that the largest int cannot overflow.
    for (const CardPackType pack : packs) {
        // The server names the packs, so any number may turn up; past the last one there is nothing to load.
        const Atlas atlas =
            co_await LoadAtlasAsync(fmt::format("cards/pack{}", std::int64_t{static_cast<int>(pack)} + 1));
        if (!atlas.empty()) ++loaded;
        // Only loaded packs move the bar: two of four give 0.7 + 0.3 * 0.5, shown as 85%. The
        // caller has already turned away an empty list, so the divisor is not zero.
        Show(std::lerp(kSwept, 1.0f, static_cast<float>(loaded) / static_cast<float>(packs.size())));
    }
    co_return loaded == packs.size();
}

void Preloader::Show(float value) {
    node().SetActive(true);
    progressSliderLoading.SetFill(value);
    txtPercentOfLoadingRemoteAssets.SetText(fmt::format("{}%", std::lrint(value * 100)));
}

Tween Preloader::Sweep(float from, float to, Seconds duration) {
    // An earlier sweep still running would write its own values over this one.
    KillTweens();
    Show(from);
    return Animate(*this, duration, [=, this](float progress) { Show(std::lerp(from, to, progress)); })
        .SetEase(Ease::Linear);
}

void Preloader::Hide() {
    KillTweens();
    node().SetActive(false);
}

}  // namespace korvel
