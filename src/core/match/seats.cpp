/*
 * Fills the table's seats and ground cards from one flat server record, in which the four seats'
 * fields differ by the seat number in their keys. Reading a whole record ends in the card step,
 * which can also run alone, so a new hand replaces the cards and leaves names and scores as they
 * were.
 */
#include "core/match/seats.h"

#include <fmt/core.h>

#include "core/match/match_config.h"
#include "core/statics.h"

namespace korvel {
namespace {

// The record's keys end in the table's own seat, counted from 1.
PlayerDataInGamePlay ReadSeat(const realtime::DataObject& record, int seat) {
    // Seat 0 reads "playerName1" and seat 3 "playerName4". The position and card keys carry the
    // number in the middle, as in "player1Position", so they are formatted apart.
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

int GetBurnCardsCount() {
    // With no match loaded the count is that of Standard, 4.
    const auto& config = Statics->LastLoadedMatchConfig;
    return GetBurnCardsCount(config ? config->gameCoreMode : GameCoreMode::Standard);
}

void TableSeats::ExtractSeatsFromDataObject(const realtime::DataObject& record) {
    for (int seat = 0; seat < kSeatCount; ++seat) allPlayers[seat] = ReadSeat(record, seat);
    // Has to follow the loop: ReadSeat builds each seat anew with empty cardIds, which would wipe
    // hands read earlier.
    ExtractCardsDataFromDataObject(record);
}

void TableSeats::ExtractCardsDataFromDataObject(const realtime::DataObject& cards) {
    groundCardIds = cards.GetIntArray("groundCards");
    for (int seat = 0; seat < kSeatCount; ++seat) {
        allPlayers[seat].cardIds = cards.GetIntArray(fmt::format("player{}Cards", seat + 1));
    }
}

}  // namespace korvel
