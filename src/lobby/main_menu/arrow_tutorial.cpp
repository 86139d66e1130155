#include "lobby/main_menu/arrow_tutorial.h"

#include "engine/application.h"
#include "lobby/leagues/leagues_container.h"
#include "lobby/main_menu/menu_common.h"

namespace korvel {

constexpr Seconds kEaseTime = 0.8s;

void ArrowTutorial::Start() {
    if (menu::Profile().matchCount != 0 && Prefs().GetInt(menu::kTutorialsCompleted) != 0) return;
    Prefs().SetInt(menu::kTutorialsCompleted, 0);

    const LeaguePtr league = LeaguesContainer::GetLeagueByID(LeagueItem::ONBOARDING);
    if (!league || menu::Profile().coin < league->Enterance) return;
    RunAfter(0.3s, [this] { TutorialArrowApearing(); });
    Prefs().SetInt("ShowTutorials", 1);
}

void ArrowTutorial::TutorialArrowApearing() {
    // With online play switched off, the panel would leave nothing to press.
    if (!_tutsTarget->IsActive()) return;

    _tutsTarget->SetDepth(-1);
    _tutsPanel->SetActive(true);
    _tutsPanel->FadeTo(1, 0.3s).SetEase(Ease::Linear);

    _arrow->SetActive(true);
    _arrow->SetLocalPosition({0.4f, 0.4f});
    _arrow->LocalMoveTo({0.2f, 0.2f}, kEaseTime).SetEase(Ease::OutSine).SetLoops(Tween::kForever, Tween::Loop::Yoyo);
}

}  // namespace korvel
