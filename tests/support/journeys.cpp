#include "support/journeys.h"

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"

namespace korvel {

int SignUp(Game& game) {
    game.WaitFor("newAccount");
    game.Tap("newAccount");
    FinishLoading(game);
    return PlayerProfileManager::playerProfile->playerId;
}

void FinishLoading(Game& game) {
    game.RunUntil([&] { return Scenes().ActiveName() == SceneNames::MainMenu || game.IsShown("userAgreement"); });
    if (game.IsShown("userAgreement")) game.Tap("userAgreement/accept");
    game.WaitForScene(SceneNames::MainMenu);
}

}  // namespace korvel
