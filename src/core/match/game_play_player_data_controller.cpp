/*
 * Fills the run's single seating record from the server's reply and converts seats by searching
 * its players. The reply must be read before conversions can follow its seating. Seated fires
 * last, when the record is complete. The static Extension functions go to the same instance, so
 * every caller sees the same seating.
 */
#include "core/match/game_play_player_data_controller.h"

#include <algorithm>

#include "core/data/player_profile.h"
#include "core/statics.h"
#include "core/util/extension.h"
#include "core/util/saturating.h"

namespace korvel {
namespace {

PerRun<GamePlayPlayerDataController> instance;

}  // namespace

GamePlayPlayerDataController& GamePlayPlayerDataController::GetInstance() {
    return *instance;
}

void GamePlayPlayerDataController::ExtractDataFromDataObject(const realtime::DataObject& record,
                                                             const PlayerProfile& profile) {
    _roomName = record.GetString("roomName");
    _tableNumber = record.GetInt("tableNumber");
    ExtractSeatsFromDataObject(record);

    // Entry 0 is the local player. The profile is copied after the seats are read, so its values
    // win over whatever the reply gave for these fields.
    PlayerDataInGamePlay& local = allPlayers[0];
    local.id = profile.playerId;
    local.name = profile.playerName;
    local.score = profile.score;
    local.level = profile.level;
    local.avatarCode = profile.avatarCode;
    local.coin = profile.coin;

    // A duration missing from the reply leaves the current one as it is. Both live in Statics, so
    // Destroy does not reset them.
    if (record.Contains("turnDuration")) Statics->GameDuration = Seconds(record.GetInt("turnDuration"));
    if (record.Contains("setTarvoDuration")) Statics->TarvoTimeOutDuration = Seconds(record.GetInt("setTarvoDuration"));

    // With a prize of 200 and a VIP prize of 50, a VIP plays for 250 and anyone else for 200.
    GamePrize = AddSat(record.GetInt("gamePrizeCoinCount"), local.isVip ? record.GetInt("gameVipPrizeCoinCount") : 0);
    // Set before the event, so that listeners find the record marked as ready.
    isInintialized = true;
    (*Seated)(*this);
}

void GamePlayPlayerDataController::UpdateBackedToGameOpponentUserId(const realtime::DataObject& notice) {
    const PlayerType seat = ConvertNetworkPlayerToLocalPlayer(SeatAt(notice.GetInt("opponentPlayerType")));
    // A seat that matches no player converts to None, which must not be used as an index. The
    // local player is no opponent, so that entry stays untouched too.
    if (seat == PlayerType::Player1 || seat == PlayerType::None) return;
    allPlayers[IndexOf(seat)].userId = std::to_string(notice.GetInt("opponentUserId"));
}

PlayerType GamePlayPlayerDataController::ConvertNetworkPlayerToLocalPlayer(PlayerType serverSeat) const {
    // Takes the first player whose server seat matches. The reverse conversion searches the same
    // array by the local seat.
    const auto found = std::ranges::find(allPlayers, serverSeat, &PlayerDataInGamePlay::networkPlayerType);
    return found == allPlayers.end() ? PlayerType::None : found->localPlayerType;
}

PlayerType GamePlayPlayerDataController::ConvertLocalPlayerToNetworkPlayer(PlayerType localSeat) const {
    const auto found = std::ranges::find(allPlayers, localSeat, &PlayerDataInGamePlay::localPlayerType);
    return found == allPlayers.end() ? PlayerType::None : found->networkPlayerType;
}

PlayerType Extension::ConvertNetworkPlayerToLocalPlayer(PlayerType playerType) {
    return instance->ConvertNetworkPlayerToLocalPlayer(playerType);
}

PlayerType Extension::ConvertLocalPlayerToNetworkPlayer(PlayerType playerType) {
    return instance->ConvertLocalPlayerToNetworkPlayer(playerType);
}

}  // namespace korvel
