/*
 * Offers illustrated pages on top of the table and reports the player's choices to analytics.
 * AttachTo spawns the tutorial, and ShowInvitationDialog later fills in its pages and shows the
 * invitation. From there the player either leaves through Finish or goes through OpenPanel to the
 * pages, where LoadPage keeps the picture, the text and the buttons in step with the current
 * index. Finish destroys the node, after which the tutorial no longer counts as pending.
 */
#include "table/tutorial/onboarding_tutorial.h"

#include "core/analytics/analytics_manager.h"
#include "core/match/match_config.h"
#include "core/sound/base_sound_manager.h"
#include "core/statics.h"
#include "core/tutorials/game_tutorial_data.h"

namespace korvel {
namespace {

using Step = UserOnBoardingFunnelEvent;

constexpr Seconds kClosingTime = 0.3s;

auto Pages() {
    return GameTutorialData::TutorialsData()->GetTutorialsData(TutorialType::onboarding);
}

void Report(Step step, GlobalEvents event) {
    BaseSoundManager::PlaySimpleClickSound();
    AnalyticsManager::SendOnboardingFunnelEvents(step);
    AnalyticsManager::SendGlobalEvents(event);
}

}  // namespace

void OnboardingTutorial::AttachTo(Node& parent) {
    const auto& match = Statics->LastLoadedMatchConfig;
    const bool isFirstTable = match && match->league == LeagueItem::ONBOARDING;
    // Whichever condition fails, nothing is spawned, so IsTutorialCompleted is true from the
    // start.
    if (!Statics->OnboardingTutorialIsActive || !isFirstTable || !GameTutorialData::TutorialsData()) return;
    parent.Spawn("table/tutorial/OnboardingTutorial.qml")->Attach<OnboardingTutorial>();
}

void OnboardingTutorial::Awake() {
    Button(Find("skipTutorial")).OnClick(*this, &OnboardingTutorial::OnClickStartGameAtInviteDialog);
    Button(Find("startTutorial")).OnClick(*this, &OnboardingTutorial::OnClickStartTutorialAtInviteDialog);
    Button(_obtTutorialPanelDialog->Find("close")).OnClick(*this, &OnboardingTutorial::OnClickCloseTutorial);
    _btnBeforeStep.OnClick(*this, &OnboardingTutorial::OnClickLoadPrevPage);
    _btnNextStep.OnClick(*this, &OnboardingTutorial::OnClickLoadNextPage);
    _btnStartGame.OnClick(*this, &OnboardingTutorial::OnClickStartGameAtTutorialPanel);
}

void OnboardingTutorial::ShowInvitationDialog() {
    const auto tutorial = Instance();
    // A table without a tutorial comes through here as well, and nothing happens.
    if (!tutorial) return;
    const auto& data = GameTutorialData::TutorialsData();
    if (!data || !data->IsTutorialDataInitialised(TutorialType::onboarding)) return tutorial->node().Destroy();

    // Pages are appended, so this must run only once for a tutorial.
    for (const auto& page : Pages())
        tutorial->_onboardingTutorialData.push_back({page->GetLocalizedSprite(), page->GetLocalizedText()});
    tutorial->node().SetActive(true);
    tutorial->_obtInviteDialog->SetActive(true);
    AnalyticsManager::SendOnboardingFunnelEvents(Step::OT_ID_ShowDialog);
}

void OnboardingTutorial::OnClickStartGameAtInviteDialog() {
    Report(Step::OT_ID_StartGameClick, GlobalEvents::OT_SkipTutorial);
    Run(Finish());
}

void OnboardingTutorial::OnClickStartTutorialAtInviteDialog() {
    Report(Step::OT_ID_StartTutorialClick, GlobalEvents::OT_StartTutorial);
    Run(OpenPanel());
}

void OnboardingTutorial::OnClickLoadNextPage() {
    BaseSoundManager::PlaySimpleClickSound();
    // LoadPage moves the index before the report, so the number sent is that of the page arrived
    // at: going on from page 0 sends "1".
    LoadPage(_currentPageIndex + 1);
    AnalyticsManager::SendOnboardingFunnelEvents(Step::OT_TD_ContinueStep);
    AnalyticsManager::SendGlobalEvents(GlobalEvents::OT_TD_NextStepClick_XX, "XX", std::to_string(_currentPageIndex));
}

void OnboardingTutorial::OnClickLoadPrevPage() {
    BaseSoundManager::PlaySimpleClickSound();
    LoadPage(_currentPageIndex - 1);
    AnalyticsManager::SendGlobalEvents(GlobalEvents::OT_TD_PreviousStepClick_XX, "XX",
                                       std::to_string(_currentPageIndex));
}

void OnboardingTutorial::OnClickCloseTutorial() {
    // Closing on the last page counts as having finished the tutorial, not as having broken it
    // off.
    if (IsOnLastPage()) return OnClickStartGameAtTutorialPanel();
    Report(Step::OT_TD_CloseTutorial, GlobalEvents::OT_CloseTutorial);
    Run(Finish());
}

void OnboardingTutorial::OnClickStartGameAtTutorialPanel() {
    Report(Step::OT_TD_StartGameClick, GlobalEvents::OT_FinishTutorial);
    Run(Finish());
}

bool OnboardingTutorial::IsOnLastPage() const {
    // The index counts from 0: with five pages the last one is 4, and 4 + 1 equals the size.
    return _currentPageIndex + 1 == std::ssize(_onboardingTutorialData);
}

void OnboardingTutorial::LoadPage(int index) {
    _imgContent.SetSprite(_onboardingTutorialData.at(index).picture);
    _txtContent.SetText(_onboardingTutorialData.at(index).text);
    // The index must be stored before the buttons are set, since IsOnLastPage reads it. It is
    // stored after at(), which throws for a page that does not exist and so leaves the old index
    // in place.
    _currentPageIndex = index;
    _obtTutorialPanelDialog->Set("currentPage", index);
    _btnBeforeStep->SetActive(index > 0);
    _btnNextStep->SetActive(!IsOnLastPage());
    _btnStartGame->SetActive(IsOnLastPage());
}

Task<> OnboardingTutorial::OpenPanel() {
    _closingGuard->SetActive(true);
    co_await _obtInviteDialog->FadeTo(0, kClosingTime);
    _obtInviteDialog->SetActive(false);
    _obtTutorialPanelDialog->Set("pageCount", static_cast<int>(_onboardingTutorialData.size()));
    // The first page is loaded while the panel is still hidden, so it appears with its content and
    // buttons already set.
    LoadPage(0);
    _obtTutorialPanelDialog->SetActive(true);
    _closingGuard->SetActive(false);
}

// Serves both the invitation and the panel, as it fades the whole node. The guard is not lowered
// again because it goes with the node.
Task<> OnboardingTutorial::Finish() {
    _closingGuard->SetActive(true);
    co_await node().FadeTo(0, kClosingTime);
    node().Destroy();
}

}  // namespace korvel
