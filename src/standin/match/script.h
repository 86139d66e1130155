// What a test can fix about the tables opened from now on, and what it can read of a running one.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "standin/match/cards.h"

namespace korvel::standin {

enum class BotBidding {
    ByStrength,
    // Unless the rules force the last of them to bid.
    Pass,
    // They open, and top every bid of a person, but not each other's.
    Outbid,
};

struct MatchScript {
    // Of the first hands; later ones are shuffled.
    std::vector<Deal> deals;
    // Of the first hand.
    std::optional<Seat> dealer;
    // The server seat of the first person. Others follow in the order of play.
    std::optional<Seat> seat;
    BotBidding bidding = BotBidding::ByStrength;
    // Ends the match after so many hands, whatever the target, unless it is tied.
    std::optional<int> handCount;

    // In place of the league's. Only in leagues that are not competitive does the client hear of these.
    std::optional<int> targetScore;
    std::optional<CardMode> mode;
    std::optional<Shuffle> shuffle;
    std::optional<bool> silent;
};

enum class Phase {
    // For "readyToPlay", before every hand. The hand's cards are already known.
    Waiting,
    Dealing,
    Bidding,
    Discarding,
    // The discards are made, and the clients are putting them away.
    Filing,
    Playing,
    Over,
};

// Seats are server seats, and team 0 is seats 0 and 2.
struct TableState {
    // What "JoinSpectatorRoom" takes as "roomId", or else as "gameLogId".
    int roomId = 0;
    int tableNumber = 0;
    // The account at each seat, 0 for a bot.
    std::array<int, kSeats> players{};

    Phase phase = Phase::Waiting;
    int handNumber = 0;
    Seat dealer = 0;
    Seat turn = 0;
    int highestBid = 0;
    std::optional<Seat> hakem;
    Suit tarvo = Suit::None;

    // Sorted by id.
    std::array<Cards, kSeats> hands;
    // The ground cards, and from Filing on the discards.
    Cards ground;
    // The running trick in the order of play.
    Cards trick;
    // Of the seat on turn, while Playing.
    Cards legalCards;
    int playedCardsCount = 0;

    std::array<int, 2> points{};
    std::array<int, 2> totals{};
    std::optional<int> winningTeam;
};

}  // namespace korvel::standin
