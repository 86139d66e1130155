// The four seats of a table, live or watched: who sits there and which cards each is dealt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/game_modes.h"
#include "core/player_type.h"
#include "realtime/data_object.h"

namespace korvel {

inline constexpr int kSeatCount = 4;
inline constexpr int kHandSize = 12;

constexpr int IndexOf(PlayerType seat) {
    return static_cast<int>(seat);
}

// `None` for any number that names no seat.
constexpr PlayerType SeatAt(int index) {
    return index >= 0 && index < kSeatCount ? static_cast<PlayerType>(index) : PlayerType::None;
}

constexpr bool IsPlayer1Team(PlayerType seat) {
    return seat == PlayerType::Player1 || seat == PlayerType::Player3;
}

// How many cards lie on the ground, and so how many the hakem discards.
constexpr int GetBurnCardsCount(GameCoreMode mode) {
    return mode == GameCoreMode::Joker ? 6 : 4;
}
int GetBurnCardsCount();  // Of the loaded match.

struct PlayerDataInGamePlay {
    int id = 0;          // Of the account; -1 when the server sent none.
    std::string userId;  // On the realtime server, in decimal digits.
    int index = 0;
    std::string name;
    int score = 0;
    int level = 0;
    int avatarCode = 0;
    int coin = 0;
    bool isNpc = false;
    bool isVip = false;
    std::vector<int> cardIds;
    PlayerType networkPlayerType = PlayerType::Player1;
    PlayerType localPlayerType = PlayerType::Player1;
};

struct TableSeats {
    std::array<PlayerDataInGamePlay, kSeatCount> allPlayers;  // By the table's own seat numbers.
    std::vector<int> groundCardIds;

    // Takes who sits where, and their cards.
    void ExtractSeatsFromDataObject(const realtime::DataObject& record);
    // Takes the cards of one hand: "groundCards" and "player1Cards" to "player4Cards".
    void ExtractCardsDataFromDataObject(const realtime::DataObject& cards);
};

}  // namespace korvel
