/*
 * Takes the client from one screen to another by tapping named items and advancing time until the
 * wanted item or scene is there. SignUp and SignUpAsRegular share FinishLoading, which ends on a
 * filled main menu, where the journeys that tap the menu's own buttons can start. WatchTable and
 * CreateFriendTable enter their scenes by a direct call instead, so they don't depend on the menu.
 */
#include "support/journeys.h"

#include "core/data/player_profile_manager.h"
#include "core/scene_names.h"
#include "core/shell/custom_scene_manager.h"
#include "core/statics.h"
#include "engine/application.h"
#include "net/network_manager.h"
#include "table/open_table.h"
#include "table/watched/spectator_game_manager.h"

namespace korvel {

int SignUp(Driver& game) {
    game.WaitFor("newAccount");
    game.Tap("newAccount");
    FinishLoading(game);
    return PlayerProfileManager::playerProfile->playerId;
}

int SignUpAsRegular(Game& game, const std::function<void(standin::Account&)>& edit) {
    const int id = SignUp(game);
    // This refers to the server's own record, so the changes need no saving. The running client
    // doesn't see them until the restart below loads the account again.
    standin::Account& account = game.Server().GetAccounts().At(id);
    account.matchCount = 3;
    account.shouldChangeName = false;
    account.endOfSubscription = account.startOfSubscription;
    account.isRated = true;  // so that the question about the game stays away
    // The device's preferences outlive the restart, so the flag is cleared here as well as in the
    // account.
    Prefs().SetInt("shouldChangeName", 0);
    // It runs after the defaults, so a test can override any of them.
    if (edit) edit(account);
    game.Restart();
    FinishLoading(game);
    return id;
}

void FinishLoading(Driver& game) {
    // Either may come first: waiting for the menu alone would never get past the agreement.
    game.RunUntil([&] { return Scenes().ActiveName() == SceneNames::MainMenu || game.IsShown("userAgreement"); });
    if (game.IsShown("userAgreement")) game.Tap("userAgreement/accept");
    game.WaitForScene(SceneNames::MainMenu);
    game.Step();  // The menu fills itself in its first frame.
}

void ReturnToMenu(Driver& game) {
    game.RunUntil([&] { return game.CanTouch("endDialog/mainMenu"); });
    game.Tap("endDialog/mainMenu");
    game.WaitForScene(SceneNames::MainMenu);
    game.Step();
}

void SitDownToPractise(Driver& game) {
    game.RunUntil([&] { return game.CanTouch("practice"); });
    game.Tap("practice");
    game.WaitForScene(SceneNames::GamePlay);
}

void SitDownInLeague(Driver& game, int leagueId) {
    game.RunUntil([&] { return game.CanTouch("playOnline"); });
    game.Tap("playOnline");
    game.WaitForScene(SceneNames::League);
    const std::string button = "league" + std::to_string(leagueId);
    game.RunUntil([&] { return game.CanTouch(button); });
    game.Tap(button);
    if (game.IsShown("specialDialog")) game.Tap("plainMatch");
    game.WaitForScene(SceneNames::GamePlay);
}

void WatchTable(Game& game, int roomId) {
    NetworkManager::Instance()->JoinSpectatorRoom(roomId);
    game.WaitForScene(SceneNames::SpectatorGamePlay);
    game.RunUntil([] { return OpenTable->SpectatorGameManager->SpectatorDataIsLoaded(); });
}

void OpenFriendTables(Driver& game) {
    // The announcement is looked for only once, so it gets a second to appear; left open, it would
    // lie in the way of the tap below.
    game.RunFor(1s);
    if (game.IsShown("announcementDialog")) game.PressBack();
    game.RunFor(1s);
    game.Tap("friendTables");
    game.WaitForScene(SceneNames::FriendGame);
    game.RunFor(1s);
}

void CreateFriendTable(Driver& game) {
    CustomSceneManager::OpenScene(SceneNames::FriendGame);
    game.WaitForScene(SceneNames::FriendGame);
    game.RunFor(1s);
    game.Tap("createTab");
    game.Tap("create");
    game.WaitFor("tablePanel");
}

}  // namespace korvel
