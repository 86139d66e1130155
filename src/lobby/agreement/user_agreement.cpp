/*
 * Shows the terms and stores the answer under "isNewUser": accepting writes 0 and opens the main
 * menu, declining writes 1 and quits. Both buttons report to analytics before they store anything.
 */
#include "lobby/agreement/user_agreement.h"

#include "core/analytics/analytics_manager.h"
#include "core/shell/custom_scene_manager.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "engine/widgets.h"

namespace korvel {

void UserAgreement::Awake() {
    AnalyticsManager::BackfillUpTo(UserOnBoardingFunnelEvent::ShowRulesPopUp);
    Text(Find("title")).SetText(Statics->userAgreementTitle);
    Text(Find("terms")).SetText(Statics->userAgreementDescription);
    Button(Find("accept")).OnClick(*this, &UserAgreement::OnClickAccept);
    Button(Find("decline")).OnClick(*this, &UserAgreement::OnClickDecline);
}

void UserAgreement::OnClickAccept() {
    BaseSoundManager::PlaySimpleClickSound();
    AnalyticsManager::SendOnboardingFunnelEvents(UserOnBoardingFunnelEvent::ClickAcceptRules);
    // Stored before the scene changes, so the main menu already finds the answer.
    Prefs().SetInt("isNewUser", 0);
    CustomSceneManager::OpenScene(SceneNames::MainMenu);
}

void UserAgreement::OnClickDecline() {
    AnalyticsManager::SendOnboardingFunnelEvents(UserOnBoardingFunnelEvent::ClickRefuseRules);
    // Has to come before Quit, which ends the application's run.
    Prefs().SetInt("isNewUser", 1);
    Quit();
}

}  // namespace korvel
