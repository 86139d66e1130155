#include "lobby/main_menu/arrow_tutorial.h"

#include <cmath>

#include "core/match/leagues_container.h"
#include "engine/application.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {

constexpr Seconds easeTime = 0.8s;

void ArrowTutorial::Start() {
    if (menu::Profile().matchCount != 0 && Prefs().GetInt(menu::kTutorialsCompleted) != 0) return;
    Prefs().SetInt(menu::kTutorialsCompleted, 0);

    const LeaguePtr league = LeaguesContainer::GetLeagueByID(LeagueItem::ONBOARDING);
    if (!league || menu::Profile().coin < league->Enterance) return;
    Run(ShowTutorialsWithDelay(0.3s));
    Prefs().SetInt("ShowTutorials", 1);
}

Task<> ArrowTutorial::ShowTutorialsWithDelay(Seconds delay) {
    co_await Wait(delay);
    // With online play switched off, the panel would leave nothing to press.
    if (tutsTarget->IsActive()) TutorialArrowApearing();
}

void ArrowTutorial::TutorialArrowApearing() {
    tutsTarget->SetDepth(-1);
    Run(tutsPanelCanvasAlpha(0.01s));

    constexpr Vec2 kFrom{0.4f, 0.4f}, kTo{0.2f, 0.2f};
    arrowTransform->SetActive(true);
    arrowTransform->SetLocalPosition(kFrom);
    // It bobs for as long as the menu is open, so it moves only when it has moved by a whole pixel, which is all that
    // the eye sees of it: a still menu with the hint then costs a fraction of the frames.
    const float pixels = std::abs(kFrom.x - kTo.x) * arrowTransform->Parent()->PixelsPerUnit();
    arrowTransform->LocalMoveTo(kTo, easeTime)
        .SetEase(Ease::OutSine)
        .SetSteps(static_cast<int>(std::ceil(pixels)))
        .SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

Task<> ArrowTutorial::tutsPanelCanvasAlpha(Seconds stepTime) {
    constexpr int kSteps = 20;
    tutsPanel->SetActive(true);
    for (int step = 1; step <= kSteps; ++step) {
        tutsPanel->SetAlpha(static_cast<float>(step) / kSteps);
        co_await Wait(stepTime);
    }
}

}  // namespace korvel
