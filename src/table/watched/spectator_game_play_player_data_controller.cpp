/*
 * Builds the record of a watched match from the server's load message, including what has already
 * been played of a hand under way. The running trick is read first, because the won tricks are
 * rebuilt from the played cards without those still on the table. The hakem's discards move out of
 * groundCardIds into the won tricks.
 */
#include "table/watched/spectator_game_play_player_data_controller.h"

#include <algorithm>
#include <span>
#include <utility>

#include <fmt/core.h>

namespace korvel {
namespace {

using realtime::DataObject;

// The lead is the card whose neighbour before it has not played yet.
std::vector<HandInLoad::LaidCard> ReadRunningTrick(const DataObject& lastTrickGroundCardsInLoad) {
    // Gives -1 for a seat that has not played, and wraps seats past the last. These keys count
    // seats from 0, those of the played cards from 1.
    const auto cardOf = [&](int seat) {
        const std::string key = fmt::format("player{}Card", seat % kSeatCount);
        return lastTrickGroundCardsInLoad.Contains(key) ? lastTrickGroundCardsInLoad.GetInt(key) : -1;
    };
    // If seats 3 and 0 have played, seat 0 is passed over because 3 has a card, and the search
    // stops at 3, whose neighbour 2 has none. With no card or all four laid there is no such seat,
    // and the reading starts at seat 0.
    int leader = 0;
    while (leader < kSeatCount && (cardOf(leader) < 0 || cardOf(leader + kSeatCount - 1) >= 0)) ++leader;

    std::vector<HandInLoad::LaidCard> trick;
    for (int seat = leader; seat < leader + kSeatCount; ++seat) {
        if (cardOf(seat) >= 0) trick.push_back({SeatAt(seat % kSeatCount), cardOf(seat)});
    }
    return trick;
}

std::vector<HandInLoad::WonTrick> ReadWonTricks(const DataObject& load,
                                                const std::vector<HandInLoad::LaidCard>& runningTrick,
                                                std::vector<int> discards) {
    std::vector<int> playedCardsInSpectatorLoading;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        for (const int id : load.GetIntArray(fmt::format("player{}PlayedCards", seat + 1))) {
            if (std::ranges::count(runningTrick, id, &HandInLoad::LaidCard::cardId) > 0) continue;
            playedCardsInSpectatorLoading.push_back(id);
        }
    }
    std::vector<std::vector<int>> groups;
    // Cards are cut into fours in the order of the seats' lists, so a group need not be a trick as
    // it was played. Of ten cards, two groups are made and two cards are left out.
    for (std::span rest(playedCardsInSpectatorLoading); rest.size() >= kSeatCount; rest = rest.subspan(kSeatCount)) {
        groups.emplace_back(rest.begin(), rest.begin() + kSeatCount);
    }
    if (!discards.empty()) groups.push_back(std::move(discards));

    std::array trickWinCountInSpectatorLoading{load.GetInt("player1TeamTrickWinCount"),
                                               load.GetInt("player2TeamTrickWinCount")};
    std::vector<HandInLoad::WonTrick> tricks;
    for (auto& group : groups) {
        // The first team's wins are used up before the second's: counts of 2 and 1 give three
        // groups to seats 0, 0 and 1.
        const int team = trickWinCountInSpectatorLoading[0] > 0 ? 0 : 1;
        int& left = trickWinCountInSpectatorLoading[team];
        if (left <= 0) break;
        --left;
        tricks.push_back({SeatAt(team), std::move(group)});
    }
    return tricks;
}

}  // namespace

SpectatorGamePlayPlayerDataController::SpectatorGamePlayPlayerDataController(const DataObject& load)
    : spectatorGamePlayState(static_cast<SpectatorGamePlayState>(load.GetInt("GamePlayState"))),
      GamePrize(load.GetInt("gamePrizeCoinCount")) {
    using enum SpectatorGamePlayState;
    ExtractSeatsFromDataObject(load);
    if (load.Contains("hakem")) handInLoad.hakem = SeatAt(load.GetInt("hakem"));
    if (load.Contains("tarvo")) handInLoad.tarvo = SuitAt(load.GetInt("tarvo"));
    if (std::ssize(groundCardIds) != GetBurnCardsCount()) groundCardIds.clear();

    // Between two hands the cards are those of the next deal.
    if (spectatorGamePlayState <= ScoreReading || spectatorGamePlayState == FinishRound) return;
    if (spectatorGamePlayState == GamePlayInDuring) {
        handInLoad.runningTrick = ReadRunningTrick(load.GetObject("groundCardsInLoad"));
    }
    // Past the bidding "groundCards" are the hakem's discards.
    handInLoad.wonTricks = ReadWonTricks(load, handInLoad.runningTrick, std::exchange(groundCardIds, {}));
}

}  // namespace korvel
