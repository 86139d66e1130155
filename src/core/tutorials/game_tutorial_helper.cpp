/*
 * Waits for the tutorial list, then fills the picture cache page by page: the onboarding pictures
 * first when they are wanted, the main ones after.
 */
#include "core/tutorials/game_tutorial_helper.h"

#include "core/data/player_profile_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "platform/log.h"

namespace korvel {

Task<> GameTutorialHelper::LoadGameTutorialData() {
    // Cleared before the wait, so that during a repeated pass the flag does not still speak for
    // the previous one.
    isInintilized = false;
    co_await WaitUntil([] { return Prefs().HasKey(TutorialKeys::kPages); });
    if (!GameTutorialData::Initialise()) co_return;
    isInintilized = true;

    if (Statics->OnboardingTutorialIsActive && IsFirstStart()) co_await LoadImages(TutorialType::onboarding);
    co_await LoadImages(TutorialType::main);
    Log::Info("Game Tutorial Data is loaded...");
}

Task<> GameTutorialHelper::LoadImages(TutorialType type) {
    const TutorialDataList* list = GameTutorialData::TutorialsData();
    if (!list) co_return;
    for (const TutorialPage& page : list->GetTutorialsData(type)) {
        // Cached pages are skipped, so a repeated pass fetches just what is missing.
        if (!page->isCached()) co_await Run(GameTutorialData::DownloadAndCacheImage(page));
    }
}

bool IsFirstStart() {
    return Prefs().GetInt("TutorialsCompleted") == 0 || PlayerProfileManager::playerProfile->matchCount == 0;
}

}  // namespace korvel
