// Reads the seating that ends a search: the table's records are filled here, and the search panel counts down to it.
#include "core/data/player_profile_manager.h"
#include "core/match/game_play_player_data_controller.h"
#include "core/match/match_config.h"
#include "core/shell/custom_scene_manager.h"
#include "core/shell/waiting_panel.h"
#include "core/statics.h"
#include "lobby/league_scene/find_match_manager.h"
#include "lobby/league_scene/league_manager.h"
#include "net/network_manager.h"

namespace korvel {
namespace {

void FindMatchResponseHandler(const DataObject& reply) {
    PlayerProfile& profile = *PlayerProfileManager::playerProfile;
    Statics->LastLoadedMatchConfig = MatchConfig::FromDataObject(reply.GetObject("match_config"));
    const bool isPractice = Statics->LastLoadedMatchConfig->league == LeagueItem::PRACTICAL;
    // The player's own seat shows the profile's figures, which must first be the server's: the fee is paid now.
    if (!isPractice) {
        if (reply.Contains("matchCount")) profile.matchCount = reply.GetInt("matchCount");
        profile.UpdatePlayerWallet({{"coin", reply.GetInt("playerCoin")}});
        profile.score = reply.GetInt("playerScore");
    }
    GamePlayPlayerDataController::GetInstance().ExtractDataFromDataObject(reply, profile);

    if (isPractice) {
        CustomSceneManager::OpenScene(SceneNames::GamePlay);
        WaitingPanel::DisplayWaitingDialog(true);
        return;
    }
    if (const auto search = FindMatchManagr::Instance()) {
        WaitingPanel::DisplayWaitingDialog(false);
        search->OpenLevelScene();
    } else {
        // The friend-table screen counts down, or outside it the notice that stands for it.
        if (Statics->FriendRoom) WaitingPanel::DisplayWaitingDialog(true);
        (*FriendMatchSeated)();
    }
}

void OnFindMatch(NetworkManager& network, const DataObject& reply) {
    if (!network.IsGameStarting()) network.SetIsGameStarting(true);
    try {
        if (reply.GetString("cmd") == "joinRoom") FindMatchResponseHandler(reply);
    } catch (const realtime::DataError&) {
        // No table will open, so for the player this is a refusal.
        WaitingPanel::DisplayWaitingDialog(false);
        if (const auto leagues = LeagueManager::Instance()) leagues->ErrorToFindMatch();
        throw;
    }
    network.LeaveLobbyRoomRequest();
}

}  // namespace

ReplyRoutes FindMatchReplyRoutes() {
    return IgnoringMissing({{CmdFindMatch, OnFindMatch}});
}

}  // namespace korvel
