// The rules of one hand, from the first bid to its score. A move that they do not allow is refused and changes nothing.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "standin/match/cards.h"

namespace korvel::standin {

inline constexpr int kPass = std::numeric_limits<int>::min();
inline constexpr int kLowestBid = 100;
inline constexpr int kBidStep = 5;
inline constexpr int kTrickPoints = 5;

// All the points of a hand, and so the highest bid.
constexpr int KorvelBid(CardMode mode) {
    return mode == CardMode::Joker ? 200 : 165;
}

struct Trick {
    Seat leader = 0;
    Cards cards;

    Seat SeatOf(int index) const { return Next(leader, index); }
    // Both need a card in the trick.
    Card Best(Suit tarvo) const;
    Seat Winner(Suit tarvo) const;
};

enum class Outcome { Made, MadeAll, Failed, FailedDouble };

struct HandScore {
    Outcome outcome;
    int hakemTeam;
    int otherTeam;
};

HandScore ScoreHand(int bid, int hakemPoints, int otherPoints);

class Hand {
public:
    enum class Stage { Bidding, Discarding, Playing, Over };

    Hand(CardMode mode, Deal deal, Seat dealer);

    bool Bid(Seat seat, int bid);
    bool Discard(Seat seat, const Cards& cards);
    bool Play(Seat seat, Card card);

    CardMode Mode() const { return _mode; }
    const Deal& Dealt() const { return _deal; }
    Seat Dealer() const { return _dealer; }
    Stage CurrentStage() const { return _stage; }
    Seat Turn() const { return _turn; }
    const Cards& CardsOf(Seat seat) const { return _cards.at(seat); }

    // A seat's last bid, kPass, or nothing before it has spoken.
    std::optional<int> BidOf(Seat seat) const { return _bids.at(seat); }
    int HighestBid() const { return _highestBid; }  // 0 before the first
    int LowestAllowedBid() const;
    bool MayPass() const;
    // The highest bidder so far, who is the hakem once the bidding is over.
    Seat Hakem() const { return _hakem; }

    // Whether the hakem holds each of these cards, none is named twice, and they are not too many.
    bool MayLay(const Cards& cards) const;
    const Cards& Discards() const { return _discards; }

    Suit Tarvo() const { return _tarvo; }
    Cards LegalCards() const;  // of the seat on turn
    const Trick& CurrentTrick() const { return _trick; }
    const std::vector<Trick>& FinishedTricks() const { return _tricks; }

    // The discards count as the first trick of the hakem's team.
    int TricksWon(int team) const { return _tricksWon.at(team); }
    int Points(int team) const { return _points.at(team); }
    HandScore Score() const;

    // The deck as it is picked up after the hand, trick upon trick.
    Cards Gathered() const;

private:
    int BiddersLeft() const;
    void Take(Seat seat, const Cards& cards);

    CardMode _mode;
    Deal _deal;
    Seat _dealer;
    Stage _stage = Stage::Bidding;
    Seat _turn;
    std::array<Cards, kSeats> _cards;
    std::array<std::optional<int>, kSeats> _bids;
    int _highestBid = 0;
    Seat _hakem = 0;
    Cards _discards;
    Suit _tarvo = Suit::None;
    Trick _trick;
    std::vector<Trick> _tricks;
    std::array<int, 2> _tricksWon{};
    std::array<int, 2> _points{};
};

}  // namespace korvel::standin
