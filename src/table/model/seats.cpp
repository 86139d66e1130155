/*
 * Reads the dealt cards into the seats and the ground, and gives the burn count of the loaded
 * match, or that of the Standard mode when none is loaded.
 */
#include "table/model/seats.h"

#include <fmt/core.h>

#include "core/statics.h"
#include "lobby/leagues/match_config.h"

namespace korvel {

int GetBurnCardsCount() {
    const auto& config = Statics->LastLoadedMatchConfig;
    return GetBurnCardsCount(config ? config->gameCoreMode : GameCoreMode::Standard);
}

void TableSeats::ExtractCardsDataFromDataObject(const realtime::DataObject& cards) {
    groundCardIds = cards.GetIntArray("groundCards");
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // The keys count from 1, so "player1Cards" goes to allPlayers[0].
        allPlayers[seat].cardIds = cards.GetIntArray(fmt::format("player{}Cards", seat + 1));
    }
}

}  // namespace korvel
