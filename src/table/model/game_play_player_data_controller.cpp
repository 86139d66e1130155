/*
 * Holds who sits where for the match and translates between the server's seat numbers and the
 * table's own. ExtractDataFromDataObject fills the seats, the cards, the durations and the prize
 * from one record, then lays the local player's profile over seat 0. Each entry of allPlayers
 * carries both of its seat numbers, and both conversions search these, so they give useful answers
 * only after the record has been read. The Extension functions ask the same shared instance.
 */
#include "table/model/game_play_player_data_controller.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/data/player_profile.h"
#include "core/statics.h"
#include "core/util/extension.h"

namespace korvel {
namespace {

PerRun<GamePlayPlayerDataController> instance;

// The record's keys end in the local seat, counted from 1.
PlayerDataInGamePlay ReadSeat(const realtime::DataObject& record, int seat) {
    // For seat 0 this gives "playerName1" and the like. The position key below has the number in
    // its middle, "player1Position", and so is built apart.
    const auto key = [seat](std::string_view name) { return fmt::format("{}{}", name, seat + 1); };
    return {.id = record.Contains(key("playerDbId")) ? record.GetInt(key("playerDbId")) : -1,
            .userId = record.GetString(key("playerId")),
            .index = record.GetInt(key("playerIndex")),
            .name = record.GetString(key("playerName")),
            .score = record.GetInt(key("playerScore")),
            .level = record.GetInt(key("playerLevel")),
            .avatarCode = record.GetInt(key("playerAvatarCode")),
            .coin = record.GetInt(key("playerCoin")),
            .isNpc = record.GetBool(key("playerIsNpc")),
            .isVip = record.GetBool(key("playerIsVip")),
            .networkPlayerType = SeatAt(record.GetInt(fmt::format("player{}Position", seat + 1))),
            .localPlayerType = SeatAt(seat)};
}

}  // namespace

GamePlayPlayerDataController& GamePlayPlayerDataController::GetInstance() {
    return *instance;
}

void GamePlayPlayerDataController::ExtractDataFromDataObject(const realtime::DataObject& record,
                                                             const PlayerProfile& profile) {
    _roomName = record.GetString("roomName");
    _tableNumber = record.GetInt("tableNumber");
    // The seats go before the cards: assigning a whole entry also replaces its cardIds, so the
    // other order would lose the hands just read.
    for (int seat = 0; seat < kSeatCount; ++seat) allPlayers[seat] = ReadSeat(record, seat);
    ExtractCardsDataFromDataObject(record);

    // Seat 0 is the local player, for whom the profile takes precedence over the record. The user
    // id, the NPC and VIP flags and the server seat still come from the record, so this must
    // follow the loop that reads it.
    PlayerDataInGamePlay& local = allPlayers[0];
    local.id = profile.playerId;
    local.name = profile.playerName;
    local.score = profile.score;
    local.level = profile.level;
    local.avatarCode = profile.avatarCode;
    local.coin = profile.coin;

    // Both durations are optional, and a record without them leaves the values in Statics as they
    // were.
    if (record.Contains("turnDuration")) Statics->GameDuration = Seconds(record.GetInt("turnDuration"));
    if (record.Contains("setTarvoDuration")) Statics->TarvoTimeOutDuration = Seconds(record.GetInt("setTarvoDuration"));

    // TODO(social): with the friend list on and the level reached, suggest the other people who are no buddies yet

    GamePrize = record.GetInt("gamePrizeCoinCount") + (local.isVip ? record.GetInt("gameVipPrizeCoinCount") : 0);
    // Set last, when all the fields above have their values.
    isInintialized = true;
}

void GamePlayPlayerDataController::UpdateBackedToGameOpponentUserId(const realtime::DataObject& notice) {
    const PlayerType seat = ConvertNetworkPlayerToLocalPlayer(SeatAt(notice.GetInt("opponentPlayerType")));
    // The notice is about an opponent, so the local seat is left alone, as is a server seat that
    // nobody here holds.
    if (seat == PlayerType::Player1 || seat == PlayerType::None) return;
    allPlayers[IndexOf(seat)].userId = std::to_string(notice.GetInt("opponentUserId"));
}

// If allPlayers[1] has Player3 as its server seat, Player3 becomes Player2 here. The result is
// None when no entry has the given seat.
PlayerType GamePlayPlayerDataController::ConvertNetworkPlayerToLocalPlayer(PlayerType serverSeat) const {
    const auto found = std::ranges::find(allPlayers, serverSeat, &PlayerDataInGamePlay::networkPlayerType);
    return found == allPlayers.end() ? PlayerType::None : found->localPlayerType;
}

// The same search the other way round: with that entry, Player2 becomes Player3.
PlayerType GamePlayPlayerDataController::ConvertLocalPlayerToNetworkPlayer(PlayerType localSeat) const {
    const auto found = std::ranges::find(allPlayers, localSeat, &PlayerDataInGamePlay::localPlayerType);
    return found == allPlayers.end() ? PlayerType::None : found->networkPlayerType;
}

// This and the next function have the plain signature that TableMessage::WithSeats takes as its
// converter.
PlayerType Extension::ConvertNetworkPlayerToLocalPlayer(PlayerType playerType) {
    return instance->ConvertNetworkPlayerToLocalPlayer(playerType);
}

PlayerType Extension::ConvertLocalPlayerToNetworkPlayer(PlayerType playerType) {
    return instance->ConvertLocalPlayerToNetworkPlayer(playerType);
}

}  // namespace korvel
