// What the watched table knows of its match: the seats, by the server's numbers, and how far the hand had come when
// the watcher joined.
#pragma once

#include <optional>

#include "core/match/seats.h"
#include "table/model/card_types.h"

namespace korvel {

// The server's phase of the watched hand. The numbers are those on the wire.
enum class SpectatorGamePlayState {
    StartRound,
    ScoreReading,
    HakemCardBacking,
    GamePlayInDuring,
    FinishRound,
    FinishGame
};

// The seats' cards are the hands as dealt, and the hakem's with the ground: what has been played is still listed.
struct HandInLoad {
    struct LaidCard {
        PlayerType seat;
        int cardId;
    };
    struct WonTrick {
        PlayerType winner;  // Stands for the team.
        std::vector<int> cardIds;
    };

    std::optional<PlayerType> hakem;
    std::optional<Suit> tarvo;
    std::vector<LaidCard> runningTrick;  // Lead first.
    // The server tells only how many each team has won, so these are the right cards in made-up tricks.
    std::vector<WonTrick> wonTricks;
};

struct SpectatorGamePlayPlayerDataController : TableSeats {
    SpectatorGamePlayPlayerDataController() = default;
    // From "loadInitializeData", by the rules of the loaded match.
    explicit SpectatorGamePlayPlayerDataController(const realtime::DataObject& load);

    SpectatorGamePlayState spectatorGamePlayState = SpectatorGamePlayState::StartRound;
    HandInLoad handInLoad;
    int GamePrize = 0;
};

}  // namespace korvel
