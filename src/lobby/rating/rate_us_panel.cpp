// The main menu's question about the game, and the rating that it may lead to.
#include "core/analytics/analytics_manager.h"
#include "core/localization/localize.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "lobby/main_menu/main_menu_manager.h"
#include "lobby/main_menu/menu_common.h"
#include "lobby/rating/app_rate.h"
#include "lobby/rating/rate_us_rule.h"
#include "lobby/top_bar/coin_particle.h"
#include "net/network_manager.h"

namespace korvel {

using enum UserOnBoardingFunnelEvent;
using namespace RateUs;

// Gathers the counts and preferences into plain values, lets ApplyRateUsRule move the schedule on,
// and writes back only what changed. The new schedule is stored before the panel opens, so a
// question counts as asked even if the player never answers it.
void MainMenuManager::CheckRateUs() {
    const RateUsRule rule{.matchCount = menu::Profile().matchCount,
                          .matchCountForOpenRateUsDialog = Statics->matchCountForOpenRateUsDialog,
                          .repeatRateDialogCount = Statics->repeatRateDialogCount,
                          .repeatRateDialogByMatchCount = Statics->repeatRateDialogByMatchCount,
                          .repeatRateDialogIsActivate = Statics->repeatRateDialogIsActivate,
                          .playerIsRated = Statics->playerIsRated};
    RateUsState state{.rateUs = Prefs().GetInt(kRateUs)};
    // An absent preference must stay empty rather than become a number, because the rule then
    // falls back to repeatRateDialogCount.
    if (Prefs().HasKey(kMaxRepeateMatchCount)) state.maxRepeateMatchCount = Prefs().GetInt(kMaxRepeateMatchCount);
    const RateUsState before = state;
    // With a first question at 5 matches, a step of 10 and 3 repeats, a player at 5 has passed 0
    // steps: rateUs becomes 1, the limit 3, and the next question falls at 10 matches.
    const bool due = ApplyRateUsRule(rule, state);
    if (state.rateUs != before.rateUs) Prefs().SetInt(kRateUs, state.rateUs);
    if (state.maxRepeateMatchCount != before.maxRepeateMatchCount) {
        // A value that differs was assigned by the rule, which never empties it, so there is a
        // number to read.
        Prefs().SetInt(kMaxRepeateMatchCount, *state.maxRepeateMatchCount);
    }
    if (due) ShowRateUsPanel(0);
}

// One panel serves two steps: state 0 asks the question, state 1 makes the offer with its
// animation. Each text receives `offer` as its first argument, so the localized string can word
// itself by the step.
void MainMenuManager::ShowRateUsPanel(int state) {
    panelRateUsState = state;
    const bool offer = state == 1;
    PanelRateUs->Find("animatedRateUs")->SetActive(offer);
    const auto say = [&](const char* widget, const char* key, FormatArgs args) {
        Text(PanelRateUs->Find(widget)).SetLocalized(LocalizeTableName::main_menu, key, std::move(args));
    };
    say("title", "rate_us_title", {offer});
    say("description", "rate_us_description", {offer, Statics->rateUsReward});
    say("confirm", "rate_us_confirm", {offer});
    say("cancel", "rate_us_cancel", {offer});
    CustomSceneManager::OpenDialog(PanelRateUs);
    AnalyticsManager::BackfillUpTo(LoadRateUsPanel);
}

void MainMenuManager::OnBtnConfirmOnRateUsPanel_Click() {
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::CloseDialog(PanelRateUs);
    // The first confirm only leads on to the offer, in the panel just closed; the second goes to
    // the store.
    if (panelRateUsState == 0) return ShowRateUsPanel(1);

    AnalyticsManager::SendOnboardingFunnelEvents({ClickRateUsYesBT, CloseRateUsPanel});
    // Set before RateUs is called, because the store's page may pause the game, and
    // OnApplicationPause needs both this callback and the flag on the return.
    GetRateReward = [] {
        // Makes the next CheckRateUs retire the schedule.
        Statics->playerIsRated = true;
        NetworkManager::Instance()->SendRateActionToServer();
    };
    isInternalReveiwPause = true;
    RateUs();
}

// The schedule needs no change here: CheckRateUs has already moved it on, so the question may come
// again at a later step.
void MainMenuManager::OnBtnCancelOnRateUsPanel_Click() {
    AnalyticsManager::SendOnboardingFunnelEvents({ClickRateUsNoBT, CloseRateUsPanel});
    BaseSoundManager::PlaySimpleBackSound();
    CustomSceneManager::CloseDialog(PanelRateUs);
}

void MainMenuManager::RateUs() {
    if (const auto handler = AppRateFactory::Create(Statics->WhichMarket)) handler->Rate();
}

// The store's page took the focus; coming back from it is taken as a rating given.
void MainMenuManager::OnApplicationPause(bool paused) {
    if (paused || !isInternalReveiwPause || !GetRateReward) return;
    isInternalReveiwPause = false;
    // The member is emptied before the call, so one confirm asks for one reward however many
    // pauses follow.
    std::exchange(GetRateReward, nullptr)();
}

void MainMenuManager::GetPlayerRateUsReward(int rewardCoin) {
    CoinParticle::Instance()->CoinParticleManager(PanelRateUs->WorldPosition(), CoinParticle::ParticleAmount::Low,
                                                  rewardCoin);
}

void NetworkManager::SendRateActionToServer() {
    SendWalletRequest("PlayerRateUsReward", {{"deviceId", Platform().device.id}});
}

}  // namespace korvel
